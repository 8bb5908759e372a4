#include "engine/core/FileIO.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Files in `folder` whose names start with `prefix`.
int CountStartingWith(const fs::path& folder, const std::string& prefix) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
}

TEST(FileIOTest, AtomicWriteLeavesOnlyTheFileOwnerReadable) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + "/sub/a.json";
    ASSERT_TRUE(WriteFileAtomic(path, "one"));
    ASSERT_TRUE(WriteFileAtomic(path, "two"));
    EXPECT_EQ(ReadFile(path), "two");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(CountStartingWith(dir.path() + "/sub", "a.json.tmp"), 0);
}

TEST(FileIOTest, AFileOrLinkAtTheOldTemporaryNameIsNeverWrittenThrough) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + "/a.json";
    const std::string outside = dir.path() + "/outside.txt";
    std::ofstream(outside) << "keep";
    // A planted link where a fixed temporary name would be.
    fs::create_symlink(outside, AtomicTempPath(path));
    ASSERT_TRUE(WriteFileAtomic(path, "data"));
    EXPECT_EQ(ReadFile(outside), "keep");
    EXPECT_EQ(ReadFile(path), "data");
    EXPECT_TRUE(fs::is_symlink(AtomicTempPath(path)));
}

TEST(FileIOTest, FailedWritesLeaveTheOldFileAndNoTemporaryFile) {
    testsupport::TempDir dir;
    // The target is a folder: the rename fails after the temporary file was written.
    const std::string blocked = dir.path() + "/blocked";
    fs::create_directories(fs::path(blocked) / "inside");
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(blocked, "x", &error));
    EXPECT_NE(error.find("Could not replace"), std::string::npos);
    EXPECT_EQ(CountStartingWith(dir.path(), "blocked.tmp"), 0);

    // A name with no room for the temporary suffix: the temporary file cannot be made.
    const std::string longName = dir.path() + "/" + std::string(250, 'n');
    std::ofstream(longName) << "old";
    EXPECT_FALSE(WriteFileAtomic(longName, "new", &error));
    EXPECT_NE(error.find("Could not create"), std::string::npos);
    EXPECT_EQ(ReadFile(longName), "old");
}

}  // namespace
}  // namespace engine
