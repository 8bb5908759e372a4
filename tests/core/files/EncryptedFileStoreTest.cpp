/*
 * Checks that game data is enciphered on disk, survives failed writes and is not lost when it
 * cannot be read. SaveEncrypted writes to a temporary name and renames it onto the target, and
 * LoadEncrypted falls back to the raw text when deciphering fails. The account and school calls
 * build on these two and add a rule of their own: an unreadable file is copied aside before
 * anything may replace it. The key pair is taken from the settings when a store is constructed, so
 * tests that need another key set the environment first. The last tests cover deleting a child's
 * folder without reaching beyond it.
 */
#include "core/files/EncryptedFileStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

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
    // Opened as binary so that the bytes compare exactly. A missing file gives an empty string, so
    // tests that care about absence ask fs::exists.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Writes straight to the path, going round the store, to plant damaged or leftover files. The
    // temporary stream closes the file before the function returns.
    static void Write(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Must stay declared before store: members are initialised in this order, and the constructor
    // passes dir.path() to the store.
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
    // The rename has used up the temporary file, so nothing is left beside the target.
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
    // Deciphering fails and the stored text is handed back as it stands. That logs two messages
    // with this prefix, one of them the fallback notice below.
    EXPECT_EQ(log.Count("HandleEncryptLoadData() "), 2u);
    EXPECT_TRUE(log.Contains("HandleEncryptLoadData() Trying to return raw data from file if any."));
}

TEST_F(EncryptedFileStoreTest, MissingFileGivesNothing) {
    // nullopt keeps a missing file apart from one holding empty text, in both reading modes.
    EXPECT_EQ(store.LoadEncrypted(Path("nothing.json")), std::nullopt);
    EXPECT_EQ(store.LoadEncrypted(Path("nothing.json"), false), std::nullopt);
}

TEST_F(EncryptedFileStoreTest, FoldersAreCreatedOnFirstWrite) {
    // IntelligenceFile returns an optional; "LIN" is a known key, so it can be dereferenced. The
    // path runs through folders that do not exist yet.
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
    // Common file systems allow 255 bytes in a name: 250 fit, but the longer temporary name does
    // not, so the write fails before the target is touched.
    const std::string longPath = Path(std::string(250, 'n'));  // no room for the temporary name
    // These are the enciphered bytes of "old" read earlier, which is why the load at the end gives
    // "old".
    Write(longPath, before);
    engine::Debug::Capture log;
    EXPECT_FALSE(store.SaveEncrypted(longPath, "newer"));
    EXPECT_TRUE(log.Contains("HandleEncryptSaveData() "));
    EXPECT_EQ(Read(longPath), before);
    EXPECT_EQ(store.LoadEncrypted(longPath), "old");
}

TEST_F(EncryptedFileStoreTest, NoDataFolderWritesNothing) {
    EncryptedFileStore unset;
    engine::Debug::Capture log;
    EXPECT_FALSE(unset.SaveEncrypted(unset.PathOf("vandoria_probe.json"), "{}"));
    EXPECT_TRUE(log.Contains("HandleEncryptSaveData() no data folder set"));
    // With no folder set, the name could end up directly under the root, so the test looks there
    // as well.
    EXPECT_FALSE(fs::exists("/vandoria_probe.json"));
}

TEST_F(EncryptedFileStoreTest, RenameOntoAFolderFails) {
    const auto path = Path("blocked.json");
    // A folder that is not empty cannot be replaced by renaming a file onto it. The failure then
    // comes after the temporary file was written, and the store has to remove it.
    fs::create_directories(fs::path(path) / "inside");
    EXPECT_FALSE(store.SaveEncrypted(path, "{}"));
    EXPECT_FALSE(fs::exists(EncryptedFileStore::TempPathFor(path)));
}

TEST_F(EncryptedFileStoreTest, KeysFromSettingsAreUsed) {
    const std::string key(32, 'k'), iv(16, 'v');
    setenv(CipherSettings::KEY_ENV, key.c_str(), 1);
    setenv(CipherSettings::IV_ENV, iv.c_str(), 1);
    EncryptedFileStore configured(dir.path());
    // The variables go as soon as the store exists. It still uses the pair afterwards, which shows
    // that the settings are read in the constructor and not at each save or load.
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
    // False means that no account was found, but the call also writes an empty one, so the second
    // load succeeds.
    EXPECT_FALSE(store.LoadZukaUserData(user));
    EXPECT_TRUE(log.Contains("<data><user> - NOT EXIST USER DATA"));
    ZukaUser again;
    EXPECT_TRUE(store.LoadZukaUserData(again));
}

TEST_F(EncryptedFileStoreTest, UnreadableAccountFileIsKeptAsideAndNotReplacedByAnEmptyOne) {
    const auto path = Path(FileCatalog::ZUKA_USER_DATA);
    // This text neither deciphers nor parses as JSON, so the raw-text fallback does not rescue it.
    Write(path, "not an account");
    ZukaUser user;
    user.parent.email = "in memory";
    engine::Debug::Capture log;
    EXPECT_FALSE(store.LoadZukaUserData(user));
    // A failed load leaves the caller's object as it was; it is not reset to an empty account.
    EXPECT_EQ(user.parent.email, "in memory");
    EXPECT_TRUE(log.Contains("kept as zuka_user_data.json.damaged"));
    EXPECT_EQ(Read(path + ".damaged"), "not an account");
    // The empty account of the session does not replace it ...
    EXPECT_TRUE(store.SaveZukaUserData(ZukaUser{}));
    EXPECT_EQ(Read(path), "not an account");
    // ... an account with something in it does (a copy is kept).
    ZukaUser signedIn;
    signedIn.token.accessToken = "t";
    EXPECT_TRUE(store.SaveZukaUserData(signedIn));
    ZukaUser loaded;
    EXPECT_TRUE(store.LoadZukaUserData(loaded));
    EXPECT_EQ(loaded.token.accessToken, "t");
}

TEST_F(EncryptedFileStoreTest, RepeatedDamageKeepsEveryFileUnderItsOwnName) {
    const auto path = Path(FileCatalog::ZUKA_USER_DATA);
    ZukaUser user;
    // The first round makes .damaged; the second finds the same content there and adds nothing.
    // "second" and "third" differ from the copies so far and take the next free numbers, .1 and
    // .2.
    for (const char* text : {"first", "first", "second", "third"}) {
        Write(path, text);
        EXPECT_FALSE(store.LoadZukaUserData(user));
    }
    EXPECT_EQ(Read(path + ".damaged"), "first");
    EXPECT_EQ(Read(path + ".damaged.1"), "second");
    EXPECT_EQ(Read(path + ".damaged.2"), "third");
    EXPECT_FALSE(fs::exists(path + ".damaged.3"));  // the same damage twice is one copy
}

TEST_F(EncryptedFileStoreTest, WithoutACopyTheUnreadableAccountIsNeverTouched) {
    // A folder where the account file should be: it can be neither read nor copied.
    const auto path = Path(FileCatalog::ZUKA_USER_DATA);
    fs::create_directories(fs::path(path) / "inside");
    ZukaUser user;
    engine::Debug::Capture log;
    EXPECT_FALSE(store.LoadZukaUserData(user));
    EXPECT_TRUE(log.Contains("no copy could be kept"));
    user.token.accessToken = "t";
    // In the earlier test an account with a token could replace the damaged file because a copy
    // existed. Here there is none, so even a filled account is refused.
    EXPECT_FALSE(store.SaveZukaUserData(user));
    EXPECT_TRUE(fs::is_directory(fs::path(path) / "inside"));
}

TEST_F(EncryptedFileStoreTest, AWrongKeySettingThenTheRightOneFindsTheOriginalAccount) {
    const std::string right(32, 'r'), wrong(32, 'w');
    // The key is in the environment just while the store is constructed, so stores with different
    // keys can follow each other without affecting one another.
    auto storeWithKey = [&](const std::string& key) {
        setenv(CipherSettings::KEY_ENV, key.c_str(), 1);
        EncryptedFileStore s(dir.path());
        unsetenv(CipherSettings::KEY_ENV);
        return s;
    };
    ZukaUser original;
    original.parent.email = "ana@example.com";
    original.token.accessToken = "abc";
    {
        auto first = storeWithKey(right);
        ASSERT_TRUE(first.SaveZukaUserData(original));
    }
    {
        // A run with the wrong key: an empty session, saved as the game does at every scene.
        auto second = storeWithKey(wrong);
        ZukaUser session;
        // The file matches neither the wrong key nor the built-in one, so the load fails and the
        // session stays empty. The save that follows must leave the file alone, or the third store
        // would have nothing to find.
        EXPECT_FALSE(second.LoadZukaUserData(session));
        EXPECT_TRUE(second.SaveZukaUserData(session));
    }
    auto third = storeWithKey(right);
    ZukaUser loaded;
    EXPECT_TRUE(third.LoadZukaUserData(loaded));
    EXPECT_EQ(loaded.parent.email, "ana@example.com");
    EXPECT_EQ(loaded.token.accessToken, "abc");
}

// Damaged account files from a fixed seed: each is read or kept aside, never lost.
TEST_F(EncryptedFileStoreTest, DamagedAccountFilesAreReadOrKeptNeverLost) {
    ZukaUser user;
    user.parent.email = "ana@example.com";
    ASSERT_TRUE(store.SaveZukaUserData(user));
    const auto path = Path(FileCatalog::ZUKA_USER_DATA);
    const std::string good = Read(path);
    // The standard fixes the output of mt19937 for a given seed, so a failing round can be
    // repeated. Adding or removing a draw changes the damage in the rounds after it.
    std::mt19937 rng(1103);
    for (int i = 0; i < 200; ++i) {
        std::string damaged = good;
        // The new byte may happen to equal the old one, in which case the file is intact unless it
        // is also cut.
        damaged[rng() % damaged.size()] = static_cast<char>(rng());
        // About half the rounds also shorten the text to between 0 and size - 1 bytes, so an empty
        // file is possible too.
        if (rng() % 2) damaged.resize(rng() % damaged.size());
        Write(path, damaged);
        // A new store for each round keeps anything remembered from an earlier failed load out of
        // this one.
        EncryptedFileStore fresh(dir.path());
        ZukaUser loaded;
        // A changed file may still decipher to a readable account, so the check that the bytes
        // stay put applies to failed loads.
        if (!fresh.LoadZukaUserData(loaded)) {
            EXPECT_EQ(Read(path), damaged);
            fresh.SaveZukaUserData(ZukaUser{});
            EXPECT_EQ(Read(path), damaged) << "an empty session never replaces it";
        }
    }
    // Copies pile up over the rounds. Their number depends on how many distinct damaged texts
    // failed to load, so the test asks for at least one. rfind with position 0 tests whether the
    // name starts with the prefix.
    int copies = 0;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("zuka_user_data.json.damaged", 0) == 0) ++copies;
    EXPECT_GT(copies, 0);
}

TEST_F(EncryptedFileStoreTest, FilesWrittenWithTheBuiltInKeyStillRead) {
    ZukaUser user;
    user.parent.email = "old@example.com";
    ASSERT_TRUE(store.SaveZukaUserData(user));
    setenv(CipherSettings::KEY_ENV, std::string(32, 'n').c_str(), 1);
    EncryptedFileStore configured(dir.path());
    unsetenv(CipherSettings::KEY_ENV);
    ZukaUser loaded;
    // The configured key does not fit this file, so the load has to try the built-in pair as well.
    // Without that, setting a key would cut players off from accounts saved earlier.
    EXPECT_TRUE(configured.LoadZukaUserData(loaded));
    EXPECT_EQ(loaded.parent.email, "old@example.com");
}

TEST_F(EncryptedFileStoreTest, AnUnreadableSchoolFileIsAFailedRead) {
    Write(Path(FileCatalog::SCHOOL_DATA), "{\"name\": [");
    School school;
    school.name = "kept";
    engine::Debug::Capture log;
    EXPECT_FALSE(store.LoadSchoolData(school));
    EXPECT_TRUE(log.Contains("<school><data> - SCHOOL DATA NOT READABLE"));
    EXPECT_EQ(school.name, "kept");
    EXPECT_EQ(Read(Path(FileCatalog::SCHOOL_DATA) + ".damaged"), "{\"name\": [");

    // Unreadable and impossible to copy (a folder): never written over.
    fs::remove(Path(FileCatalog::SCHOOL_DATA));
    fs::create_directories(Path(FileCatalog::SCHOOL_DATA) + "/inside");
    EXPECT_FALSE(store.LoadSchoolData(school));
    // Drops the messages of the two loads, so the next check sees what the save logs.
    log.Clear();
    EXPECT_FALSE(store.SaveSchoolData(&school));
    EXPECT_TRUE(log.Contains("school file left untouched"));
    EXPECT_TRUE(fs::is_directory(Path(FileCatalog::SCHOOL_DATA) + "/inside"));
}

TEST_F(EncryptedFileStoreTest, SchoolFileFollowsTheAccountInSchoolMode) {
    ZukaUser user;
    School school;
    school.name = "Escuela 1";
    // With the flag set, one call writes both the account and the school file, and its result
    // covers both.
    ASSERT_TRUE(store.SaveZukaUserData(user, true, &school));
    School loaded;
    EXPECT_TRUE(store.LoadSchoolData(loaded));
    EXPECT_EQ(loaded.name, "Escuela 1");

    fs::remove(Path(FileCatalog::SCHOOL_DATA));
    engine::Debug::Capture log;
    // A null school makes the result false and creates no school file, while the account file
    // stays in place. False therefore does not mean that the account is missing.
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
    // The paths spread over two language folders, the other subfolders and the child's own folder,
    // so a deletion that stops at the top level would leave something behind.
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
    // The neighbouring child's folder sits beside the deleted one and must survive.
    EXPECT_TRUE(fs::exists(Path("13/world_data_13.json")));
    EXPECT_TRUE(fs::exists(dir.path()));
}

TEST_F(EncryptedFileStoreTest, DeletingAChildNeverFollowsLinks) {
    testsupport::TempDir outside;
    Write(outside.path() + "/keep.json", "{}");
    Write(outside.path() + "/deep/keep.json", "{}");
    // The child's folder itself is a link ...
    fs::create_directory_symlink(outside.path(), Path("21"));
    store.DeleteZukaChildFiles("21");
    // ... or holds links to a folder and to a file.
    ASSERT_TRUE(store.SaveEncrypted(Path("22/world_data_22.json"), "{}"));
    fs::create_directory_symlink(outside.path() + "/deep", Path("22/Activities"));
    fs::create_symlink(outside.path() + "/keep.json", Path("22/link.json"));
    store.DeleteZukaChildFiles("22");

    EXPECT_TRUE(fs::exists(outside.path() + "/keep.json"));
    EXPECT_TRUE(fs::exists(outside.path() + "/deep/keep.json"));
    // symlink_status looks at the entry itself. Plain exists follows links and would report a link
    // whose target is gone as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Path("22"))));
}

TEST_F(EncryptedFileStoreTest, DeletingWithoutAFolderOrWithABadIdDoesNothing) {
    // The account file lies directly in the data folder, so it would be lost if a bad id led the
    // deletion there.
    ASSERT_TRUE(store.SaveEncrypted(Path(FileCatalog::ZUKA_USER_DATA), "{}"));
    engine::Debug::Capture log;
    store.DeleteZukaChildFiles("99");
    EXPECT_TRUE(log.Contains("<data> - Folder Child not ready"));
    // Joined to the data folder, "" and "." name that folder itself, while ".." and "../x" lead
    // out of it. Such ids must be refused before a path is built from them.
    for (const char* id : {"", ".", "..", "../x"}) store.DeleteZukaChildFiles(id);
    EXPECT_TRUE(fs::exists(Path(FileCatalog::ZUKA_USER_DATA)));
}

}  // namespace
}  // namespace vandoria
