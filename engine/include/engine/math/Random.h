#pragma once
#include <cstdint>
#include <random>

#include "engine/math/Math.h"

namespace engine {

// The one shared, seedable generator.
class Random {
public:
    // The seed of a fresh generator; every new player starts the generator from it.
    static constexpr uint32_t DEFAULT_SEED = 5489u;
    static void InitState(uint32_t seed);
    // An integer in [min, max): max is excluded; returns min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max]: both ends included.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    // The generator itself, for std algorithms that take one.
    static std::mt19937& generator();
};

}  // namespace engine
