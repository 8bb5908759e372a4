/*
 * Pins the enciphered text format and the Base64 coding beneath it. EncryptRJ128 pads the text,
 * enciphers it and returns Base64 on a single line; DecryptRJ128 goes the other way. Both return
 * an optional, so bad keys and damaged text show up as an empty result, with a reason in the error
 * argument when deciphering. Fixed vectors guard against a change that still round-trips but could
 * no longer read existing files.
 */
#include "core/files/Cipher.h"

#include <gtest/gtest.h>

namespace vandoria {
namespace {

// Fixed test pair; the expected texts below were produced with the openssl command-line tool:
//   openssl enc -aes-256-cbc -K <hex of key> -iv <hex of iv> -base64 -A
constexpr std::string_view kKey = "TestKey-For-Vandoria-Files-0032!";
constexpr std::string_view kIv = "TestIV-16-bytes!";

TEST(Cipher, KnownAnswerVectors) {
    // The first text is split after \x91 because a hex escape takes in all hex digits that follow,
    // and the "a" of "and" is one.
    struct Case {
        std::string_view plain;
        std::string_view cipher;
    } cases[] = {
        {"{\"name\":\"\xC3\x91"
         "and\xC3\xBA\",\"coins\":12}",
         "+DVa9Pi9rVBJJeTzqWlPGmgxMWmbiYdmHvxKmPQFq3E="},
        {"{}", "AnMe928d+RiBVIM3QH4EWQ=="},
        {"", "kEkzx/wFp0hKwJukSAvfbw=="},
    };
    // Padding fills the last 16-byte block, and a whole block is added when nothing is left over.
    // The 29-byte object becomes 32 bytes or 44 characters, while empty text still gives 16 bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plain));
        auto enc = Cipher::EncryptRJ128(kKey, kIv, c.plain);
        ASSERT_TRUE(enc);
        EXPECT_EQ(*enc, c.cipher);
        auto dec = Cipher::DecryptRJ128(kKey, kIv, c.cipher);
        ASSERT_TRUE(dec);
        EXPECT_EQ(*dec, c.plain);
    }
}

TEST(Cipher, EmptyObjectIsOneBlockWithBuiltInPair) {
    auto enc = Cipher::EncryptRJ128(Cipher::DEFAULT_NETWORKHASH, Cipher::DEFAULT_IV_128, "{}");
    ASSERT_TRUE(enc);
    // 2 bytes plus 14 of padding make 16, which Base64 writes as 24 characters.
    EXPECT_EQ(enc->size(), 24u);
    EXPECT_EQ(enc->find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Cipher::DecryptRJ128(Cipher::DEFAULT_NETWORKHASH, Cipher::DEFAULT_IV_128, *enc), "{}");
}

TEST(Cipher, LongTextHasNoLineBreaksAndRoundTrips) {
    std::string text(5000, 'x');
    auto enc = Cipher::EncryptRJ128(kKey, kIv, text);
    ASSERT_TRUE(enc);
    EXPECT_EQ(enc->find('\n'), std::string::npos);
    EXPECT_EQ(Cipher::DecryptRJ128(kKey, kIv, *enc), text);
}

TEST(Cipher, MalformedInputIsReportedNotThrown) {
    const std::string plainJson = "{\"parent\":null}";
    const std::string good = *Cipher::EncryptRJ128(kKey, kIv, "some text");
    std::string wrongKey(kKey);
    wrongKey[0] = 'X';
    // "QUJD" is valid Base64 but decodes to 3 bytes, not a multiple of 16. A wrong key is noticed
    // through the padding it produces; the inputs are fixed, so that outcome is the same in each
    // run.
    struct Case {
        const char* what;
        std::string key;
        std::string text;
    } cases[] = {
        {"plain json", std::string(kKey), plainJson},
        {"not a whole block", std::string(kKey), "QUJD"},
        {"empty", std::string(kKey), ""},
        {"misplaced padding", std::string(kKey), "AnMe=28d+RiBVIM3QH4EWQ=="},
        {"wrong key", wrongKey, good},
        {"short key", "short", good},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(Cipher::DecryptRJ128(c.key, kIv, c.text, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(Cipher::EncryptRJ128(kKey, "too short", "x"));
}

TEST(Cipher, Base64MatchesStandardAlphabetAndPadding) {
    // The bytes FB FF split into the 6-bit values 62, 63 and 60, which covers the last two
    // characters of the alphabet, + and /.
    struct Case {
        std::string_view bytes, text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF", "+/8="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Cipher::ToBase64(c.bytes), c.text);
        EXPECT_EQ(Cipher::FromBase64(c.text), std::string(c.bytes));
    }
    EXPECT_EQ(Cipher::FromBase64("Zm9v\r\nZg=="), "foof");
    EXPECT_EQ(Cipher::FromBase64(" \tZm9v Zg==\n"), "foof");
    // These cover a cut-off group, padding in the wrong place or before the end, the URL variant's
    // - and a byte above 127, which is negative where char is signed and must not index a table
    // directly.
    for (const char* malformed :
         {"Zm9", "Zm=v", "Zm9v!A==", "Zm==Zg==", "====", "Zg===", "Zm9v----", "Zm9v-A==", "Zm9\x80"}) {
        SCOPED_TRACE(malformed);
        EXPECT_FALSE(Cipher::FromBase64(malformed));
    }
}

}  // namespace
}  // namespace vandoria
