#pragma once
// A data store on a fresh data folder, a loopback back end and helpers to run a replay.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/net/WebRequest.h"

#include "backend/API.h"
#include "backend/records/ChildCoinDTO.h"
#include "backend/records/ZukaConceptAttempt.h"
#include "core/data/DataManager.h"
#include "core/offline/InternetCheck.h"
#include "core/offline/LogsReplay.h"
#include "core/offline/OfflineLogs.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace vandoria::offlinetest {

class OfflineTest : public testsupport::EngineTest {
protected:
    OfflineTest() {
        engine::Debug::SetLogEnabled(false);
        API::urlServer = server.baseUrl();
        Wake();
    }
    ~OfflineTest() override { engine::WebRequest::Shutdown(); }

    void Wake() { store = engine::GameObject::Create("DataManager")->AddComponent<DataManager>(); }
    // The game started again: a new player on the same data folder, process state fresh.
    void NewProcess() {
        Restart();
        DataManager::state() = {};
        OfflineLogs::state() = {};
        LogsReplay::state() = {};
        API::urlServer = server.baseUrl();
        Wake();
    }
    // Frames until `done` holds, polling the network in between (bounded).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            player->Tick(1.0f / 64.0f);
            maxInFlight = std::max(maxInFlight, engine::WebRequest::InFlight());
            if (done()) return true;
            engine::WebRequest::Poll(5);
        }
        return false;
    }
    // Runs one pass to its end; the way it ended.
    std::optional<LogsReplay::End> Replay() {
        std::optional<LogsReplay::End> end;
        EXPECT_TRUE(LogsReplay::ProcessLogs(*store, [&](LogsReplay::End e) { end = e; }));
        EXPECT_TRUE(RunUntil([&] { return end.has_value(); }));
        return end;
    }

    static ZukaConceptAttemptDTO Attempt(std::int64_t childId, const std::string& slug) {
        ZukaConceptAttemptDTO a;
        a.child.childId = childId;
        a.learningActivitySlug = slug;
        a.languageIsoCode = "ES";
        return a;
    }
    // The bodies received on `path`, read as R.
    template <class R>
    std::vector<R> Received(const std::string& path) const {
        std::vector<R> out;
        for (const auto& r : server.requests()) {
            if (r.path != path) continue;
            R record;
            EXPECT_TRUE(TryParseJson(r.body, record)) << r.body;
            out.push_back(record);
        }
        return out;
    }

    testsupport::LoopbackServer server;
    DataManager* store = nullptr;
    std::size_t maxInFlight = 0;
};

}  // namespace vandoria::offlinetest
