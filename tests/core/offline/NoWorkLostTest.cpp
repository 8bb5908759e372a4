// Random runs of the offline queues against the real local back end, with faults, kills and
// restarts of both sides, checked against the back end's own store and journal.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/net/WebRequest.h"

#include "backend/API.h"
#include "backend/Endpoints.h"
#include "backend/JsonHelper.h"
#include "backend/records/ZukaUser.h"
#include "core/children/ChildrenManager.h"
#include "core/coins/CoinBatches.h"
#include "core/data/DataManager.h"
#include "core/offline/LogsReplay.h"
#include "core/offline/OfflineLogs.h"
#include "support/EngineFixture.h"
#include "support/LocalBackend.h"

namespace vandoria {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int STEPS = 60;
constexpr const char* SLUG = "PK3_LLK_DRP";

// The test's own ledger for one account. `earned` and `coinsEarned` grow as the test plays,
// independently of the game's queues, and the final checks hold the back end's store against them.
struct Account {
    ParentLogin login;
    std::int64_t childId = 0;
    std::int64_t seedCoins = 0;
    std::vector<int> earned;  // attempt keys (their `duration`), in the order played
    std::int64_t coinsEarned = 0;
};

class NoWorkLostTest : public testsupport::EngineTest {
protected:
    NoWorkLostTest() {
        engine::Debug::SetLogEnabled(false);
        StartServer();
        for (int i = 0; i < 2; ++i) {
            const std::string name = i == 0 ? "ana" : "bea";
            // Gives 10 coins to the first account and 30 to the second, so their balances differ
            // from the start.
            const int coins = 10 + i * 20;
            const testsupport::BackendReply reply = backend->Seed(
                {{"account",
                  {{"email", name + "@example.org"}, {"firstName", name}, {"language", {{"isoCode", "EN"}}}}},
                 {"password", "secret"},
                 {"children",
                  {{{"name", "Kid" + name}, {"age", 5}, {"coins", coins}, {"primaryLanguage", {{"isoCode", "ES"}}}}}}});
            EXPECT_EQ(reply.status, 200) << reply.body;
            Account& a = accounts[i];
            EXPECT_TRUE(TryParseJson(reply.body, a.login)) << reply.body;
            EXPECT_EQ(a.login.parent.children.size(), 1u) << reply.body;
            if (!a.login.parent.children.empty()) a.childId = a.login.parent.children[0].childId;
            a.seedCoins = coins;
        }
        // Wake must come first because Login writes to `store`. No account is current yet, so the
        // SelectChild inside Wake does nothing.
        Wake();
        Login(0);
    }
    ~NoWorkLostTest() override {
        // Requests are shut down before the server they talk to.
        engine::WebRequest::Shutdown();
        if (backend) backend->Stop();
    }

    void StartServer() {
        // Each start uses the same data folder, so accounts, attempts and balances outlive a
        // server restart. The address is read again because this is a new server object.
        backend = std::make_unique<testsupport::LocalBackend>(serverData.path());
        std::string error;
        ASSERT_TRUE(backend->Start(&error)) << error;
        API::urlServer = backend->baseUrl();
    }
    // Keeps the journal (the server forgets it when it stops), then starts it again.
    void RestartServer() {
        Harvest();
        backend->Stop();
        backend.reset();
        StartServer();
    }
    void Harvest() {
        // Entries move into `journal` and are cleared at the source, so none is taken twice. They
        // are only appended, which keeps the positions held in `forgotten` valid.
        for (const Json& e : backend->Journal()) journal.push_back(e);
        backend->ClearJournal();
    }

    void Wake() {
        store = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        engine::GameObject::Create("ChildrenManager")->AddComponent<ChildrenManager>();
        // Two seconds is less than the 4 s of a delay fault, so the game gives up on such a reply
        // although the back end may have applied the request.
        API::requestTimeout = 2.0;
        SelectChild();
    }
    // The game closed (or killed) and started again on the same data folder.
    void NewProcess() {
        // One test process plays many game processes. Static state would survive the engine
        // restart, so it is emptied by hand, and Wake then starts from what is on file.
        Restart();
        DataManager::state() = {};
        OfflineLogs::state() = {};
        LogsReplay::state() = {};
        CoinBatches::state() = {};
        API::urlServer = backend->baseUrl();
        Wake();
        // The saved user must match `current`: 0 after a logout, otherwise the parent id of the
        // account signed in.
        EXPECT_EQ(store->zukaUser.parent.parentId, current < 0 ? 0 : accounts[current].login.parent.parentId);
    }

    void SelectChild() {
        if (current < 0 || store->zukaUser.parent.children.empty()) return;
        DataManager::SetZukaChildSet(std::to_string(accounts[current].childId));
        ChildrenManager::GetCurrentZukaChild();
    }
    // Signs in without a request, using the token the back end returned when the account was
    // seeded. Saving the user lets a later NewProcess find the same account.
    void Login(int i) {
        current = i;
        store->zukaUser = {};
        store->zukaUser.parent = accounts[i].login.parent;
        store->zukaUser.token = {accounts[i].login.accessToken, accounts[i].login.tokenType};
        store->SaveZukaUserData();
        SelectChild();
    }
    void Logout() {
        // Only the user is cleared; queued logs stay for their account's next sign-in.
        current = -1;
        store->zukaUser = {};
        store->SaveZukaUserData();
    }

    // A frame runs before the first check, so a condition that already holds still costs one tick.
    // Returns false after maxFrames, by default 62.5 s of game time, and leaves it to the caller
    // to fail the test.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 4000) {
        for (int i = 0; i < maxFrames; ++i) {
            player->Tick(1.0f / 64.0f);
            if (done()) return true;
            engine::WebRequest::Poll(5);
        }
        return false;
    }
    void Settle() {
        // Waits for every open request, including a coin batch travelling beside a pass, then
        // gives two more frames for the replies to be handled.
        EXPECT_TRUE(RunUntil([] { return engine::WebRequest::InFlight() == 0; }));
        Frames(2);
    }
    // Returns an empty optional if the pass does not end in time. Settling afterwards matters
    // because a batch sent by EarnCoins can outlast the pass, and the next step would then start
    // with it still open.
    std::optional<LogsReplay::End> Replay() {
        std::optional<LogsReplay::End> end;
        EXPECT_TRUE(LogsReplay::ProcessLogs(*store, [&](LogsReplay::End e) { end = e; }));
        EXPECT_TRUE(RunUntil([&] { return end.has_value(); }));
        Settle();
        return end;
    }

    void PlayActivities(int n) {
        for (int k = 0; k < n; ++k) {
            ZukaConceptAttemptDTO a;
            a.child.childId = accounts[current].childId;
            a.learningActivitySlug = SLUG;
            a.languageIsoCode = "ES";
            // All attempts share one slug, so the duration serves as their identity. The counter
            // runs across both accounts and is not reset by NewProcess: two attempts for one
            // account and one for the other get 1, 2 and 3.
            a.duration = ++lastKey;
            a.completed = true;
            ASSERT_TRUE(OfflineLogs::AddLogAttempt(a));
            // Recorded only after the log was accepted, so the ledger holds no attempt the queue
            // never had.
            accounts[current].earned.push_back(a.duration);
        }
    }
    // Coins earned in the world, a full batch: sent at once, beside whatever else is going.
    void EarnCoins(int coins) {
        CoinBatches::coinsAccumulated += coins;
        CoinBatches::ReviewCoinsAccumulated();
        accounts[current].coinsEarned += coins;
    }

    std::string Fault(std::mt19937& rng) {
        const char* paths[] = {Endpoints::ATTEMPT, Endpoints::CHILD_COINS};
        const std::string path = paths[rng() % 2];
        // Out of eight draws, one drops the reply, one delays it, four answer with an error status
        // and two do nothing. The returned text goes into the story shown with a failure.
        switch (rng() % 8) {
            case 0: backend->Fault({{"kind", "drop"}, {"method", "PUT"}, {"path", path}}); return "drop " + path;
            case 1:
                backend->Fault({{"kind", "delay"}, {"method", "PUT"}, {"path", path}, {"seconds", 4}});
                return "delay " + path;
            case 2:
            case 3:
            case 4:
            case 5: {
                // Of these, only the 400 excuses a missing log in the final checks; after the
                // other three the log still has to arrive.
                const int codes[] = {400, 404, 401, 403};
                const int code = codes[rng() % 4];
                backend->Fault({{"kind", "status"}, {"method", "PUT"}, {"path", path}, {"status", code}});
                return std::to_string(code) + " " + path;
            }
            default: return "none";
        }
    }

    static Json BodyOf(const Json& entry) {
        const Json& body = entry["body"];
        // The journal may hold a body as text or as parsed JSON. With `false` as the last
        // argument, bad text gives a discarded value instead of an exception.
        if (body.is_string()) return Json::parse(body.get<std::string>(), nullptr, false);
        return body;
    }
    Json StoreFile() const {
        // Reads the back end's file directly, so the final checks do not depend on its replies. A
        // missing file leaves empty text, which parses to a discarded value and fails the
        // is_object check.
        std::ifstream in(serverData.path() + "/store.json");
        std::stringstream text;
        text << in.rdbuf();
        return Json::parse(text.str(), nullptr, false);
    }

    // The child's balance as the back end keeps it.
    std::int64_t Balance(int i) const {
        const testsupport::BackendReply r = backend->Send("GET", "/child", "", accounts[i].login.accessToken);
        const Json children = Json::parse(r.body, nullptr, false);
        // -1 marks a failed read, so it cannot be mistaken for a child with 0 coins. The first
        // child is enough because each account is seeded with one.
        if (r.status != 200 || !children.is_array() || children.empty()) return -1;
        return children[0].value("coins", std::int64_t{-1});
    }

    // Declared before `backend` and so destroyed after it: the folder is still there when the
    // server object goes.
    testsupport::TempDir serverData;
    std::unique_ptr<testsupport::LocalBackend> backend;
    // Replaced by Wake in each new game process; a copy taken before NewProcess refers to the
    // closed game.
    DataManager* store = nullptr;
    Account accounts[2];
    // Index into `accounts`, or -1 when logged out. Only Login and Logout change it, together with
    // the saved user.
    int current = -1;
    int lastKey = 0;
    std::vector<Json> journal;
    // Journal positions of requests whose answers a kill made the game forget.
    std::set<std::size_t> forgotten;
    // Holds copies of the queue files while a kill is simulated.
    testsupport::TempDir kept;
};

TEST_F(NoWorkLostTest, NoLogIsLostNorAppliedTwiceExceptALostReplyAndTheOrderHolds) {
    unsigned seed = std::random_device{}();
    if (const char* s = std::getenv("VANDORIA_TEST_SEED")) seed = static_cast<unsigned>(std::stoul(s));
    SCOPED_TRACE("seed " + std::to_string(seed) + " (VANDORIA_TEST_SEED to run it again)");
    std::mt19937 rng(seed);
    std::vector<std::string> story;

    // A failed ASSERT in a helper returns from that helper only, so the loop has to check for it.
    for (int step = 0; step < STEPS && !HasFatalFailure(); ++step) {
        const unsigned action = rng() % 10;
        // While logged out, draws 0 to 6 become a login. Cases 0 to 6 below can therefore use
        // `current` as an index without checking for -1.
        if (current < 0 && action < 7) {
            Login(static_cast<int>(rng() % 2));
            story.push_back("login " + std::to_string(current));
            continue;
        }
        switch (action) {
            case 0:
            case 1:
            case 2: {  // activities played, then a pass with a fault and maybe a batch beside it
                PlayActivities(1 + static_cast<int>(rng() % 3));
                story.push_back("play, " + Fault(rng));
                if (rng() % 2) {
                    // The batch leaves at once and is still open when the pass starts, so an armed
                    // fault on the coin path may hit either of them.
                    EarnCoins(5 + static_cast<int>(rng() % 4));
                    story.back() += ", coins";
                }
                Replay();
                break;
            }
            case 3:
            case 4: {  // a pass, then the game killed before anything it heard was saved
                // Moves earlier entries out first, so that everything from `start` on belongs to
                // this pass.
                Harvest();
                const std::size_t start = journal.size();
                const std::string coins = OfflineLogs::PathCoins(), attempts = OfflineLogs::PathAttempts();
                const fs::path copyCoins = kept.path() + "/coins", copyAttempts = kept.path() + "/attempts";
                // copy_file fails if its target exists. An old copy would also be restored later
                // as if it were the current queue.
                fs::remove(copyCoins);
                fs::remove(copyAttempts);
                if (fs::exists(coins)) fs::copy_file(coins, copyCoins);
                if (fs::exists(attempts)) fs::copy_file(attempts, copyAttempts);
                story.push_back("kill after a pass, " + Fault(rng));
                Replay();
                Harvest();
                // The back end has seen these requests, but the restored files say nothing was
                // heard, so a log applied here may be sent once more.
                for (std::size_t j = start; j < journal.size(); ++j) forgotten.insert(j);
                // Removed even if no copy exists: a queue file first written during the pass must
                // not survive the kill. The files are put back before NewProcess, which starts
                // from them.
                fs::remove(coins);
                fs::remove(attempts);
                if (fs::exists(copyCoins)) fs::copy_file(copyCoins, coins);
                if (fs::exists(copyAttempts)) fs::copy_file(copyAttempts, attempts);
                NewProcess();
                break;
            }
            case 5:
                story.push_back("game restart");
                NewProcess();
                break;
            case 6:
                story.push_back("server restart");
                RestartServer();
                break;
            case 7:
                story.push_back("logout");
                Logout();
                break;
            default: {
                // Switches to the other account, or picks either one when nobody is signed in.
                const int other = current < 0 ? static_cast<int>(rng() % 2) : 1 - current;
                story.push_back("logout, login " + std::to_string(other));
                Logout();
                Login(other);
                break;
            }
        }
    }

    // Quiet at last: each account in turn sends what it has left.
    backend->Send("DELETE", "/__fault");
    // A replay sends only the signed-in account's logs, so both need a turn before the queues can
    // be empty. With the leftover faults cleared, nothing should stop these passes.
    for (int i = 0; i < 2; ++i) {
        Logout();
        Login(i);
        ASSERT_EQ(Replay(), LogsReplay::End::Finished);
    }
    EXPECT_FALSE(OfflineLogs::HaveLogs());
    Harvest();
    std::string trail;
    for (const std::string& s : story) trail += s + "; ";
    SCOPED_TRACE(trail);

    // What the journal says happened to each attempt (by key) and to each child's coins.
    struct Fate {
        int applied = 0;
        int refused = 0;      // a 400 answer: the game may drop it
        int unanswered = 0;   // applied, its answer lost (dropped, late, or forgotten by a kill)
        std::string history;  // for the failure message
    };
    std::map<int, Fate> fates;
    std::map<std::int64_t, std::int64_t> coinsApplied, coinsRefused, coinsForgotten;
    for (std::size_t j = 0; j < journal.size(); ++j) {
        const Json& e = journal[j];
        if (e.value("method", "") != "PUT") continue;
        const std::string path = e.value("path", "");
        const bool applied = e.value("applied", false);
        const std::string fault = e["fault"].is_string() ? e["fault"].get<std::string>() : "";
        const bool refused = e.value("status", 0) == 400;
        // Applied, but the game could not know it. For instance, an attempt accepted with a 200
        // during a killed pass counts as applied and unanswered, which allows it a second copy.
        const bool unanswered = applied && (fault == "drop" || fault == "delay" || forgotten.count(j));
        const Json body = BodyOf(e);
        if (path == Endpoints::ATTEMPT) {
            // The duration is the attempt's key, so repeated sends of one attempt gather in a
            // single Fate.
            Fate& f = fates[body.value("duration", 0)];
            f.applied += applied;
            f.refused += refused;
            f.unanswered += unanswered;
            f.history += "\n  " + std::to_string(e.value("status", 0)) + (applied ? " applied" : "") +
                         (fault.empty() ? "" : " " + fault) + (forgotten.count(j) ? " (then killed)" : "");
        } else if (path == Endpoints::CHILD_COINS) {
            const std::int64_t child = body.value("childId", std::int64_t{0}),
                               coins = body.value("coins", std::int64_t{0});
            if (applied) coinsApplied[child] += coins;
            if (refused) coinsRefused[child] += coins;
            // A batch sent again goes under its key, which the back end remembers; only a kill
            // that forgets the key can make it go twice.
            if (applied && forgotten.count(j)) coinsForgotten[child] += coins;
        }
    }

    const Json backStore = StoreFile();
    ASSERT_TRUE(backStore.is_object());
    for (const Account& a : accounts) {
        SCOPED_TRACE("account " + std::to_string(a.login.parent.parentId));
        // Finds this account's record in the store by parent id; it stays null if the store has
        // lost the account.
        const Json* stored = nullptr;
        for (const Json& acc : backStore["accounts"])
            if (acc["parent"].value("parentId", std::int64_t{0}) == a.login.parent.parentId) stored = &acc;
        ASSERT_NE(stored, nullptr);

        // Kept in the order of the store, repeats included; the order check further down depends
        // on it.
        std::vector<int> keys;
        if ((*stored)["attempts"].is_array())
            for (const Json& at : (*stored)["attempts"]) {
                EXPECT_EQ(at["child"].value("childId", std::int64_t{0}), a.childId);
                keys.push_back(at.value("duration", 0));
            }
        std::map<int, int> copies;
        for (int k : keys) ++copies[k];
        const std::set<int> earned(a.earned.begin(), a.earned.end());
        // Also catches an attempt delivered to the wrong account, since keys are unique across
        // both.
        for (const auto& [k, n] : copies) EXPECT_TRUE(earned.count(k)) << "attempt " << k << " never played here";
        for (int k : a.earned) {
            SCOPED_TRACE("attempt " + std::to_string(k) + ", its requests:" + fates[k].history);
            const Fate& f = fates[k];
            EXPECT_EQ(copies[k], f.applied) << "the store and the journal disagree";
            // An attempt may be absent only if the back end answered it with a 400.
            if (copies[k] == 0) EXPECT_GT(f.refused, 0) << "lost";
            // One copy is normal, and each unheard success allows one more: a dropped reply
            // followed by a good resend gives 2 copies, which is within 1 + 1.
            EXPECT_LE(copies[k], 1 + f.unanswered) << "applied twice with every answer heard";
        }
        // First copies keep the order of play. A log refused once and applied later (the
        // refusal heard, then forgotten by a kill) is out of this check.
        std::vector<int> order;
        // Filled while `order` is built and then used to leave absent attempts out of `expected`,
        // so the loops must keep this sequence. Stored keys 3, 4, 3, 5 give the order 3, 4, 5.
        std::set<int> seen;
        for (int k : keys)
            if (seen.insert(k).second && fates[k].refused == 0) order.push_back(k);
        std::vector<int> expected;
        for (int k : a.earned)
            if (seen.count(k) && fates[k].refused == 0) expected.push_back(k);
        EXPECT_EQ(order, expected);

        // Stays -1 if the child is missing from the store, which fails the comparison with the
        // seeded coins.
        std::int64_t balance = -1;
        for (const Json& c : (*stored)["parent"]["children"])
            if (c.value("childId", std::int64_t{0}) == a.childId) balance = c.value("coins", std::int64_t{0});
        EXPECT_EQ(balance, a.seedCoins + coinsApplied[a.childId]) << "the store and the journal disagree";
        // With 12 coins earned and a batch of 5 refused, at least 7 must have arrived. If a batch
        // of 6 was applied in a killed pass, at most 18 may have. A dropped or delayed reply alone
        // adds no allowance, unlike for attempts.
        EXPECT_GE(balance - a.seedCoins, a.coinsEarned - coinsRefused[a.childId]) << "coins lost";
        EXPECT_LE(balance - a.seedCoins, a.coinsEarned + coinsForgotten[a.childId]) << "coins credited twice";
    }
}

// A batch whose reply is lost after the back end applied it stays queued and goes again
// under its key, so it is counted once: sent again by the next replay, after a restart of
// the game, with the replay's own reply lost too, and with more coins queued beside it.
TEST_F(NoWorkLostTest, ACoinBatchWhoseReplyIsLostIsCountedOnce) {
    struct Row {
        const char* name;
        bool restart;
        bool replayReplyLost;
        int queuedBeside;
    };
    for (const Row& row :
         {Row{"the next replay", false, false, 0}, Row{"after a restart", true, false, 0},
          Row{"the replay's reply lost too", false, true, 0}, Row{"more coins queued beside it", true, true, 3}}) {
        SCOPED_TRACE(row.name);
        // The rows share one account, so each is measured from the balance the previous one left.
        const std::int64_t before = Balance(0);
        ASSERT_GE(before, 0);
        ASSERT_TRUE(backend->Fault({{"kind", "drop"}, {"method", "PUT"}, {"path", Endpoints::CHILD_COINS}}));
        EarnCoins(5);
        // No replay has run yet: this only waits until the batch's own request has failed.
        Settle();
        EXPECT_EQ(Balance(0), before + 5) << "the lost reply's batch was not applied";
        ASSERT_EQ(OfflineLogs::logsCoins.size(), 1u);
        EXPECT_EQ(OfflineLogs::logsCoins[0].coins, 5) << "no answer, yet the batch left the queue";
        // The extra coins must not be lost under the key of the batch already applied. With 3
        // beside the 5, the balance has to rise by 8: only 5 would mean they were swallowed, and
        // 13 that the batch was paid twice.
        if (row.queuedBeside) {
            CoinBatches::coinsAccumulated = row.queuedBeside;
            CoinBatches::QueueAccumulated();
        }
        // Restarts after the extra coins are queued, so both the batch with its key and those
        // coins must come back from file.
        if (row.restart) NewProcess();
        // Drops the reply to the replay as well, so the pass stops and it takes another to empty
        // the queue.
        if (row.replayReplyLost) {
            ASSERT_TRUE(backend->Fault({{"kind", "drop"}, {"method", "PUT"}, {"path", Endpoints::CHILD_COINS}}));
            EXPECT_EQ(Replay(), LogsReplay::End::Stopped);
        }
        EXPECT_EQ(Replay(), LogsReplay::End::Finished);
        EXPECT_FALSE(OfflineLogs::HaveLogs());
        EXPECT_EQ(Balance(0), before + 5 + row.queuedBeside);
        // A resend under a key the back end applied adds nothing; its journal says so.
        int repeats = 0;
        // A repeat is a 200 with `applied` false. An entry without that field defaults to true and
        // is not counted.
        for (const Json& e : backend->Journal())
            repeats += e.value("path", "") == Endpoints::CHILD_COINS && e.value("status", 0) == 200 &&
                       !e.value("applied", true);
        EXPECT_GE(repeats, 1);
        // The next row must find its own repeat, not one left from this row.
        backend->ClearJournal();
    }
}

}  // namespace
}  // namespace vandoria
