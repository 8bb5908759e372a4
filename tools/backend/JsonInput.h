#pragma once
// Reading JSON that comes from outside: bounded in size and depth, never throwing.
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace backendserver {

inline constexpr std::size_t MAX_BODY_BYTES = 1 << 20;
inline constexpr int MAX_JSON_DEPTH = 32;

// The parsed text, or nothing when it is too large, too deep or not JSON.
std::optional<nlohmann::ordered_json> ParseInput(const std::string& text);

// Typed members of an object, with the fallback when absent or of another type.
std::string Text(const nlohmann::ordered_json& node, const char* key, const std::string& fallback = "");
long long Number(const nlohmann::ordered_json& node, const char* key, long long fallback = 0);
double Real(const nlohmann::ordered_json& node, const char* key, double fallback = 0);
bool Flag(const nlohmann::ordered_json& node, const char* key, bool fallback = false);
// The member when it is an object (or array), else null.
const nlohmann::ordered_json* Object(const nlohmann::ordered_json& node, const char* key);
const nlohmann::ordered_json* Array(const nlohmann::ordered_json& node, const char* key);

}  // namespace backendserver

namespace backendserver {

// A decimal id taken from a path, or nothing when it does not fit a 64-bit integer.
std::optional<long long> IdOf(const std::string& text);

}  // namespace backendserver
