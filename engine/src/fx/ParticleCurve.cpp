/*
 * Evaluates a piecewise linear curve whose keys must be in ascending time order, holding the end
 * values outside their range.
 */
#include "engine/fx/ParticleCurve.h"

#include <cstddef>

namespace engine {

float ParticleCurve::Evaluate(float t) const {
    if (keys.empty()) return multiplier;
    // Written as a negation so that a NaN time also gives the first value.
    if (!(t > keys.front().time)) return keys.front().value * multiplier;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
        return (a.value + (b.value - a.value) * f) * multiplier;
    }
    return keys.back().value * multiplier;
}

ParticleCurve ParticleCurve::Linear(float from, float to) { return ParticleCurve{{{0.0f, from}, {1.0f, to}}, 1.0f}; }

}  // namespace engine
