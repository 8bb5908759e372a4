/*
 * Parses text under limits and reads members without throwing on a wrong shape. The accessors take
 * any node, check that it is an object and then check the member's type, so missing and mistyped
 * members look alike to the caller.
 */
#include "tools/backend/JsonInput.h"

namespace backendserver {

std::optional<nlohmann::ordered_json> ParseInput(const std::string& text) {
    if (text.size() > MAX_BODY_BYTES) return std::nullopt;
    bool tooDeep = false;
    auto tree = nlohmann::ordered_json::parse(
        text,
        [&tooDeep](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
            // Returning false only discards that part of the tree, so without the flag a trimmed
            // tree would pass as the whole. Depth counts from 0 at the outermost value.
            if (depth > MAX_JSON_DEPTH) tooDeep = true;
            return !tooDeep;
        },
        false);
    // With exceptions turned off by the last argument above, a syntax error arrives as a discarded
    // value.
    if (tooDeep || tree.is_discarded()) return std::nullopt;
    return tree;
}

std::string Text(const nlohmann::ordered_json& node, const char* key, const std::string& fallback) {
    if (!node.is_object()) return fallback;
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : fallback;
}

long long Number(const nlohmann::ordered_json& node, const char* key, long long fallback) {
    if (!node.is_object()) return fallback;
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (it->is_number_integer()) return it->get<long long>();
    if (it->is_number_float()) {
        const double d = it->get<double>();
        // The bounds lie just inside the 64-bit range, where the cast is defined. 12.9 gives 12,
        // and 1e19 gives the fallback.
        if (d > -9.2e18 && d < 9.2e18) return static_cast<long long>(d);
    }
    return fallback;
}

double Real(const nlohmann::ordered_json& node, const char* key, double fallback) {
    if (!node.is_object()) return fallback;
    auto it = node.find(key);
    return it != node.end() && it->is_number() ? it->get<double>() : fallback;
}

bool Flag(const nlohmann::ordered_json& node, const char* key, bool fallback) {
    if (!node.is_object()) return fallback;
    auto it = node.find(key);
    return it != node.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// The pointer leads into `node` and holds only while that is alive and unchanged.
const nlohmann::ordered_json* Object(const nlohmann::ordered_json& node, const char* key) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(key);
    return it != node.end() && it->is_object() ? &*it : nullptr;
}

const nlohmann::ordered_json* Array(const nlohmann::ordered_json& node, const char* key) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(key);
    return it != node.end() && it->is_array() ? &*it : nullptr;
}

}  // namespace backendserver

#include <charconv>

namespace backendserver {

std::optional<long long> IdOf(const std::string& text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12a" yields 12 but stops early, and a number past 64 bits sets `ec`.
    // Empty text and a leading "+" or space are refused as well.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace backendserver
