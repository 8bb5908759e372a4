#include "core/files/Cipher.h"

#include <memory>

#include <openssl/evp.h>

namespace vandoria {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void SetError(std::string* error, const char* message) {
    if (error) *error = message;
}

std::optional<std::string> Run(bool encrypt, std::string_view key, std::string_view iv, std::string_view input,
                               std::string* error) {
    if (key.size() != Cipher::KEY_BYTES) {
        SetError(error, "Specified key is not a valid size for this algorithm.");
        return std::nullopt;
    }
    if (iv.size() != Cipher::IV_BYTES) {
        SetError(error, "Specified initialization vector (IV) does not match the block size for this algorithm.");
        return std::nullopt;
    }
    CtxPtr ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) {
        SetError(error, "Cipher context could not be created.");
        return std::nullopt;
    }
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) {
        SetError(error, "Cipher could not be initialised.");
        return std::nullopt;
    }
    std::string out(input.size() + Cipher::IV_BYTES, '\0');
    int written = 0;
    int last = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1) {
        SetError(error, encrypt ? "Encryption failed." : "Padding is invalid and cannot be removed.");
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(written + last));
    return out;
}

}  // namespace

std::string Cipher::ToBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    auto byte = [&](size_t n) { return static_cast<unsigned char>(bytes[n]); };
    for (; i + 3 <= bytes.size(); i += 3) {
        unsigned v = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        unsigned v = byte(i) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        unsigned v = (byte(i) << 16) | (byte(i + 1) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> Cipher::FromBase64(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (unsigned char c : text) {
        if (!IsBlank(c)) symbols += static_cast<char>(c);
    }
    if (symbols.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!symbols.empty() && symbols.back() == '=') ++padding;
    if (symbols.size() >= 2 && symbols[symbols.size() - 2] == '=') ++padding;
    std::string out;
    out.reserve(symbols.size() / 4 * 3);
    for (size_t i = 0; i < symbols.size(); i += 4) {
        bool lastGroup = i + 4 == symbols.size();
        unsigned v = 0;
        for (size_t j = 0; j < 4; ++j) {
            unsigned char c = static_cast<unsigned char>(symbols[i + j]);
            int value;
            if (c == '=') {
                // Padding only at the end of the last group.
                if (!lastGroup || j < 4 - padding) return std::nullopt;
                value = 0;
            } else {
                value = Base64Value(c);
                if (value < 0) return std::nullopt;
            }
            v = (v << 6) | static_cast<unsigned>(value);
        }
        out += static_cast<char>((v >> 16) & 0xFF);
        if (!lastGroup || padding < 2) out += static_cast<char>((v >> 8) & 0xFF);
        if (!lastGroup || padding < 1) out += static_cast<char>(v & 0xFF);
    }
    return out;
}

std::optional<std::string> Cipher::EncryptRJ128(std::string_view key, std::string_view iv, std::string_view text,
                                                std::string* error) {
    auto bytes = Run(true, key, iv, text, error);
    if (!bytes) return std::nullopt;
    return ToBase64(*bytes);
}

std::optional<std::string> Cipher::DecryptRJ128(std::string_view key, std::string_view iv, std::string_view text,
                                                std::string* error) {
    auto bytes = FromBase64(text);
    if (!bytes) {
        SetError(error, "The input is not a valid Base-64 string.");
        return std::nullopt;
    }
    if (bytes->empty() || bytes->size() % IV_BYTES != 0) {
        SetError(error, "The input data is not a complete block.");
        return std::nullopt;
    }
    return Run(false, key, iv, *bytes, error);
}

}  // namespace vandoria
