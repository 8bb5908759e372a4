#pragma once
#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace vandoria {

// Fields of a template's JSON data read defensively: a missing, mistyped or non-finite value
// gives the fallback, a number outside its range is clamped.
struct JsonFields {
    static float Number(const nlohmann::json& d, const char* key, float fallback, float lo, float hi);
    // Any finite float.
    static float Number(const nlohmann::json& d, const char* key, float fallback);
    // An array of 3 or 4 numbers, each clamped to 0..1 (alpha 1 when absent).
    static engine::Color Colour(const nlohmann::json& d, const char* key, engine::Color fallback);
};

}  // namespace vandoria
