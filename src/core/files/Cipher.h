#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vandoria {

// AES-256-CBC with PKCS7 padding over UTF-8 text, carried as Base64 text (no line breaks).
// The key is 32 bytes and the initialisation vector 16 bytes, each taken as the UTF-8 bytes of
// its string. Every failure comes back as an empty optional, with the reason in `error` when
// given; nothing is thrown.
class Cipher {
public:
    // Built-in values used unless the settings name others (see CipherSettings). Files written
    // with one pair can only be read with the same pair.
    static constexpr std::string_view DEFAULT_NETWORKHASH = "Vn4#qLz8!Tw2@Rk6$Hs9%Mb3^Xd7&Pc5";
    static constexpr std::string_view DEFAULT_IV_128 = "j3F!w8Qz#5Lm@2Rt";

    static constexpr size_t KEY_BYTES = 32;
    static constexpr size_t IV_BYTES = 16;

    static std::optional<std::string> EncryptRJ128(std::string_view key, std::string_view iv, std::string_view text,
                                                   std::string* error = nullptr);
    // Fails on text that is not Base64, whose length is not a whole number of blocks, or whose
    // padding is wrong (which is what a wrong key or a damaged file gives).
    static std::optional<std::string> DecryptRJ128(std::string_view key, std::string_view iv, std::string_view text,
                                                   std::string* error = nullptr);

    // Standard Base64 with "=" padding and no line breaks.
    static std::string ToBase64(std::string_view bytes);
    // Strict decoding; blanks and line breaks between groups are skipped.
    static std::optional<std::string> FromBase64(std::string_view text);
};

}  // namespace vandoria
