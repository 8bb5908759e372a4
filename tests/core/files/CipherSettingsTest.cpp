/*
 * Checks where the key and IV for stored files come from and which source wins. Load takes the
 * data folder and looks at the environment, a settings file in that folder, a pair kept per
 * installation in the config folder, and the built-in defaults. The environment and the folder
 * given to SetConfigFolder are process-wide state, so they must be set before Load is called. The
 * later tests cover how the installation pair is created, reused and refused.
 */
#include "core/files/CipherSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Debug.h"

#include "core/files/Cipher.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

class CipherSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // Environment variables outlive a test, so they are cleared both before and after it; a key
    // left over would override what the next test expects.
    static void Clear() {
        unsetenv(CipherSettings::KEY_ENV);
        unsetenv(CipherSettings::IV_ENV);
    }
    void WriteFile(const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(std::filesystem::path(folder.path()) / CipherSettings::FILE_NAME) << text;
    }
    testsupport::TempDir folder;
};

TEST_F(CipherSettingsTest, DefaultsAreTheBuiltInPair) {
    auto s = CipherSettings::Load(folder.path());
    EXPECT_EQ(s.key, Cipher::DEFAULT_NETWORKHASH);
    EXPECT_EQ(s.iv, Cipher::DEFAULT_IV_128);
}

TEST_F(CipherSettingsTest, FileThenEnvironmentOverride) {
    WriteFile(R"({"key":"ffffffffffffffffffffffffffffffff","iv":"iiiiiiiiiiiiiiii"})");
    auto fromFile = CipherSettings::Load(folder.path());
    EXPECT_EQ(fromFile.key, std::string(32, 'f'));
    EXPECT_EQ(fromFile.iv, std::string(16, 'i'));

    setenv(CipherSettings::KEY_ENV, std::string(32, 'e').c_str(), 1);
    auto fromEnv = CipherSettings::Load(folder.path());
    EXPECT_EQ(fromEnv.key, std::string(32, 'e'));
    EXPECT_EQ(fromEnv.iv, std::string(16, 'i'));  // the file's, the environment names no iv

    // Text enciphered with the overriding pair does not read with the defaults.
    auto enc = Cipher::EncryptRJ128(fromEnv.key, fromEnv.iv, "{}");
    ASSERT_TRUE(enc);
    EXPECT_FALSE(Cipher::DecryptRJ128(Cipher::DEFAULT_NETWORKHASH, Cipher::DEFAULT_IV_128, *enc));
}

TEST_F(CipherSettingsTest, WrongLengthsAndBadFilesKeepDefaults) {
    WriteFile(R"({"key":"short","iv":"also short"})");
    // This IV is 17 bytes, one more than the 16 needed. It is ignored as a whole and not cut to
    // fit, as are the 5-byte key and 10-byte IV in the file.
    setenv(CipherSettings::IV_ENV, "seventeen-bytes!!", 1);
    auto s = CipherSettings::Load(folder.path());
    EXPECT_EQ(s.key, Cipher::DEFAULT_NETWORKHASH);
    EXPECT_EQ(s.iv, Cipher::DEFAULT_IV_128);

    WriteFile("not json");
    EXPECT_EQ(CipherSettings::Load(folder.path()).key, Cipher::DEFAULT_NETWORKHASH);
}

TEST_F(CipherSettingsTest, EachInstallationMakesAndKeepsItsOwnPair) {
    testsupport::TempDir config;
    // The subfolder does not exist yet, so Load has to create it, and the mode checked below is
    // the one Load gave it.
    const std::string configFolder = config.path() + "/vandoria";
    CipherSettings::SetConfigFolder(configFolder);
    engine::Debug::Capture log;
    auto first = CipherSettings::Load(folder.path());
    EXPECT_EQ(first.key.size(), Cipher::KEY_BYTES);
    EXPECT_EQ(first.iv.size(), Cipher::IV_BYTES);
    EXPECT_NE(first.key, Cipher::DEFAULT_NETWORKHASH);
    EXPECT_FALSE(log.Contains(first.key));

    const auto stored = std::filesystem::path(configFolder) / CipherSettings::INSTALL_FILE_NAME;
    struct stat st {};
    ASSERT_EQ(::stat(stored.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions: 0600 lets the owner alone read
    // and write the key, and 0700 below does the same for entering the folder.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(configFolder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // The next run reads the same pair; a new installation gets another.
    auto again = CipherSettings::Load(folder.path());
    EXPECT_EQ(again.key, first.key);
    EXPECT_EQ(again.iv, first.iv);
    testsupport::TempDir other;
    CipherSettings::SetConfigFolder(other.path());
    // The data folder is unchanged, so the different key shows that the pair belongs to the config
    // folder and that the first one is not reused from memory.
    EXPECT_NE(CipherSettings::Load(folder.path()).key, first.key);

    // A setting still wins over the installation's pair.
    setenv(CipherSettings::KEY_ENV, std::string(32, 'e').c_str(), 1);
    EXPECT_EQ(CipherSettings::Load(folder.path()).key, std::string(32, 'e'));
}

TEST_F(CipherSettingsTest, AnUnreadableOrMisplacedInstallationPairFallsBackWithoutReplacingIt) {
    testsupport::TempDir config;
    const auto stored = std::filesystem::path(config.path()) / CipherSettings::INSTALL_FILE_NAME;
    std::ofstream(stored) << "damaged";
    CipherSettings::SetConfigFolder(config.path());
    EXPECT_EQ(CipherSettings::Load(folder.path()).key, Cipher::DEFAULT_NETWORKHASH);
    std::ifstream in(stored);
    // A new pair written here would destroy what is left of the old one, and with it the chance to
    // read files enciphered with it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "damaged");

    // Kept inside the data folder it protects: not used.
    CipherSettings::SetConfigFolder(folder.path() + "/config");
    EXPECT_EQ(CipherSettings::Load(folder.path()).key, Cipher::DEFAULT_NETWORKHASH);
    // The refusal comes before anything is written, so even the folder is not created.
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/config"));
}

}  // namespace
}  // namespace vandoria
