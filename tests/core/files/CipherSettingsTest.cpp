#include "core/files/CipherSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/files/Cipher.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

class CipherSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        unsetenv(CipherSettings::KEY_ENV);
        unsetenv(CipherSettings::IV_ENV);
    }
    void WriteFile(const std::string& text) {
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
    setenv(CipherSettings::IV_ENV, "seventeen-bytes!!", 1);
    auto s = CipherSettings::Load(folder.path());
    EXPECT_EQ(s.key, Cipher::DEFAULT_NETWORKHASH);
    EXPECT_EQ(s.iv, Cipher::DEFAULT_IV_128);

    WriteFile("not json");
    EXPECT_EQ(CipherSettings::Load(folder.path()).key, Cipher::DEFAULT_NETWORKHASH);
}

}  // namespace
}  // namespace vandoria
