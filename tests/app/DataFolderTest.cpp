#include "app/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// HOME points at a folder of the test's own for as long as it lives.
struct HomeAt {
    explicit HomeAt(const std::string& home) {
        if (const char* old = std::getenv("HOME")) saved = old;
        ::setenv("HOME", home.c_str(), 1);
    }
    ~HomeAt() {
        if (saved) {
            ::setenv("HOME", saved->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
    }
    std::optional<std::string> saved;
};

// The root, a top-level system folder or the home folder is never the data folder, however
// it is written; a folder the game makes is closed to others, one that existed keeps its mode.
TEST(DataFolderTest, OnlyAFolderOfItsOwnIsTakenAndOnlyAFolderItMadeIsClosed) {
    testsupport::TempDir home;
    const HomeAt at(home.path());
    ::chmod(home.path().c_str(), 0755);
    struct Case {
        std::string dir;
        const char* refusal;  // nullptr when taken
    };
    const Case cases[] = {
        {"/", "file-system root"},
        {"/.", "file-system root"},
        {"/tmp/..", "file-system root"},
        {"/usr/../", "file-system root"},
        {"/usr", "top-level system folder"},
        {"/etc/", "top-level system folder"},
        {home.path(), "home folder itself"},
        {home.path() + "/.", "home folder itself"},
        {home.path() + "/fresh/../", "home folder itself"},
        {home.path() + "/game", nullptr},
        {home.path() + "/deeper/game", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        std::string error;
        const bool taken = PrepareDataFolder(c.dir, &error);
        EXPECT_EQ(taken, c.refusal == nullptr) << error;
        if (c.refusal) {
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        }
    }
    EXPECT_EQ(ModeOf(home.path()), 0755u) << "the home folder is never chmodded";
    EXPECT_EQ(ModeOf(home.path() + "/game"), 0700u);
    EXPECT_EQ(ModeOf(home.path() + "/deeper/game"), 0700u);

    // An existing folder given again keeps the mode its owner gave it.
    const std::string shared = home.path() + "/shared";
    fs::create_directories(shared);
    ::chmod(shared.c_str(), 0750);
    std::string error;
    EXPECT_TRUE(PrepareDataFolder(shared, &error)) << error;
    EXPECT_EQ(ModeOf(shared), 0750u);
}

}  // namespace
}  // namespace vandoria
