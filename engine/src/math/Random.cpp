/*
 * Draws random numbers, points and rotations from one shared Mersenne Twister, created with
 * DEFAULT_SEED on first use, so InitState with the same seed restarts the same sequence for the
 * same calls.
 */
#include "engine/math/Random.h"

namespace engine {

std::mt19937& Random::generator() {
    static std::mt19937 gen(DEFAULT_SEED);
    return gen;
}

void Random::InitState(uint32_t seed) { generator().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, so max - 1 keeps max out: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(generator());
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Draw on a closed interval: 2^24 steps of a float mantissa.
    uint32_t bits = generator()() >> 8;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        // A point almost at the centre has no dependable direction to normalize, so another is
        // drawn.
        if (p.sqrMagnitude() > 1e-6f) return p.normalized();
    }
}

Quaternion Random::rotation() {
    return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

}  // namespace engine
