#include "core/files/EncryptedFileStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

#include "backend/records/School.h"
#include "backend/records/ZukaUser.h"
#include "core/files/Cipher.h"
#include "core/files/FileCatalog.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace vandoria {
namespace {

class EncryptedFileStoreTest : public ::testing::Test {
protected:
    EncryptedFileStoreTest() : store(dir.path()) {}

    std::string Path(const std::string& relative) const { return store.PathOf(relative); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void Write(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    testsupport::TempDir dir;
    EncryptedFileStore store;
};

TEST_F(EncryptedFileStoreTest, EmptyObjectIsStoredAsOneBlock) {
    const auto path = Path(FileCatalog::LANGUAGES_DATA);
    ASSERT_TRUE(store.SaveEncrypted(path, "{}"));
    std::string stored = Read(path);
    EXPECT_EQ(stored.size(), 24u);
    EXPECT_EQ(Cipher::DecryptRJ128(Cipher::DEFAULT_NETWORKHASH, Cipher::DEFAULT_IV_128, stored), "{}");
    EXPECT_EQ(store.LoadEncrypted(path), "{}");
    // Read without deciphering: the stored text.
    EXPECT_EQ(store.LoadEncrypted(path, false), stored);
    EXPECT_FALSE(fs::exists(EncryptedFileStore::TempPathFor(path)));
}

TEST_F(EncryptedFileStoreTest, PlainJsonStillLoadsWithEncryptionOn) {
    const auto path = Path(FileCatalog::SEASON_FILE);
    store.ENCRYPT_JSON_DATA = false;
    ASSERT_TRUE(store.SaveEncrypted(path, R"({"seasons":[]})"));
    EXPECT_EQ(Read(path), R"({"seasons":[]})");

    store.ENCRYPT_JSON_DATA = true;
    engine::Debug::Capture log;
    EXPECT_EQ(store.LoadEncrypted(path), R"({"seasons":[]})");
    EXPECT_EQ(log.Count("HandleEncryptLoadData() "), 2u);
    EXPECT_TRUE(log.Contains("HandleEncryptLoadData() Trying to return raw data from file if any."));
}

TEST_F(EncryptedFileStoreTest, MissingFileGivesNothing) {
    EXPECT_EQ(store.LoadEncrypted(Path("nothing.json")), std::nullopt);
    EXPECT_EQ(store.LoadEncrypted(Path("nothing.json"), false), std::nullopt);
}

TEST_F(EncryptedFileStoreTest, FoldersAreCreatedOnFirstWrite) {
    const auto path = Path(*FileCatalog::IntelligenceFile("7", LANGUAGE::ES, "LIN"));
    ASSERT_TRUE(store.SaveEncrypted(path, R"({"name":"LIN"})"));
    EXPECT_EQ(store.LoadEncrypted(path), R"({"name":"LIN"})");
}

TEST_F(EncryptedFileStoreTest, InterruptedWriteLeavesTheOldFile) {
    const auto path = Path(FileCatalog::ZUKA_USER_DATA);
    ASSERT_TRUE(store.SaveEncrypted(path, "old"));
    const std::string before = Read(path);

    // A temporary file left by a write that stopped before its rename: the old file still reads,
    // and the next write goes through.
    Write(EncryptedFileStore::TempPathFor(path), "half a wri");
    EXPECT_EQ(store.LoadEncrypted(path), "old");
    ASSERT_TRUE(store.SaveEncrypted(path, "new"));
    EXPECT_EQ(store.LoadEncrypted(path), "new");

    // A write that cannot finish reports failure and leaves the file as it was.
    ASSERT_TRUE(store.SaveEncrypted(path, "old"));
    fs::create_directories(EncryptedFileStore::TempPathFor(path));  // the temporary file cannot be made
    engine::Debug::Capture log;
    EXPECT_FALSE(store.SaveEncrypted(path, "newer"));
    EXPECT_TRUE(log.Contains("HandleEncryptSaveData() "));
    EXPECT_EQ(Read(path), before);
    EXPECT_EQ(store.LoadEncrypted(path), "old");
}

TEST_F(EncryptedFileStoreTest, RenameOntoAFolderFails) {
    const auto path = Path("blocked.json");
    fs::create_directories(fs::path(path) / "inside");
    EXPECT_FALSE(store.SaveEncrypted(path, "{}"));
    EXPECT_FALSE(fs::exists(EncryptedFileStore::TempPathFor(path)));
}

TEST_F(EncryptedFileStoreTest, KeysFromSettingsAreUsed) {
    const std::string key(32, 'k'), iv(16, 'v');
    setenv(CipherSettings::KEY_ENV, key.c_str(), 1);
    setenv(CipherSettings::IV_ENV, iv.c_str(), 1);
    EncryptedFileStore configured(dir.path());
    unsetenv(CipherSettings::KEY_ENV);
    unsetenv(CipherSettings::IV_ENV);

    const auto path = Path("settings.json");
    ASSERT_TRUE(configured.SaveEncrypted(path, "{}"));
    EXPECT_EQ(Cipher::DecryptRJ128(key, iv, Read(path)), "{}");
    EXPECT_EQ(configured.LoadEncrypted(path), "{}");
    // The built-in pair cannot read it (it gets the raw text back).
    EXPECT_EQ(store.LoadEncrypted(path), Read(path));
}

TEST_F(EncryptedFileStoreTest, AccountFileRoundTrip) {
    ZukaUser user;
    user.parent.email = "ana@example.com";
    user.token.accessToken = "abc";
    user.token.tokenType = "Bearer";
    ASSERT_TRUE(store.SaveZukaUserData(user));

    ZukaUser loaded;
    EXPECT_TRUE(store.LoadZukaUserData(loaded));
    EXPECT_EQ(loaded.parent.email, "ana@example.com");
    EXPECT_EQ(loaded.token.accessToken, "abc");
    // Never stored in the clear.
    EXPECT_EQ(Read(Path(FileCatalog::ZUKA_USER_DATA)).find("abc"), std::string::npos);
}

TEST_F(EncryptedFileStoreTest, MissingAccountFileWritesTheEmptyAccount) {
    ZukaUser user;
    engine::Debug::Capture log;
    EXPECT_FALSE(store.LoadZukaUserData(user));
    EXPECT_TRUE(log.Contains("<data><user> - NOT EXIST USER DATA"));
    ZukaUser again;
    EXPECT_TRUE(store.LoadZukaUserData(again));
}

TEST_F(EncryptedFileStoreTest, UnreadableAccountFileIsKeptAside) {
    const auto path = Path(FileCatalog::ZUKA_USER_DATA);
    Write(path, "not an account");
    ZukaUser user;
    EXPECT_FALSE(store.LoadZukaUserData(user));
    EXPECT_EQ(Read(path + ".damaged"), "not an account");
    EXPECT_TRUE(store.LoadZukaUserData(user));  // the empty account written in its place
}

TEST_F(EncryptedFileStoreTest, SchoolFileFollowsTheAccountInSchoolMode) {
    ZukaUser user;
    School school;
    school.name = "Escuela 1";
    ASSERT_TRUE(store.SaveZukaUserData(user, true, &school));
    School loaded;
    EXPECT_TRUE(store.LoadSchoolData(loaded));
    EXPECT_EQ(loaded.name, "Escuela 1");

    fs::remove(Path(FileCatalog::SCHOOL_DATA));
    engine::Debug::Capture log;
    EXPECT_FALSE(store.SaveZukaUserData(user, true, nullptr));
    EXPECT_TRUE(log.Contains("<school><data> - School NULL"));
    EXPECT_FALSE(fs::exists(Path(FileCatalog::SCHOOL_DATA)));
    EXPECT_TRUE(fs::exists(Path(FileCatalog::ZUKA_USER_DATA)));

    School untouched;
    untouched.name = "kept";
    EXPECT_FALSE(store.LoadSchoolData(untouched));
    EXPECT_TRUE(log.Contains("<school><data> - NOT EXIST USER DATA"));
    EXPECT_EQ(untouched.name, "kept");
}

TEST_F(EncryptedFileStoreTest, DeletingAChildRemovesItsWholeFolder) {
    const std::string id = "12";
    for (const auto& rel :
         {*FileCatalog::IntelligenceFile(id, LANGUAGE::ES, "LIN"),
          *FileCatalog::IntelligenceFile(id, LANGUAGE::AR, "MAT"), FileCatalog::CoinsWorldFile(id, "LIN"),
          FileCatalog::EggsWorldFile(id, "LIN"), FileCatalog::IntelligencesChildFile(id, "es"),
          FileCatalog::WorldSystemFile(id), FileCatalog::StarsFile(id, LANGUAGE::ES)})
        ASSERT_TRUE(store.SaveEncrypted(Path(rel), "{}"));
    Write(Path(id + "/Activities/ES/notes.txt"), "x");  // not JSON: removed with its folder
    ASSERT_TRUE(store.SaveEncrypted(Path("13/world_data_13.json"), "{}"));

    store.DeleteZukaChildFiles(id);
    EXPECT_FALSE(fs::exists(store.GetPathFolderChild(id)));
    EXPECT_TRUE(fs::exists(Path("13/world_data_13.json")));
    EXPECT_TRUE(fs::exists(dir.path()));
}

TEST_F(EncryptedFileStoreTest, DeletingWithoutAFolderOrWithABadIdDoesNothing) {
    ASSERT_TRUE(store.SaveEncrypted(Path(FileCatalog::ZUKA_USER_DATA), "{}"));
    engine::Debug::Capture log;
    store.DeleteZukaChildFiles("99");
    EXPECT_TRUE(log.Contains("<data> - Folder Child not ready"));
    for (const char* id : {"", ".", "..", "../x"}) store.DeleteZukaChildFiles(id);
    EXPECT_TRUE(fs::exists(Path(FileCatalog::ZUKA_USER_DATA)));
}

}  // namespace
}  // namespace vandoria
