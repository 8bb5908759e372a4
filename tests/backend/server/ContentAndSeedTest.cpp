// What the server hands out besides the REST records (season file, sample bundles, probe, web
// site, catalogues) and the seed entry the driven executable uses.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/core/FileIO.h"

#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/API_Item.h"
#include "backend/endpoints/API_Parent.h"
#include "backend/server/BackendServerTest.h"

namespace vandoria::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Covers what the server offers beyond account records: files, asset bundles, item catalogues, and
// accounts planted ahead of a test. Files are fetched with raw requests and compared with the
// source folder, bundles go through the engine's own loader, and catalogues through the game's
// client. Seeding is tried both as a request to a running server and as a file given at start, and
// in both cases a login through the client proves the result. Record builds the account used for
// all of these seeds, so the expected values in the tests come from there.
class ContentAndSeedTest : public BackendServerTest {
protected:
    int Login(const std::string& email, const std::string& password) {
        API_Parent* parent = Endpoint<API_Parent>();
        return Run(
            [&](auto cb) { return parent->WFR_POST_Parent_Login(parent->POST_Parent_Login(email, password), cb); });
    }
    // Languages are given by code alone and the server has to resolve them. Mia has neither coins
    // nor a language, so the seed must accept a child with those fields left out.
    static json Record(const std::string& email) {
        return {{"account", {{"email", email}, {"firstName", "Ana"}, {"language", {{"isoCode", "EN"}}}}},
                {"password", "pw"},
                {"children",
                 {{{"name", "Leo"}, {"age", 5}, {"coins", 30}, {"primaryLanguage", {{"isoCode", "ES"}}}},
                  {{"name", "Mia"}, {"age", 7}}}}};
    }
};

TEST_F(ContentAndSeedTest, TheSeasonFileTheSampleBundlesAndTheProbeAreServed) {
    ASSERT_TRUE(started);
    auto season = backend.Send("GET", "/assets/Resources/InfoJSON/zuka_season_file.json");
    ASSERT_EQ(season.status, 200);
    ASSERT_TRUE(season.Json()["seasons"].is_array());
    EXPECT_FALSE(season.Json()["seasons"].empty());

    const fs::path bundles = fs::path(VANDORIA_SOURCE_RESOURCES) / "AssetBundles";
    int served = 0;
    for (const auto& file : fs::recursive_directory_iterator(bundles)) {
        if (!file.is_regular_file()) continue;
        // generic_string joins the parts with forward slashes on any platform, which a URL needs.
        const std::string relative = fs::relative(file.path(), bundles).generic_string();
        auto reply = backend.Send("GET", "/bundles/" + relative);
        EXPECT_EQ(reply.status, 200) << relative;
        // Compares the full content, not just the status, so a truncated or altered bundle fails
        // here.
        EXPECT_EQ(reply.body, engine::ReadFile(file.path().string()).value_or("")) << relative;
        ++served;
    }
    // Without this, an empty bundle folder would let the loop pass with nothing compared.
    EXPECT_GT(served, 0);
    // Paths that point out of the bundle folder, plainly or with %2e as an escaped dot, and one
    // with a doubled slash, which would turn absolute if joined to the folder as it stands. They
    // must get the same 404 as the bundle that simply does not exist.
    for (const char* outside : {"/bundles/../store.json", "/bundles/%2e%2e/%2e%2e/CMakeLists.txt",
                                "/bundles/v7/Linux/none.bundle", "/bundles//etc/passwd"})
        EXPECT_EQ(backend.Send("GET", outside).status, 404) << outside;

    EXPECT_EQ(backend.Send("GET", "/probe").status, 200);
    EXPECT_EQ(backend.Send("GET", "/site/en/terms/").status, 200);
    EXPECT_EQ(backend.Send("GET", "/nowhere").status, 404);
}

// Each bundle of the game's bundle table, fetched from the server the way the bundle manager
// fetches it (its CRC checked), opens as a bundle; an injected status reaches the loader.
TEST_F(ContentAndSeedTest, TheServedBundlesOpenAsTheGameLoadsThem) {
    ASSERT_TRUE(started);
    auto table =
        engine::ReadFile(std::string(VANDORIA_SOURCE_RESOURCES) + "/AssetBundleInfo/Linux/assetBundleInfo.json");
    ASSERT_TRUE(table);
    // Sends the request and ticks frames until it is done. It returns the request whatever the
    // outcome, so the caller judges the result, including the failure provoked at the end.
    auto fetch = [&](const std::string& fileName, std::uint32_t crc) {
        auto request =
            engine::AssetBundleRequest::GetAssetBundle(backend.baseUrl() + "/bundles/v7/Linux/" + fileName, crc);
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->isDone(); }));
        return request;
    };
    const json items = json::parse(*table)["items"];
    ASSERT_FALSE(items.empty());
    for (const json& item : items) {
        auto request = fetch(item["fileName"], item["crc"].get<std::uint32_t>());
        // ASSERT, because the lines below use the bundle pointer and a failed request may have
        // none to use.
        ASSERT_EQ(request->result(), engine::AssetBundleRequest::Result::Success) << item.dump();
        ASSERT_TRUE(request->assetBundle());
        EXPECT_FALSE(request->assetBundle()->GetAllAssetNames().empty()) << item.dump();
    }
    const std::string first = items[0]["fileName"];
    // The fault matches any bundle path but is spent by a single request: the first fetch below
    // meets the 503 and the second, for the same file, succeeds. The order of those two lines is
    // therefore part of the check.
    ASSERT_TRUE(backend.Fault({{"kind", "status"}, {"method", "GET"}, {"path", "/bundles/*"}, {"status", 503}}));
    EXPECT_EQ(fetch(first, 0)->result(), engine::AssetBundleRequest::Result::ProtocolError);
    EXPECT_EQ(fetch(first, 0)->result(), engine::AssetBundleRequest::Result::Success);
}

TEST_F(ContentAndSeedTest, TheCataloguesAreTheOnesTheGameReads) {
    ASSERT_TRUE(started);
    auto seeded = backend.Seed(Record("ana@example.org"));
    ASSERT_EQ(seeded.status, 200);
    // Puts the token from the seed reply straight into the account, which is enough for the
    // context to report a logged-in user; no login is needed.
    account.token = {seeded.Json()["accessToken"], "Bearer"};
    API_Item* items = Endpoint<API_Item>();
    ASSERT_EQ(Run([&](auto cb) { return items->WFR_GET_ItemTypeList(items->GET_ItemTypeList(), cb); }), 1);
    EXPECT_FALSE(API_Item::itemTypeListParse.empty());
    ASSERT_EQ(Run([&](auto cb) { return items->WFR_GET_ItemType(items->GET_ItemType("2"), cb); }), 1);
    // Checked before the next line dereferences it.
    ASSERT_TRUE(API_Item::itemTypeParse);
    EXPECT_EQ(API_Item::itemTypeParse->itemTypeId, 2);
    EXPECT_EQ(Run([&](auto cb) { return items->WFR_GET_ItemType(items->GET_ItemType("77"), cb); }), 0);
    ASSERT_EQ(Run([&](auto cb) { return items->WFR_GET_ItemCatalogList(items->GET_ItemCatalogList(), cb); }), 1);
    // Every article is one the pet catalogue knows by name.
    auto pets = engine::ReadFile(std::string(VANDORIA_SOURCE_RESOURCES) + "/Pets/PetCatalog.json");
    ASSERT_TRUE(pets);
    // A plain text search that includes the quotes, so a name is not found merely as part of a
    // longer one.
    for (const ZukaItemCatalog& article : API_Item::itemCatalogListParse)
        EXPECT_NE(pets->find("\"" + article.name + "\""), std::string::npos) << article.name;
}

TEST_F(ContentAndSeedTest, ASeededAccountLogsInWithItsChildren) {
    ASSERT_TRUE(started);
    auto seeded = backend.Seed(Record("ana@example.org"));
    ASSERT_EQ(seeded.status, 200) << seeded.body;
    EXPECT_EQ(seeded.Json()["tokenType"], "Bearer");
    EXPECT_EQ(seeded.Json()["parent"]["children"].size(), 2u);
    // The address is taken even in capitals: 409, and the first account stays as it was, as the
    // login below confirms.
    EXPECT_EQ(backend.Seed(Record("ANA@example.org")).status, 409);
    // Three incomplete seeds: nothing at all, an account without a password, and an address
    // without an at sign.
    const json refused[] = {
        json::object(), {{"account", {{"email", "x@y.z"}}}}, {{"account", {{"email", "nobody"}}}, {"password", "pw"}}};
    for (const json& r : refused) EXPECT_EQ(backend.Seed(r).status, 400) << r.dump();

    ASSERT_EQ(Login("ana@example.org", "pw"), 1);
    EXPECT_EQ(account.parent.firstName, "Ana");
    EXPECT_EQ(account.parent.language.languageId, 2);  // resolved from its code in the catalogue
    ASSERT_EQ(API_Child::childrenParse.size(), 2u);
    const ZukaChild& leo = API_Child::childrenParse[0];
    EXPECT_EQ(leo.name, "Leo");
    EXPECT_EQ(leo.coins, 30);
    // ES resolves to 1 for the child and EN to 2 for the parent, so the two languages are kept
    // apart.
    EXPECT_EQ(leo.primaryLanguage.languageId, 1);
    EXPECT_NE(leo.childId, API_Child::childrenParse[1].childId);
}

TEST_F(ContentAndSeedTest, ASeedFileGivenAtStartIsLoadedOnce) {
    ASSERT_TRUE(started);
    // The servers started below work on the same data folder, so the fixture's own has to stop
    // first.
    backend.Stop();
    const std::string seedFile = folder.path() + "/seed.json";
    ASSERT_TRUE(
        engine::WriteFileAtomic(seedFile, json::array({Record("ana@example.org"), Record("bea@example.org")}).dump()));
    for (int run = 0; run < 2; ++run) {  // the second start finds the accounts there and keeps them
        // Declared inside the loop, so one server object is destroyed before the next is created
        // on the folder.
        testsupport::LocalBackend seeded(folder.path(), {"--seed", seedFile});
        std::string error;
        ASSERT_TRUE(seeded.Start(&error)) << error;
        // The client still points at the server the fixture started; without this line the login
        // would go to the one that was stopped.
        API::urlServer = seeded.baseUrl();
        // Bea is the second record of the file, so her login shows that the array was read past
        // its first entry. Her two children must still be two after the restart, not doubled.
        EXPECT_EQ(Login("bea@example.org", "pw"), 1) << run;
        EXPECT_EQ(API_Child::childrenParse.size(), 2u) << run;
    }
    // Cut off in the middle of the JSON. A seed file that cannot be parsed must make the start
    // fail, rather than leave a server running without the accounts asked for.
    ASSERT_TRUE(engine::WriteFileAtomic(seedFile, "[{\"account\":"));
    testsupport::LocalBackend broken(folder.path(), {"--seed", seedFile});
    std::string said;
    EXPECT_FALSE(broken.Start(&said));
}

}  // namespace
}  // namespace vandoria::testing
