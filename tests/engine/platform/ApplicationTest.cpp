#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PlatformTest : public testsupport::EngineTest {};

TEST_F(PlatformTest, PreferencesSurviveARestart) {
    PlayerPrefs::SetInt("USER_LANG_IN_USE", 2);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "Ñandú");
    Restart();  // shutdown saves
    EXPECT_EQ(PlayerPrefs::GetInt("USER_LANG_IN_USE"), 2);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ñandú");
    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1) << "another type gives the default";
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::DeleteKey("name");
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
}

TEST_F(PlatformTest, InterruptedWriteLeavesTheLastSavedPreferences) {
    PlayerPrefs::SetInt("stars", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string file = PlayerPrefs::FilePath();
    // A crash mid-write leaves a half-written temporary file beside the real one.
    std::ofstream(file + ".tmp999") << "{\"stars\": 9";
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("stars"), 3);
}

TEST_F(PlatformTest, CorruptPreferencesFileStartsEmpty) {
    std::ofstream(std::filesystem::path(data.path()) / "playerprefs.json") << "not json";
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("stars", 7), 7);
}

TEST_F(PlatformTest, CorruptPreferencesAreKeptBeforeTheEmptyStoreIsSaved) {
    const auto file = std::filesystem::path(data.path()) / "playerprefs.json";
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string deep = "{\"k\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& damage :
         {std::string("{\"USER_LOGGED\": 1"), std::string("{\"USER_LOGGED\": 1"), std::string("[2]"), deep}) {
        std::ofstream(file) << damage;
        Restart();
        PlayerPrefs::SetInt("stars", 1);
        Restart();  // quits and saves
    }
    EXPECT_EQ(read(file.string() + ".damaged"), "{\"USER_LOGGED\": 1");
    EXPECT_EQ(read(file.string() + ".damaged.1"), "[2]");
    EXPECT_EQ(read(file.string() + ".damaged.2"), deep);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged.3"));
    EXPECT_EQ(PlayerPrefs::GetInt("stars"), 1);

    // Without a copy (unreadable as a file) the store starts empty and never saves over it.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "inside");
    Restart();
    PlayerPrefs::SetInt("stars", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    Restart();
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
}

TEST_F(PlatformTest, ResourcesResolveWithoutExtension) {
    testsupport::TempDir res;
    std::filesystem::create_directories(std::filesystem::path(res.path()) / "I18N");
    std::ofstream(std::filesystem::path(res.path()) / "I18N" / "nuvix_en.txt") << "hello";
    Resources::SetRoot(res.path());
    auto t = Resources::LoadText("I18N/nuvix_en");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text, "hello");
    EXPECT_FALSE(Resources::LoadText("I18N/missing"));
    EXPECT_FALSE(Resources::LoadText("../I18N/nuvix_en")) << "paths stay inside the resources folder";
    EXPECT_EQ(Resources::List("I18N"), (std::vector<std::string>{"I18N/nuvix_en"}));
    Resources::SetRoot("");
}

TEST_F(PlatformTest, ApplicationRecordsUrlsAndQuit) {
    Application::OpenURL("https://example.org");
    EXPECT_EQ(Application::openedURLs().size(), 1u);
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::persistentDataPath(), data.path());
}

}  // namespace
