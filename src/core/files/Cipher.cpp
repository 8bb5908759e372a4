/*
 * Enciphers and deciphers text with OpenSSL and converts the binary result to and from Base64.
 * EncryptRJ128 runs the cipher and then encodes; DecryptRJ128 decodes, checks the block length and
 * then runs the cipher the other way. Both directions share Run, which checks the key and vector
 * sizes and owns the OpenSSL context for the length of one call. No state is kept between calls.
 */
#include "core/files/Cipher.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <openssl/evp.h>

namespace vandoria {

namespace {

constexpr char kBlanks[] = {' ', '\t', '\r', '\n'};

// Lets FromBase64 decode text without blanks in place, with no stripped copy.
bool HasBlank(std::string_view text) {
    for (char b : kBlanks)
        if (std::memchr(text.data(), b, text.size())) return true;
    return false;
}

using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Callers that do not want the reason pass null.
void SetError(std::string* error, const char* message) {
    if (error) *error = message;
}

// Does both directions; `encrypt` picks one. The sizes are checked first because OpenSSL gets bare
// pointers and reads 32 and 16 bytes from them whatever the views hold.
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
    // Room for one block more than the input: padding adds 1 to 16 bytes, so 16 bytes of text
    // become 32.
    std::string out(input.size() + Cipher::IV_BYTES, '\0');
    int written = 0;
    int last = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    // Update handles the whole blocks and Final the rest, written right behind them at o +
    // written. When enciphering, Final adds the padding; when deciphering, it checks and drops it,
    // which is where a wrong key usually shows.
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1) {
        SetError(error, encrypt ? "Encryption failed." : "Padding is invalid and cannot be removed.");
        return std::nullopt;
    }
    // Cuts the buffer to what was produced: 16 enciphered bytes holding 5 bytes of text leave 5.
    out.resize(static_cast<size_t>(written + last));
    return out;
}

}  // namespace

std::string Cipher::ToBase64(std::string_view bytes) {
    // Each 3 bytes, or part of them, take 4 symbols: 4 bytes give (4 + 2) / 3 * 4 + 1 = 9, which
    // is 8 symbols and the terminator.
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');  // EVP_EncodeBlock writes a terminator
    int written = 0;
    // Bounded blocks keep the int lengths of the OpenSSL call in range; 3-byte multiples
    // leave no padding between them.
    constexpr size_t kBlock = size_t{3} << 28;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    for (size_t at = 0; at < bytes.size(); at += kBlock) {
        size_t n = std::min(kBlock, bytes.size() - at);
        written += EVP_EncodeBlock(o + written, reinterpret_cast<const unsigned char*>(bytes.data() + at),
                                   static_cast<int>(n));
    }
    // Drops the terminator, which EVP_EncodeBlock does not count in its result.
    out.resize(static_cast<size_t>(written));
    return out;
}

std::optional<std::string> Cipher::FromBase64(std::string_view text) {
    std::string stripped;
    if (HasBlank(text)) {
        stripped.reserve(text.size());
        for (char c : text)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') stripped += c;
        // The view now points into `stripped`, which therefore has to live until the end of the
        // method.
        text = stripped;
    }
    if (text.size() % 4 != 0) return std::nullopt;
    // OpenSSL reads "=" anywhere as zero bits: allow it only as the last one or two symbols.
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    if (std::memchr(text.data(), '=', text.size() - padding)) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    size_t written = 0;
    // A multiple of 4 keeps the symbol groups whole across blocks, and 4 << 28 still fits an int.
    constexpr size_t kBlock = size_t{4} << 28;
    for (size_t at = 0; at < text.size(); at += kBlock) {
        size_t n = std::min(kBlock, text.size() - at);
        int got =
            EVP_DecodeBlock(o + written, reinterpret_cast<const unsigned char*>(text.data() + at), static_cast<int>(n));
        if (got < 0 || static_cast<size_t>(got) != n / 4 * 3) return std::nullopt;  // a symbol outside the alphabet
        written += static_cast<size_t>(got);
    }
    // OpenSSL counts 3 bytes for each group, padded or not, so the padding is taken off here:
    // "QUI=" decodes to 3 bytes, of which the 2 of "AB" stay.
    out.resize(written - padding);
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
    // Padding makes even an empty text one full block of 16 bytes, so zero bytes cannot come from
    // EncryptRJ128.
    if (bytes->empty() || bytes->size() % IV_BYTES != 0) {
        SetError(error, "The input data is not a complete block.");
        return std::nullopt;
    }
    return Run(false, key, iv, *bytes, error);
}

}  // namespace vandoria
