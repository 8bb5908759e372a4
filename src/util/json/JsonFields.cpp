/*
 * Reads single fields from a JSON object, checking shape and type before each conversion so that
 * bad data ends in the fallback and not in an exception.
 */
#include "util/json/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vandoria {

using nlohmann::json;

// Needs lo <= hi, as std::clamp does. With a range of 0 to 10, a value of 12 gives 10, while the
// text "12" gives the fallback, which is itself returned unclamped.
float JsonFields::Number(const json& d, const char* key, float fallback, float lo, float hi) {
    if (!d.is_object()) return fallback;
    auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    const float f = it->get<float>();
    return std::isfinite(f) ? std::clamp(f, lo, hi) : fallback;
}

float JsonFields::Number(const json& d, const char* key, float fallback) {
    return Number(d, key, fallback, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

// One bad component rejects the whole colour: [1, 0.5, 2] gives (1, 0.5, 1, 1), but [1, 0.5, "x"]
// gives the fallback.
engine::Color JsonFields::Colour(const json& d, const char* key, engine::Color fallback) {
    if (!d.is_object()) return fallback;
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || (it->size() != 3 && it->size() != 4)) return fallback;
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number()) return fallback;
        const float f = (*it)[i].get<float>();
        if (!std::isfinite(f)) return fallback;
        c[i] = std::clamp(f, 0.0f, 1.0f);
    }
    return engine::Color(c[0], c[1], c[2], c[3]);
}

}  // namespace vandoria
