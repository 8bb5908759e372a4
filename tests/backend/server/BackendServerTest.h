#pragma once
// The local back end as its own process on a fresh data folder, and the game's client
// (its endpoint components and waiting routines) pointed at it, with one account in the
// back-end context as the data store would hold it.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "backend/API.h"
#include "backend/BackendContext.h"
#include "backend/Endpoints.h"
#include "support/EngineFixture.h"
#include "support/LocalBackend.h"

namespace vandoria::testing {

class Caller : public engine::Behaviour {};

class BackendServerTest : public testsupport::EngineTest {
protected:
    BackendServerTest() {
        std::string error;
        started = backend.Start(&error);
        EXPECT_TRUE(started) << error;
        API::urlServer = backend.baseUrl();
        BackendContext context;
        context.account = [this]() -> const ZukaUser* {
            return account.token.accessToken.empty() ? nullptr : &account;
        };
        context.accountToFill = [this] { return &account; };
        context.languages = [this] { return &languages; };
        SetBackendContext(std::move(context));
        holder = engine::GameObject::Create("DataManager");
        caller = engine::GameObject::Create("Caller")->AddComponent<Caller>();
    }
    ~BackendServerTest() override { engine::WebRequest::Shutdown(); }

    // Runs frames until `done` holds, polling the network in between (bounded).
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 4000; ++i) {
            player->Tick(1.0f / 64.0f);
            if (done()) return true;
            engine::WebRequest::Poll(10);
        }
        return false;
    }
    // Starts a waiting routine on the caller and runs until it calls back; its code.
    int Run(std::function<engine::Routine(std::function<void(int)>)> start) {
        int code = -1;
        caller->StartCoroutine(start([&code](int c) { code = c; }));
        EXPECT_TRUE(RunUntil([&] { return code != -1; }));
        return code;
    }
    template <class C>
    C* Endpoint() {
        return holder->GetComponent<C>() ? holder->GetComponent<C>() : holder->AddComponent<C>();
    }

    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path()};
    bool started = false;
    ZukaUser account;
    std::vector<Language> languages;
    engine::GameObject* holder = nullptr;
    Caller* caller = nullptr;
};

}  // namespace vandoria::testing
