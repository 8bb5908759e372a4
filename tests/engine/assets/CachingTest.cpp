/*
 * Tests the hash type that keys cached bundles and the bundle cache itself. The cache calls are
 * static and share one folder below the fixture's data folder, so a case stores entries under a
 * name and a version hash, then checks them through the same interface or by walking the folder on
 * disk. Restart comes between storing and reading where an entry has to outlast the running
 * player.
 */
#include "engine/assets/Caching.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const Hash128 V1 = Hash128::Parse("0123456789abcdef0123456789abcdef");
const Hash128 V2 = Hash128::Parse("FEDCBA9876543210FEDCBA9876543210");
// The smallest of the three hashes, though the clearing test stores it last, so a list in store
// order differs from one sorted by hash.
const Hash128 V3 = Hash128::Parse("00000000000000000000000000000001");

TEST(Hash128Test, ParsesExactly32HexDigitsAndWritesThemInLowerCase) {
    struct Case {
        const char* text;
        const char* written;  // "" when refused
    } cases[] = {
        {"0123456789abcdef0123456789abcdef", "0123456789abcdef0123456789abcdef"},
        {"FEDCBA9876543210FEDCBA9876543210", "fedcba9876543210fedcba9876543210"},
        {"0123456789abcdef0123456789abcde", ""},    // 31 digits
        {"0123456789abcdef0123456789abcdef0", ""},  // 33 digits
        {"0123456789abcdef0123456789abcdeg", ""},
        {" 123456789abcdef0123456789abcdef", ""},
        {"", ""},
    };
    // An empty written text marks a refused input. Both ways of parsing must agree on it: TryParse
    // returns false, and Parse gives a hash that is not valid.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Hash128 h;
        EXPECT_EQ(Hash128::TryParse(c.text, h), *c.written != '\0');
        Hash128 parsed = Hash128::Parse(c.text);
        EXPECT_EQ(parsed.isValid(), *c.written != '\0');
        if (*c.written) {
            EXPECT_EQ(parsed.ToString(), c.written);
        }
    }
    EXPECT_EQ(Hash128().ToString(), std::string(32, '0'));
    // The expected text is the first 16 bytes of the SHA-256 of "abc", so Compute keeps half of
    // that digest. The CRC-32 below is the standard check value for the digits 1 to 9.
    EXPECT_EQ(Hash128::Compute(std::string_view("abc")).ToString(), "ba7816bf8f01cfea414140de5dae2223");
    EXPECT_EQ(Crc32(std::string_view("123456789")), 0xCBF43926u);
}

class CachingTest : public testsupport::EngineTest {};

TEST_F(CachingTest, StoresVersionsUnderTheDataFolderAndSurvivesARestart) {
    EXPECT_TRUE(Caching::ready());
    EXPECT_EQ(Caching::cachePath(), (fs::path(data.path()) / "bundle-cache").string());
    EXPECT_FALSE(Caching::IsVersionCached("animals", V1));
    ASSERT_TRUE(Caching::StoreCachedVersion("animals", V1, "one"));
    ASSERT_TRUE(Caching::StoreCachedVersion("animals", V2, "two"));
    EXPECT_TRUE(Caching::IsVersionCached({"animals", V1}));
    EXPECT_FALSE(Caching::IsVersionCached("Animals", V1)) << "names are kept as given";
    EXPECT_FALSE(Caching::IsVersionCached("animals", V3));
    EXPECT_EQ(Caching::GetCachedVersions("animals"), (std::vector<Hash128>{V1, V2}));

    Restart();
    EXPECT_EQ(Caching::ReadCachedVersion("animals", V2), "two");
    // Storing a name and hash that are already cached succeeds and replaces the content.
    ASSERT_TRUE(Caching::StoreCachedVersion("animals", V2, "two again"));
    EXPECT_EQ(Caching::ReadCachedVersion("animals", V2), "two again");
    for (auto& e : fs::recursive_directory_iterator(Caching::cachePath()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "no temporary file left";
}

TEST_F(CachingTest, RefusesEmptyNamesAndTheZeroHashAndKeepsEveryNameInsideTheCache) {
    EXPECT_FALSE(Caching::StoreCachedVersion("", V1, "x"));
    EXPECT_FALSE(Caching::StoreCachedVersion("animals", Hash128(), "x"));
    EXPECT_FALSE(Caching::IsVersionCached("animals", Hash128()));
    EXPECT_FALSE(Caching::ClearOtherCachedVersions("animals", Hash128()));

    // Joined to the cache path as they are, ".." and "../outside" would climb out of it and
    // "stories/common/en" would nest three folders deep. The name doubles as the content, so a
    // read shows whose entry it found.
    const std::string names[] = {"..", ".", "../outside", "stories/common/en", "a\\b", "sounds-letters-ar"};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Caching::StoreCachedVersion(name, V1, name));
        EXPECT_EQ(Caching::ReadCachedVersion(name, V1), name) << "each name has its own entry";
    }
    // Everything stays below the cache folder: one folder per name, directly in it.
    size_t folders = 0;
    // Adds 1 for a directory and 0 for a file. Two names sharing a folder would bring the count
    // below six, which the reads above would not show, as they follow straight after their own
    // store.
    for (auto& e : fs::directory_iterator(Caching::cachePath())) folders += e.is_directory();
    EXPECT_EQ(folders, std::size(names));
    for (auto& e : fs::directory_iterator(data.path()))
        EXPECT_EQ(e.path().filename(), "bundle-cache") << "nothing written beside the cache";
}

TEST_F(CachingTest, ClearsOneVersionTheOtherVersionsOrEverything) {
    for (const char* name : {"animals", "colors"})
        for (const auto& h : {V1, V2, V3}) ASSERT_TRUE(Caching::StoreCachedVersion(name, h, "x"));

    EXPECT_TRUE(Caching::ClearCachedVersion("animals", V1));
    EXPECT_FALSE(Caching::ClearCachedVersion("animals", V1)) << "no longer cached";
    // The order is ascending by hash: V2 was stored before V3 but is listed after it.
    EXPECT_EQ(Caching::GetCachedVersions("animals"), (std::vector<Hash128>{V3, V2}));

    EXPECT_TRUE(Caching::ClearOtherCachedVersions("colors", V2));
    EXPECT_EQ(Caching::GetCachedVersions("colors"), (std::vector<Hash128>{V2}));
    EXPECT_EQ(Caching::GetCachedVersions("animals").size(), 2u) << "other bundles untouched";
    // Only V2 is left at this point, so keeping V1 empties the list and still counts as success.
    // ClearCachedVersion differs: it returns false when its version is not there.
    EXPECT_TRUE(Caching::ClearOtherCachedVersions("colors", V1)) << "the kept version need not be cached";
    EXPECT_TRUE(Caching::GetCachedVersions("colors").empty());
    EXPECT_TRUE(Caching::ClearOtherCachedVersions("never-cached", V1));

    EXPECT_TRUE(Caching::ClearAllCachedAssetBundles());
    EXPECT_TRUE(Caching::GetCachedVersions("animals").empty());
    EXPECT_FALSE(Caching::IsVersionCached("animals", V2));
    EXPECT_TRUE(Caching::ready());
    EXPECT_TRUE(Caching::StoreCachedVersion("animals", V1, "x")) << "the cache works after a clear";
}

}  // namespace
