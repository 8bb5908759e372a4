/*
 * Drives ABManager through loads from a loopback host and checks the files requested, the cache,
 * the progress figure and the asset lookups. A typical test makes a manager, names a set in
 * LoadBundle, then steps frames until processComplete holds or the no-connection window shows.
 * LoadBundle only starts the work, so results are read after stepping. Request counts tell a
 * download from a cache hit, and captured log lines tell why a bundle was skipped. Broken cache
 * copies are planted under the entry that CacheEntry works out.
 */
#include "core/bundles/ABManager.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleBuilder.h"
#include "engine/assets/Caching.h"
#include "engine/core/Hash128.h"

#include "core/bundles/BundleAssets.h"
#include "core/bundles/BundleConstants.h"
#include "core/bundles/BundleTestSupport.h"
#include "core/bundles/BundleUtils.h"
#include "support/GltfTestData.h"
#include "util/assets/VFS.h"

using namespace engine;
using namespace vandoria;
using bundletest::ACTIVITY;
using bundletest::ACTIVITY_BUNDLE;

namespace {

class ABManagerTest : public bundletest::BundleHostTest {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a
    // failure the manager is still returned and the test goes on.
    ABManager* LoadSet(const std::string& set) {
        auto* ab = MakeManager();
        EXPECT_TRUE(ab->LoadBundle(set));
        EXPECT_TRUE(StepUntil([ab] { return ab->processComplete; })) << set;
        return ab;
    }
    // The cache entry of a bundle key, as the version table gives it.
    static CachedAssetBundle CacheEntry(ABManager& ab, const std::string& key) {
        if (!ab.infoLoaded()) ab.LoadInfo();
        // Slashes become dashes: "activities/pk3_llk_drp" is cached as "activities-pk3_llk_drp".
        // The hash comes from the version table, so a copy stored under this entry passes for the
        // current version.
        std::string name = key;
        for (auto& c : name)
            if (c == '/') c = '-';
        return {name, Hash128::Parse(ab.iinfo.at(key).versionHashStr)};
    }
};

}  // namespace

TEST_F(ABManagerTest, VersionTableAndSetsAreTheBuiltInOnes) {
    auto* ab = MakeManager();
    EXPECT_EQ(ABManager::instance, ab);
    ab->LoadInfo();
    EXPECT_EQ(ab->platform, "Linux");
    ASSERT_EQ(ab->iinfo.count("activities/pk3_llk_drp"), 1u);
    EXPECT_EQ(ab->iinfo.at("activities/pk3_llk_drp").fileName, ACTIVITY_BUNDLE);
    // Every row names a served file whose checksum and hash it carries.
    for (const auto& [key, item] : ab->iinfo) {
        const std::string bytes = BundleBytes(item.fileName);
        ASSERT_FALSE(bytes.empty()) << key;
        EXPECT_EQ(item.crc, Crc32(bytes)) << key;
        EXPECT_EQ(item.versionHashStr, Hash128::Compute(bytes).ToString()) << key;
    }
    auto set = std::find_if(ab->allAssetBundles.begin(), ab->allAssetBundles.end(),
                            [](const auto& s) { return s->name == ACTIVITY; });
    ASSERT_NE(set, ab->allAssetBundles.end());
    EXPECT_EQ((*set)->assetBundleData.size(), 2u);
    // The set already lists this name, so the duplicate is refused; the numbers bundle is new and
    // is accepted.
    EXPECT_FALSE((*set)->AddData("sounds/letters/*"));
    EXPECT_TRUE((*set)->AddData("sounds/numbers/*"));

    // The end point: base URL, version folder; none for an environment without a scheme.
    EXPECT_EQ(BundleConstants::GetAssetBundleURL(), server.baseUrl() + "/v7/");
    BundleConstants::SetEnvironmentUrl(BundleConstants::EnvironmentType::PROD, std::nullopt);
    EXPECT_EQ(BundleConstants::GetAssetBundleURL().rfind("file://", 0), 0u);
    BundleConstants::Remove(BundleConstants::EnvironmentType::PROD);
    EXPECT_EQ(BundleConstants::GetAssetBundleURL(), "");
    EXPECT_TRUE(log.Contains("<GetAssetBundleURL()> Environment not found: PROD"));
}

TEST_F(ABManagerTest, LocalRunLoadsFromTheBuiltInFolder) {
    // Takes the place of the server address set by the fixture. The server still has the files, so
    // an empty request list proves that they were read from disk.
    BundleConstants::SetEnvironmentUrl(BundleConstants::EnvironmentType::PROD, std::nullopt);
    auto* ab = LoadSet(ACTIVITY);
    EXPECT_EQ(ab->readyAssets.size(), 2u);
    EXPECT_TRUE(server.requests().empty());
}

// A "*" in a set's bundle stands for the current language; the assets are filed under the
// name as the set lists it.
struct LanguageCase {
    LANGUAGE lang;
    const char* file;
    const char* firstClip;
    size_t clips;  // the option labels, vowels, note names, letters (and "nn"), and the Arabic letters
};

class ABManagerLanguageTest : public ABManagerTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ABManagerLanguageTest, StarBundleFollowsTheLanguage) {
    DataManager::lang = GetParam().lang;
    bool called = false;
    auto* ab = MakeManager();
    ASSERT_TRUE(ab->LoadBundle(ACTIVITY, [&] {
        // Fails if the callback runs a second time. The extra Step after completion gives such a
        // late call a frame to show up in.
        EXPECT_FALSE(called);
        called = true;
    }));
    ASSERT_TRUE(StepUntil([ab] { return ab->processComplete; }));
    Step();
    EXPECT_TRUE(called);
    EXPECT_EQ(RequestsFor(GetParam().file), 1);
    EXPECT_EQ(RequestsFor(ACTIVITY_BUNDLE), 1);
    EXPECT_EQ(server.requests().size(), 2u);
    auto clips = ab->GetList<AudioClip>("sounds/letters/*");
    ASSERT_EQ(clips.size(), GetParam().clips);
    ASSERT_TRUE(clips[0]);
    EXPECT_EQ(clips[0]->name, GetParam().firstClip);
    EXPECT_EQ(ab->downloadedABNames, (std::vector<std::string>{"activities/pk3_llk_drp", "sounds/letters/*"}));
    EXPECT_EQ(ab->GetDownloadProgress(), 100);
}

INSTANTIATE_TEST_SUITE_P(Languages, ABManagerLanguageTest,
                         ::testing::Values(LanguageCase{LANGUAGE::ES, "sounds-letters-es.bundle", "DO", 34},
                                           LanguageCase{LANGUAGE::AR, "sounds-letters-ar.bundle", "DO", 67}));

TEST_F(ABManagerTest, BundleListedTwiceIsFetchedAndIndexedOnce) {
    auto* ab = MakeManager();
    auto twice = std::make_shared<BundleObject>();
    twice->name = "Twice";
    twice->assetBundleData = {{"activities/pk3_llk_drp"}, {"activities/pk3_llk_drp"}};
    // LoadBundle finds sets by name in this list, so a test can add its own before loading.
    ab->allAssetBundles.push_back(twice);
    ASSERT_TRUE(ab->LoadBundle("Twice"));
    ASSERT_TRUE(StepUntil([ab] { return ab->processComplete; }));
    EXPECT_EQ(RequestsFor(ACTIVITY_BUNDLE), 1);
    EXPECT_EQ(ab->downloadedABNames.size(), 1u);
    EXPECT_EQ(ab->readyAssets.size(), 1u);
    EXPECT_EQ(log.Count("<assetbundles>   - Bundle OK Twice"), 1u);
}

TEST_F(ABManagerTest, SetsWithNothingToFetchCompleteAtOnce) {
    auto* ab = MakeManager();
    bool called = false;
    // With nothing to load, the call returns false and has set processComplete by the time it
    // returns, with no frame in between. The callback is not run, which the later check on called
    // covers for both sets.
    EXPECT_FALSE(ab->LoadBundle("MenuHouses", [&] { called = true; }));
    EXPECT_TRUE(ab->processComplete);
    EXPECT_TRUE(log.Contains("<assetbundles> There is no bundle to load: MenuHouses"));

    // "World" is marked ignore: a download starts but fetches nothing.
    EXPECT_TRUE(ab->LoadBundle("World", [&] { called = true; }));
    // Five frames are enough, as there is no transfer to wait for.
    EXPECT_TRUE(StepUntil([ab] { return ab->processComplete; }, 5));
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(server.requests().empty());

    // A key missing from the version table is skipped; the set still completes.
    auto missing = std::make_shared<BundleObject>();
    missing->name = "Missing";
    // The unknown key stands first, so the one ready bundle at the end proves that loading went on
    // past it.
    missing->assetBundleData = {{"models/nowhere"}, {"activities/pk3_llk_drp"}};
    ab->allAssetBundles.push_back(missing);
    ASSERT_TRUE(ab->LoadBundle("Missing"));
    ASSERT_TRUE(StepUntil([ab] { return ab->processComplete; }));
    EXPECT_TRUE(log.Contains("<assetbundles> - Key not found: models/nowhere"));
    EXPECT_TRUE(log.Contains("<assetbundles> - Bundle is NULL (models/nowhere)"));
    EXPECT_EQ(ab->readyAssets.size(), 1u);
}

TEST_F(ABManagerTest, StorySetFetchesTheStoryAndLanguageBundles) {
    // Must be set before the load, which builds bundle names from it. The id has capitals, while
    // the files requested are in lower case.
    ABManager::storyIdSource = [] { return std::string("K_NAT_Extinction_Dinosaurs"); };
    auto* ab = LoadSet("Story");
    for (const char* file :
         {"stories-common-es.bundle", "stories-common-all.bundle", "stories-k_nat_extinction_dinosaurs-es.bundle",
          "stories-k_nat_extinction_dinosaurs-all.bundle", "sounds-letters-es.bundle", "sounds-numbers-es.bundle"})
        EXPECT_EQ(RequestsFor(file), 1) << file;
    EXPECT_FALSE(log.Contains("Key not found"));
    // The same 34 clips as in the Spanish case of the language test, reached here by the
    // language's own name instead of "*".
    EXPECT_EQ(ab->GetList<AudioClip>("sounds/letters/ES").size(), 34u);
    // The names the story player asks for, under its locations in the bundles.
    EXPECT_TRUE(ab->GetAsset<TextAsset>("Script/script_ES"));
    for (const char* picture : {"/ES/Images/title", "/Images/Story/p1", "/Images/Keywords/dinosaur",
                                "/Images/Keywords/dinosaur_p3", "/Images/INTER_1"})
        EXPECT_TRUE(ab->GetAsset<Texture2D>(picture)) << picture;
    // Names work with or without a leading slash, because the match is on "/" plus the name. "A"
    // therefore finds a clip called just that, not one that merely ends in the letter.
    for (const char* clip : {"/ES/Sounds/p1", "/ES/Sounds/with_all_the_previous_ones", "/ES/4",
                             "/companion_story_question_try_again", "A", "D"})
        EXPECT_TRUE(ab->GetAsset<AudioClip>(clip)) << clip;
}

// A cached copy that fails to open is removed and fetched once more; that second answer is
// final.
TEST_F(ABManagerTest, FailedCachedVersionIsClearedAndFetchedOnce) {
    auto* ab = MakeManager();
    const auto entry = CacheEntry(*ab, "activities/pk3_llk_drp");
    // Stored under the table's hash, so the manager takes it for the current version and tries to
    // open it before asking the host.
    ASSERT_TRUE(Caching::StoreCachedVersion(entry.name, entry.hash, "not a bundle"));

    ASSERT_TRUE(ab->LoadBundle(ACTIVITY));
    ASSERT_TRUE(StepUntil([ab] { return ab->processComplete; }));
    EXPECT_EQ(log.Count("<assetbundles> - redownloading AssetBundle becasuse of error!"), 1u);
    // The first attempt read the cache and made no request, so the single one counted here is the
    // second fetch. Its bytes then replace the broken copy.
    EXPECT_EQ(RequestsFor(ACTIVITY_BUNDLE), 1);
    EXPECT_EQ(Caching::ReadCachedVersion(entry.name, entry.hash), BundleBytes(ACTIVITY_BUNDLE));

    // A good cached copy is used without asking the host.
    server.ClearRequests();
    ASSERT_TRUE(ab->LoadBundle(ACTIVITY));
    ASSERT_TRUE(StepUntil([ab] { return ab->processComplete; }));
    EXPECT_EQ(RequestsFor(ACTIVITY_BUNDLE), 0);
}

// An answer that holds no bundle is no network error: the bundle is skipped and the set
// completes. A cached copy whose entry fails its CRC counts as one that fails to open.
TEST_F(ABManagerTest, ADownloadThatIsNoBundleIsSkippedAndTheSetCompletes) {
    // Needed for the check below to mean something: NoConnectionWindowShown is false whenever
    // there is no view manager.
    MakeViewManager();
    std::string damaged = BundleBytes(ACTIVITY_BUNDLE);
    // XOR with a nonzero mask is sure to change the byte and keeps the length, so the size gives
    // no hint of the damage.
    damaged[damaged.size() / 3] ^= 0x5a;  // inside an entry's data or headers
    auto* ab = MakeManager();
    for (const std::string& bytes : {std::string("not a bundle"), damaged}) {
        // Both passes share one manager, log and server, so leftovers of the first could satisfy
        // the checks of the second.
        log.Clear();
        server.ClearRequests();
        Serve(ACTIVITY_BUNDLE, {200, bytes, "application/octet-stream"});
        ASSERT_TRUE(ab->LoadBundle(ACTIVITY));
        ASSERT_TRUE(StepUntil([ab] { return ab->processComplete; }));
        EXPECT_FALSE(ab->networkError);
        EXPECT_FALSE(NoConnectionWindowShown());
        EXPECT_TRUE(log.Contains("<assetbundles> - Bundle is NULL (activities/pk3_llk_drp)"));
        EXPECT_EQ(ab->readyAssets.size(), 1u);  // the set's other bundle
        // Bad bytes must not stay in the cache under the current hash, or the next load would open
        // them again.
        EXPECT_FALSE(Caching::IsVersionCached(CacheEntry(*ab, "activities/pk3_llk_drp")));
    }

    // A cached copy with a damaged entry is cleared and fetched again.
    Serve(ACTIVITY_BUNDLE);
    const auto entry = CacheEntry(*ab, "activities/pk3_llk_drp");
    ASSERT_TRUE(Caching::StoreCachedVersion(entry.name, entry.hash, damaged));
    server.ClearRequests();
    ASSERT_TRUE(ab->LoadBundle(ACTIVITY));
    ASSERT_TRUE(StepUntil([ab] { return ab->processComplete; }));
    EXPECT_EQ(RequestsFor(ACTIVITY_BUNDLE), 1);
    EXPECT_EQ(Caching::ReadCachedVersion(entry.name, entry.hash), BundleBytes(ACTIVITY_BUNDLE));
    // Shows that the index was built from the fetched copy, not from the damaged one.
    EXPECT_TRUE(ab->GetAsset<Sprite>("rabbit"));
}

TEST_F(ABManagerTest, AStalledHostIsANetworkError) {
    MakeViewManager();
    // The answer is held back for five seconds and stallTimeout is lowered, so the timeout comes
    // first. The limit is set through configure, before the manager wakes.
    Serve(ACTIVITY_BUNDLE, testsupport::CannedResponse(200, BundleBytes(ACTIVITY_BUNDLE), "application/octet-stream")
                               .WithDelay(std::chrono::milliseconds(5000)));
    auto* ab = MakeManager([](ABManager& m) { m.stallTimeout = 1; });
    ASSERT_TRUE(ab->LoadBundle(ACTIVITY));
    // Waits for the window, because processComplete stays false after a network error and waiting
    // on it would use up all the frames.
    ASSERT_TRUE(StepUntil([] { return NoConnectionWindowShown(); }));
    EXPECT_TRUE(ab->networkError);
    EXPECT_FALSE(ab->processComplete);
    EXPECT_TRUE(log.Contains("<assetbundles> - WWW download had an error:Request timeout"));
}

struct FailureCase {
    const char* name;
    bool cachedBroken;  // a broken copy sits in the cache first
};

class ABManagerFailureTest : public ABManagerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ABManagerFailureTest, FailedDownloadShowsTheBundleWindowAndNeverCompletes) {
    MakeViewManager();
    // An error status is a network error and stops the set, unlike a 200 answer with unusable
    // content, which is skipped.
    Serve(ACTIVITY_BUNDLE, {500, "down"});
    auto* ab = MakeManager();
    if (GetParam().cachedBroken) {
        const auto entry = CacheEntry(*ab, "activities/pk3_llk_drp");
        ASSERT_TRUE(Caching::StoreCachedVersion(entry.name, entry.hash, "not a bundle"));
    }
    ASSERT_TRUE(ab->LoadBundle(ACTIVITY));
    ASSERT_TRUE(StepUntil([] { return NoConnectionWindowShown(); }));
    // More frames, so that a late completion or a request for the next bundle would be noticed.
    Frames(10);
    EXPECT_FALSE(ab->processComplete);
    EXPECT_TRUE(ab->networkError);
    // One request in both cases, for different reasons. With nothing cached it is the download
    // itself, which is not retried. With a broken copy the first attempt fails on the cache
    // without a request, and this is the fetch that follows.
    EXPECT_EQ(RequestsFor(ACTIVITY_BUNDLE), 1);
    // The letters come second in the set and are not asked for once the first bundle has failed.
    EXPECT_EQ(RequestsFor("sounds-letters-es.bundle"), 0);
    EXPECT_TRUE(log.Contains("On: activities/pk3_llk_drp"));
    EXPECT_LT(ab->GetDownloadProgress(), 100);
    // Holds for the broken copy too: it is removed although the fetch meant to replace it failed.
    EXPECT_FALSE(Caching::IsVersionCached(CacheEntry(*ab, "activities/pk3_llk_drp")));
}

INSTANTIATE_TEST_SUITE_P(Cases, ABManagerFailureTest,
                         ::testing::Values(FailureCase{"NotCached", false}, FailureCase{"CachedBroken", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ABManagerTest, PlatformWithoutBundleFolderShowsTheWindow) {
    MakeViewManager();
    // The fixture chose LinuxPlayer; this platform has no bundle folder, so no address can be
    // built.
    Application::SetPlatform(RuntimePlatform::LinuxEditor);
    EXPECT_FALSE(BundleUtils::GetRuntimePlatformForAssetBundles());
    auto* ab = MakeManager();
    ASSERT_TRUE(ab->LoadBundle(ACTIVITY));
    // A single frame is enough, because the load fails before any transfer starts.
    Step();
    EXPECT_TRUE(NoConnectionWindowShown());
    EXPECT_TRUE(log.Contains("<assetbundles> - No Platform for this Runtime App. Check your project settings."));
    EXPECT_FALSE(ab->processComplete);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ABManagerTest, CancelStopsTheSetAndFreesWhatItLoaded) {
    // Only the second bundle is slow. That leaves a span in which one bundle is ready and the
    // other still in transfer, the state to cancel in.
    Serve("sounds-letters-es.bundle",
          testsupport::CannedResponse(200, BundleBytes("sounds-letters-es.bundle"), "application/octet-stream")
              .WithDelay(std::chrono::milliseconds(3000)));
    auto* ab = MakeManager();
    ASSERT_TRUE(ab->LoadBundle(ACTIVITY));
    // www can be null between two requests, so it is tested before isDone().
    ASSERT_TRUE(StepUntil([ab] { return ab->readyAssets.size() == 1 && ab->www && !ab->www->isDone(); }));
    // Keeps the request alive after the manager drops it, so the test can see that cancelling also
    // ended the transfer.
    auto held = ab->www;
    ASSERT_TRUE(ab->GetAsset<Sprite>("rabbit"));

    ab->CancelDownload();
    EXPECT_TRUE(ab->cancelDownload);
    EXPECT_FALSE(ab->www);
    EXPECT_TRUE(held->isDone());
    EXPECT_TRUE(ab->readyAssets.empty());
    EXPECT_TRUE(ab->downloadedABNames.empty());
    EXPECT_FALSE(ab->GetAsset<Sprite>("rabbit"));
    // Time for a load that was still running to add assets or report completion.
    Frames(20);
    EXPECT_FALSE(ab->processComplete);
    EXPECT_TRUE(ab->readyAssets.empty());
}

TEST_F(ABManagerTest, LookupsBySuffixPathBundleAndCase) {
    auto* ab = LoadSet(ACTIVITY);
    const std::string bundle = "activities/pk3_llk_drp";

    // By name: the key must end in "/" + the name; extensions are not part of keys.
    auto rabbit = ab->GetAsset<Sprite>("Rabbit");
    ASSERT_TRUE(rabbit);
    EXPECT_EQ(rabbit->rect.width, 4.0f);
    // The pivot is in pixels, not a fraction: 2 is half of the sprite's width of 4.
    EXPECT_EQ(rabbit->pivot, Vector2(2.0f, 2.0f));
    EXPECT_EQ(ab->GetAsset<Texture2D>("/models/rabbit_big")->width(), 8);
    EXPECT_FALSE(ab->GetAsset<Sprite>("rabbit.png"));
    EXPECT_TRUE(log.Contains("<assetbundles> = Asset not found: /rabbit.png"));
    EXPECT_FALSE(ab->GetAsset<AudioClip>("rabbit"));  // not a clip
    // "rabbit" ends in "abbit", but no key ends in "/abbit", so a partial name does not match.
    EXPECT_FALSE(ab->GetAsset<Sprite>("abbit"));
    EXPECT_TRUE(ab->GetAsset<AudioClip>("sounds/pop"));

    // By full path, case free.
    EXPECT_TRUE(ab->GetAssetByPath<Sprite>("Assets/Bundles/activities/pk3_llk_drp/models/Rabbit"));
    // A lookup by path wants the whole path; this tail would be enough for GetAsset.
    EXPECT_FALSE(ab->GetAssetByPath<Sprite>("models/rabbit"));

    // By bundle and exact asset name.
    EXPECT_TRUE(ab->GetAsset<TextAsset>("Activities/PK3_LLK_DRP", "levels"));
    // The bundle's name matches in any case, the asset's name only exactly: "levels" is found,
    // "Levels" is not. A miss also logs the list of loaded bundles.
    EXPECT_FALSE(ab->GetAsset<TextAsset>(bundle, "Levels"));
    EXPECT_TRUE(log.Contains("asset not found " + bundle + " : Levels"));
    EXPECT_TRUE(log.Contains("= = = = =  BUNDLES  = = = = =\nbundle name:" + bundle + "\n"));

    // A sprite by a mixed-case name matches the lower-case asset.
    auto star = ab->GetSprite(bundle, "StAr");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->name, "star");
    EXPECT_EQ(star->pivot, Vector2(1.0f, 1.0f));
    EXPECT_TRUE(log.Contains("<assetbundles> - Asset found: star"));

    // Whole bundles.
    const auto* assets = ab->GetAssets(bundle);
    ASSERT_TRUE(assets);
    auto sprites = ab->GetSprites(bundle);
    // The list has one slot for each asset of the bundle, null where the asset is no sprite, so
    // its size equals that of the whole bundle while only three entries are set. Callers must
    // expect nulls.
    ASSERT_EQ(sprites.size(), assets->size());
    EXPECT_EQ(std::count_if(sprites.begin(), sprites.end(), [](const auto& s) { return s != nullptr; }), 3);
    EXPECT_TRUE(ab->GetList<Sprite>("sounds/letters/xx").empty());
    EXPECT_TRUE(log.Contains("<assetbundles> - Bundle sounds/letters/xx doesn't exists."));
    EXPECT_FALSE(ab->GetSprite("sounds/letters/xx", "a"));
}

TEST_F(ABManagerTest, ProgressIsTheTruncatedMeanAndHolds99UntilComplete) {
    auto* ab = MakeManager();
    // Sets the progress fields by hand for three bundles, so no load is needed; iteration 1 points
    // at the middle slot.
    ab->downloadPercents = {100, 0, 0};
    ab->currentBundleIteration = 1;
    ab->www = AssetBundleRequest::GetAssetBundle("http://127.0.0.1:1/none.bundle");
    ab->www->Abort();  // a finished request reads 1
    Step();
    EXPECT_EQ(ab->downloadPercents, (std::vector<int>{100, 100, 0}));
    // (100 + 100 + 0) / 3 is 66.67, cut to 66.
    EXPECT_EQ(ab->GetDownloadProgress(), 66);
    ab->www = nullptr;
    // A new mean would be (100 + 50 + 0) / 3 = 50, so a reading of 66 proves that nothing was
    // worked out again.
    ab->downloadPercents[1] = 50;
    Step();
    EXPECT_EQ(ab->GetDownloadProgress(), 66);  // no request: nothing changes
    // Past the last index of the three slots, so the raw figure becomes 100. The getter holds it
    // at 99 until processComplete is set, so callers never see 100 while work remains.
    ab->currentBundleIteration = 3;
    Step();
    EXPECT_EQ(ab->downloadProgress, 100);
    EXPECT_EQ(ab->GetDownloadProgress(), 99);
    ab->processComplete = true;
    EXPECT_EQ(ab->GetDownloadProgress(), 100);
}

TEST_F(ABManagerTest, SecondManagerDestroysItself) {
    auto* first = MakeManager();
    auto* second = MakeManager();
    // A Ref reads as null once its object is destroyed, whereas the raw pointer would dangle after
    // the next frame.
    Ref<ABManager> secondRef(second);
    Frames(1);
    EXPECT_EQ(ABManager::instance, first);
    EXPECT_FALSE(secondRef);
}

TEST_F(ABManagerTest, CleaningKeepsOnlyTheTableVersion) {
    auto* ab = LoadSet(ACTIVITY);
    const auto entry = CacheEntry(*ab, "activities/pk3_llk_drp");
    // Any hash other than the table's will do: the cache then holds two versions under one name,
    // and cleaning must drop this one.
    const Hash128 old = Hash128::Compute(std::string_view("old build"));
    ASSERT_TRUE(Caching::StoreCachedVersion(entry.name, old, BundleBytes(ACTIVITY_BUNDLE)));
    ab->CleanUnusedAssetBundles();
    EXPECT_EQ(Caching::GetCachedVersions(entry.name), std::vector<Hash128>{entry.hash});
    EXPECT_TRUE(log.Contains("<asset bundles> Cleaning Complete"));
}

TEST_F(ABManagerTest, ModelsOfLoadedBundlesReachTheLocator) {
    auto* ab = MakeManager();
    AssetBundleBuilder builder("pets");
    std::string error;
    ASSERT_TRUE(builder.Add("Assets/Bundles/pets/Pet.gltf", AssetType::Model, gltftest::PetModel(), &error)) << error;
    // Hands the manager a bundle built in memory, past the download path, so BuildIndex has to be
    // called by hand before any lookup.
    ab->assetBundles.push_back(AssetBundle::LoadFromMemory(builder.Build().value_or("")));
    ASSERT_TRUE(ab->assetBundles.back());
    ab->BuildIndex();
    auto model = ab->GetAsset<Model>("pets/Pet");
    ASSERT_TRUE(model);
    // The name matches but the type does not, so the result is null.
    EXPECT_FALSE(ab->GetAsset<Sprite>("pets/Pet"));

    VFS::bundleSource = BundleAsset;
    // The folder is put before each name: "Pet" becomes "pets/Pet", the same asset as above. The
    // comparison below is of pointers, so the locator must return that very object and not a copy.
    VFS vfs("pets/");
    vfs.useAB = true;
    EXPECT_EQ(vfs.Get<Model>("Pet"), model);
    EXPECT_FALSE(vfs.Get<Model>("Cat"));
    EXPECT_NE(vfs.Get<Model>("Pet")->Instantiate()->transform()->Find("Body"), nullptr);
}
