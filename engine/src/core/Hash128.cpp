/*
 * Holds the text and byte conversions of a 128-bit hash, the computation of one from data, and a
 * separate CRC-32. The hash is the first 16 bytes of a SHA-256 digest, and all zero bytes stand
 * for "no hash".
 */
#include "engine/core/Hash128.h"

#include <zlib.h>

#include <openssl/evp.h>

#include "engine/core/Ascii.h"

namespace engine {

// Needs exactly 32 hex digits, high digit first: "1f" becomes 1 * 16 + 15 = 31. On failure out is
// left unchanged.
bool Hash128::TryParse(std::string_view text, Hash128& out) {
    if (text.size() != 32) return false;
    std::array<std::uint8_t, 16> bytes{};
    for (size_t i = 0; i < 16; ++i) {
        int hi = Ascii::HexValue(text[2 * i]), lo = Ascii::HexValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = Hash128(bytes);
    return true;
}

Hash128 Hash128::Parse(std::string_view text) {
    Hash128 h;
    if (!TryParse(text, h)) return Hash128();
    return h;
}

Hash128 Hash128::Compute(std::span<const std::uint8_t> data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    std::array<std::uint8_t, 16> bytes{};
    // If the digest fails, bytes stays zero and the result reports itself as not valid.
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) == 1 && length >= 16) {
        for (size_t i = 0; i < 16; ++i) bytes[i] = digest[i];
    }
    return Hash128(bytes);
}

Hash128 Hash128::Compute(std::string_view data) {
    return Compute({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
}

std::string Hash128::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string s;
    s.reserve(32);
    for (auto b : bytes_) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

bool Hash128::isValid() const {
    for (auto b : bytes_)
        if (b != 0) return true;
    return false;
}

std::uint32_t Crc32(std::span<const std::uint8_t> data) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt: feed large buffers in pieces.
    const std::uint8_t* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        // A buffer of 2.5 GiB is fed as 1, 1 and 0.5 GiB, with crc carrying the running value
        // between calls. Empty data skips the loop and gives 0.
        uInt n = left > (1u << 30) ? (1u << 30) : static_cast<uInt>(left);
        crc = crc32(crc, p, n);
        p += n;
        left -= n;
    }
    return static_cast<std::uint32_t>(crc);
}

std::uint32_t Crc32(std::string_view data) {
    return Crc32({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
}

}  // namespace engine
