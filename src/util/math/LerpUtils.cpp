/*
 * Picks an easing formula by type and evaluates it on the given progress. Each curve maps 0 to 0
 * and 1 to 1, up to rounding.
 */
#include "util/math/LerpUtils.h"

#include <cmath>

namespace vandoria {

namespace {
constexpr float PI = 3.1415927f;
}

float LerpUtils::Lerp(float t, LERP_TYPE lerpType) {
    switch (lerpType) {
        case LERP_TYPE::EASE_IN: return EaseIn(t);
        case LERP_TYPE::EASE_OUT: return EaseOut(t);
        case LERP_TYPE::EXPONENTIAL: return Exponential(t);
        case LERP_TYPE::SMOOTHSTEP: return Smoothstep(t);
        case LERP_TYPE::SMOOTHERSEP: return Smootherstep(t);
        default: return t;
    }
}

// Slow at the start: 0.5 gives about 0.29, where EaseOut gives about 0.71.
float LerpUtils::EaseIn(float t) { return 1.0f - std::cos(t * PI * 0.5f); }

float LerpUtils::EaseOut(float t) { return std::sin(t * PI * 0.5f); }

float LerpUtils::Exponential(float t) { return t * t; }

float LerpUtils::Smoothstep(float t) { return t * t * (3.0f - 2.0f * t); }

// Flatter at both ends than Smoothstep: 0.25 gives about 0.104 against 0.156.
float LerpUtils::Smootherstep(float t) { return t * t * t * ((6.0f * t - 15.0f) * t + 10.0f); }

}  // namespace vandoria
