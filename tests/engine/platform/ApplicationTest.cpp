/*
 * Checks what the platform layer keeps on disk and how it finds resources, mostly by planting
 * files in the test's data folder and restarting the engine. Restart shuts down, which saves
 * changed preferences, and starts again, which loads them, so whatever a test puts on disk
 * beforehand is what the next start meets. Frames lets engine time pass for the retried saves. The
 * resource tests point the shared root at a temporary folder of their own.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveRetry.h"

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
    // volume was stored as a float, so asking for an int yields the given default, not a converted
    // 0.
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

// A value that is not valid UTF-8 is saved with its bad bytes replaced, and the others with
// it; the shutdown save cannot end the process.
TEST_F(PlatformTest, AnInvalidUtf8ValueIsSavedReplacedWithTheOthers) {
    // The good value goes in beside the bad ones to show that one bad string does not cost the
    // whole file. The bad bytes appear in a key too, not just in values.
    PlayerPrefs::SetInt("stars", 4);
    PlayerPrefs::SetString("name", std::string("Ana\xff\xfe"));
    PlayerPrefs::SetString(std::string("key\xc3"), "v");
    EXPECT_TRUE(PlayerPrefs::Save());
    // Set after the explicit save, so the save at shutdown is the one that has to cope with it.
    PlayerPrefs::SetString("late", std::string("\x80"));
    Restart();  // the shutdown save writes the late value too
    EXPECT_EQ(PlayerPrefs::GetInt("stars"), 4);
    // EF BF BD is U+FFFD, the replacement character, in UTF-8. Each bad byte gets its own: FF and
    // FE give two.
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ana\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(PlayerPrefs::GetString("late"), "\xEF\xBF\xBD");
}

// Temporary files of writes killed midway are removed when the folder is opened again; the
// files themselves and anything else stay.
TEST_F(PlatformTest, StaleTemporaryFilesOfKilledWritesAreRemoved) {
    PlayerPrefs::SetInt("stars", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::filesystem::path folder = std::filesystem::path(PlayerPrefs::FilePath()).parent_path();
    // An hour back is old enough to count as abandoned; a file without this stamp keeps its fresh
    // time and is left alone.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    auto make = [&](const std::string& name, bool stale) {
        std::ofstream(folder / name) << "half";
        if (stale) std::filesystem::last_write_time(folder / name, old);
    };
    make("playerprefs.json.tmpA1b2C3", true);
    make("zuka_user_data.json.tmpZz9Yy8", true);
    make("zuka_user_data.json.tmpQq1Ww2", false);  // a write that may still be going on
    // This and the next file are just as old but stay: age alone is not enough, the name must also
    // be that of a temporary file the engine writes.
    make("notes.tmp", true);
    make("photo.json.tmpABC", true);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("stars"), 3);
    EXPECT_FALSE(std::filesystem::exists(folder / "playerprefs.json.tmpA1b2C3"));
    EXPECT_FALSE(std::filesystem::exists(folder / "zuka_user_data.json.tmpZz9Yy8"));
    EXPECT_TRUE(std::filesystem::exists(folder / "zuka_user_data.json.tmpQq1Ww2"));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.tmp"));
    EXPECT_TRUE(std::filesystem::exists(folder / "photo.json.tmpABC"));
    EXPECT_TRUE(std::filesystem::exists(folder / "playerprefs.json"));
}

// A save that fails says so even with logging off, and is tried again once a second (never
// twice in one instant) until it holds.
TEST_F(PlatformTest, PreferencesThatCannotBeWrittenAreTriedAgainEverySecond) {
    PlayerPrefs::SetInt("stars", 5);
    const std::filesystem::path file = PlayerPrefs::FilePath();
    // Nothing has been saved yet, so the path is free to become a directory. With a folder inside
    // it, a file cannot be renamed over it.
    std::filesystem::create_directories(file / "in-the-way");  // the rename over it fails
    Debug::SetLogEnabled(false);
    Debug::Capture log;
    std::ostringstream printed;
    // Catches what goes to std::clog while logging is off. The old buffer must be put back before
    // printed is destroyed, or the stream would keep a dangling pointer.
    auto* old = std::clog.rdbuf(printed.rdbuf());
    EXPECT_FALSE(PlayerPrefs::Save());
    std::clog.rdbuf(old);
    EXPECT_NE(printed.str().find("[error] Preferences not written"), std::string::npos);
    EXPECT_EQ(log.Count("Preferences not written"), 1u);
    Frames(32);  // half a second
    EXPECT_EQ(log.Count("Preferences not written"), 1u);
    // 72 frames since the failed save, just over a second, so exactly one retry has failed by now.
    Frames(40);
    EXPECT_EQ(log.Count("Preferences not written"), 2u);
    // With the obstacle gone the next retry can succeed; 70 more frames are enough to reach it.
    std::filesystem::remove_all(file);
    Frames(70);
    EXPECT_EQ(log.Count("Preferences not written"), 2u);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_FALSE(SaveRetry::Pending("preferences"));
    // About two more seconds without a new failure show that the retrying has ended.
    Frames(140);
    EXPECT_EQ(log.Count("Preferences not written"), 2u);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("stars"), 5);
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
    // Brackets nested 100000 deep are well-formed JSON, yet the store treats them as damage; a
    // parser that recursed once per level could run out of stack here.
    const std::string deep = "{\"k\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The first two texts are equal on purpose. Four damaged starts leave three copies, .damaged,
    // .damaged.1 and .damaged.2, because content already kept is not copied again. [2] parses but
    // is not an object, so it counts as damage too.
    for (const std::string& damage :
         {std::string("{\"USER_LOGGED\": 1"), std::string("{\"USER_LOGGED\": 1"), std::string("[2]"), deep}) {
        std::ofstream(file) << damage;
        // No preference has changed since the last save, so this shutdown leaves the planted text
        // in place for the start that follows to read.
        Restart();
        // A change makes the next shutdown write the store over the damaged file, so the copy must
        // have been made before that.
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
    // A directory at the file's path can be neither read nor copied as a file.
    std::filesystem::create_directories(file / "inside");
    Restart();
    PlayerPrefs::SetInt("stars", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    Restart();
    // The folder inside is still there after a refused save and another shutdown with the change
    // unsaved.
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
    // Names are listed as LoadText takes them: relative to the root, with the folder and without
    // the extension.
    EXPECT_EQ(Resources::List("I18N"), (std::vector<std::string>{"I18N/nuvix_en"}));
    Resources::SetRoot("");
}

TEST_F(PlatformTest, ResourcesMatchFoldersAndNamesIgnoringCaseExactFirst) {
    namespace fs = std::filesystem;
    testsupport::TempDir res;
    const fs::path root(res.path());
    fs::create_directories(root / "Game" / "Sounds" / "ES");
    fs::create_directories(root / "Game" / "shapes");
    std::ofstream(root / "Game" / "Sounds" / "ES" / "hello.wav") << "es";
    // The two shapes differ in case and also in extension, so both can exist even on a file system
    // that ignores case, and the extension tells which one was found.
    std::ofstream(root / "Game" / "shapes" / "CIRCLE.png") << "circle";
    std::ofstream(root / "Game" / "shapes" / "circle.txt") << "lower";
    Resources::SetRoot(res.path());
    // An exact name wins: circle gives circle.txt and CIRCLE gives CIRCLE.png. Circle matches
    // neither exactly and falls back to CIRCLE.png. The last path would lead to a real file but is
    // refused for its "..".
    struct Case {
        const char* path;
        const char* file;  // below the root; empty: not found
    } cases[] = {
        {"Game/sounds/es/hello", "Game/Sounds/ES/hello.wav"},
        {"game/SOUNDS/ES/HELLO", "Game/Sounds/ES/hello.wav"},
        {"Game/shapes/CIRCLE", "Game/shapes/CIRCLE.png"},
        {"Game/shapes/circle", "Game/shapes/circle.txt"},
        {"Game/shapes/Circle", "Game/shapes/CIRCLE.png"},
        {"Game/noises/ES/hello", ""},
        {"Game/sounds/../Sounds/ES/hello", ""},
    };
    for (const Case& c : cases) {
        // Resolve gives an optional path; value_or turns a miss into an ordinary mismatch in the
        // report, so the remaining cases still run.
        const auto got = Resources::Resolve(c.path);
        if (!*c.file)
            EXPECT_FALSE(got) << c.path;
        else
            EXPECT_EQ(got.value_or(""), (root / c.file).string()) << c.path;
    }
    Resources::SetRoot("");
}

TEST_F(PlatformTest, ApplicationRecordsUrlsAndQuit) {
    Application::OpenURL("https://example.org");
    EXPECT_EQ(Application::openedURLs().size(), 1u);
    EXPECT_FALSE(Application::quitRequested());
    // Quit sets a flag that can be read back, and the test process carries on.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::persistentDataPath(), data.path());
}

}  // namespace
