#pragma once
// Content hashes for asset bundles: the 128-bit version hash and the file checksum.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit hash, written as 32 hex digits (the bytes in order, lower case).
// The all-zero hash is "no hash": `isValid` is false.
class Hash128 {
public:
    constexpr Hash128() = default;
    explicit constexpr Hash128(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    // Exactly 32 hex digits, either case; anything else gives the zero hash.
    static Hash128 Parse(std::string_view text);
    static bool TryParse(std::string_view text, Hash128& out);
    // The first 128 bits of the SHA-256 of the data.
    static Hash128 Compute(std::span<const std::uint8_t> data);
    static Hash128 Compute(std::string_view data);

    std::string ToString() const;
    bool isValid() const;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    bool operator==(const Hash128&) const = default;
    auto operator<=>(const Hash128&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

// CRC-32 (the zip/PNG polynomial) of the data.
std::uint32_t Crc32(std::span<const std::uint8_t> data);
std::uint32_t Crc32(std::string_view data);

}  // namespace engine
