#pragma once
// A number over 0..1 (a particle's age as a share of its lifetime): keys in time order,
// linear between neighbours and held beyond the first and last, times `multiplier`.
// Without keys it is the multiplier alone.
#include <vector>

namespace engine {

struct ParticleCurve {
    struct Key {
        float time = 0.0f;
        float value = 1.0f;
    };
    std::vector<Key> keys;  // in time order
    float multiplier = 1.0f;

    float Evaluate(float t) const;
    // A straight line from `from` at 0 to `to` at 1.
    static ParticleCurve Linear(float from, float to);
};

}  // namespace engine
