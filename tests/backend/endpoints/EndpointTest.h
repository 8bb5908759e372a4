#pragma once
// A back end on loopback, an account in the context and a screen component that runs the
// waiting routines, for the endpoint families' tests.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "backend/API.h"
#include "backend/BackendContext.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace vandoria::testing {

class Screen : public engine::Behaviour {};

class EndpointTest : public testsupport::EngineTest {
protected:
    EndpointTest() {
        API::urlServer = server.baseUrl();
        account.token = {"abc.def", "Bearer"};
        BackendContext context;
        context.account = [this]() -> const ZukaUser* {
            return account.token.accessToken.empty() ? nullptr : &account;
        };
        context.accountToFill = [this] { return &account; };
        context.schoolMode = [this] { return schoolMode; };
        context.refreshSchoolMode = [this] { return schoolMode = SchoolAccount(); };
        context.userLogged = [this] { ++userLoggedCalls; };
        SetBackendContext(std::move(context));
        holder = engine::GameObject::Create("DataManager");
        screen = engine::GameObject::Create("Screen")->AddComponent<Screen>();
    }
    ~EndpointTest() override { engine::WebRequest::Shutdown(); }

    // Decides school mode the way the data store does (set by each family's test).
    std::function<bool()> SchoolAccount = [] { return false; };

    // Runs frames until `done` holds, polling the network in between (bounded).
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000; ++i) {
            player->Tick(1.0f / 64.0f);
            if (done()) return true;
            engine::WebRequest::Poll(10);
        }
        return false;
    }
    // Starts `routine` on the screen and runs until it has called back; the code it gave.
    int Run(engine::Routine routine, int& code) {
        code = -1;
        screen->StartCoroutine(std::move(routine));
        EXPECT_TRUE(RunUntil([&] { return code != -1; }));
        return code;
    }

    testsupport::LoopbackServer server;
    ZukaUser account;
    bool schoolMode = false;
    int userLoggedCalls = 0;
    engine::GameObject* holder = nullptr;
    Screen* screen = nullptr;
};

}  // namespace vandoria::testing
