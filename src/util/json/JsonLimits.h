#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vandoria {

// Bounds on data read from outside (replies, files, bundles), checked before a tree is built:
// readers and writers of trees recurse once per level, and objects with many members cost
// quadratic time in an ordered tree. Check* return nothing when the input is within the
// bounds, else the reason ("nested deeper than 128 levels", "not JSON"...). Never throw.
struct JsonLimits {
    static constexpr size_t MAX_DEPTH = 128;
    static constexpr size_t MAX_MEMBERS = 10000;  // members of one object
    // Members of every object of one input, summed: many objects just under MAX_MEMBERS
    // would otherwise cost minutes to build.
    static constexpr size_t MAX_TOTAL_MEMBERS = 200000;
    static constexpr size_t MAX_BYTES = 64u << 20;  // of the whole input

    size_t maxDepth = MAX_DEPTH;
    size_t maxMembers = MAX_MEMBERS;
    size_t maxTotalMembers = MAX_TOTAL_MEMBERS;
    size_t maxBytes = MAX_BYTES;

    // JSON text, within the default bounds or `limits`.
    static std::optional<std::string> CheckText(std::string_view text);
    static std::optional<std::string> CheckText(std::string_view text, const JsonLimits& limits);
    // CBOR bytes (RFC 8949).
    static std::optional<std::string> CheckCbor(std::string_view bytes);
    static std::optional<std::string> CheckCbor(std::string_view bytes, const JsonLimits& limits);
};

}  // namespace vandoria
