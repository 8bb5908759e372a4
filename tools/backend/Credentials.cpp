/*
 * Turns passwords into salted PBKDF2 records and checks them, and makes tokens and their digests.
 * HashPassword draws a salt, derives the hash and writes both as hexadecimal beside the iteration
 * count; CheckPassword decodes such a record and derives again with the record's own salt and
 * count. The functions share no state. A failing OpenSSL call throws, while a malformed record
 * only makes the check false.
 */
#include "tools/backend/Credentials.h"

#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace backendserver {

namespace {

// Written into each record, so a new value affects new hashes only and older ones are still
// checked with their own count.
constexpr int ITERATIONS = 60000;
// CheckPassword refuses a stored hash of another length, so changing this makes existing records
// fail.
constexpr int HASH_BYTES = 32;
constexpr int SALT_BYTES = 16;
// A stored iteration count above this is damaged data, not a hash to spend minutes on.
constexpr int MAX_ITERATIONS = 10'000'000;

std::string Hex(const unsigned char* bytes, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// Accepts just what Hex writes, lower-case digits in pairs: "4f" gives 4 * 16 + 15 = 79, while
// "4F" and "4f0" are refused. On false, `out` may hold the bytes decoded so far.
bool FromHex(const std::string& text, std::vector<unsigned char>& out) {
    if (text.size() % 2) return false;
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = value(text[i]), lo = value(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return true;
}

std::vector<unsigned char> RandomBytes(int n) {
    std::vector<unsigned char> bytes(n);
    if (RAND_bytes(bytes.data(), n) != 1) throw std::runtime_error("no random bytes");
    return bytes;
}

std::vector<unsigned char> Derive(const std::string& password, const std::vector<unsigned char>& salt, int iterations) {
    std::vector<unsigned char> out(HASH_BYTES);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), HASH_BYTES, out.data()) != 1)
        throw std::runtime_error("password hash failed");
    return out;
}

}  // namespace

nlohmann::json Credentials::HashPassword(const std::string& password) {
    auto salt = RandomBytes(SALT_BYTES);
    auto hash = Derive(password, salt, ITERATIONS);
    return {
        {"salt", Hex(salt.data(), salt.size())}, {"iterations", ITERATIONS}, {"hash", Hex(hash.data(), hash.size())}};
}

bool Credentials::CheckPassword(const nlohmann::json& stored, const std::string& password) {
    if (!stored.is_object()) return false;
    auto salt = stored.find("salt");
    auto iterations = stored.find("iterations");
    auto hash = stored.find("hash");
    if (salt == stored.end() || !salt->is_string() || iterations == stored.end() || !iterations->is_number_integer() ||
        hash == stored.end() || !hash->is_string())
        return false;
    std::vector<unsigned char> saltBytes, expected;
    const auto rounds = iterations->get<long long>();
    // The range is tested on the 64-bit value, before the cast to int below could cut it, and the
    // length before CRYPTO_memcmp reads HASH_BYTES from both buffers.
    if (!FromHex(salt->get<std::string>(), saltBytes) || !FromHex(hash->get<std::string>(), expected) ||
        expected.size() != HASH_BYTES || rounds < 1 || rounds > MAX_ITERATIONS)
        return false;
    auto actual = Derive(password, saltBytes, static_cast<int>(rounds));
    return CRYPTO_memcmp(actual.data(), expected.data(), HASH_BYTES) == 0;
}

std::string Credentials::NewToken() {
    auto bytes = RandomBytes(32);
    return Hex(bytes.data(), bytes.size());
}

// No salt goes in, so equal texts give equal digests and a token can be found again by its digest.
std::string Credentials::Digest(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(text.data(), text.size(), out, &n, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("digest failed");
    return Hex(out, n);
}

}  // namespace backendserver
