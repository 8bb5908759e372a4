#pragma once

namespace vandoria {

// Easing curves. The spelling of SMOOTHERSEP is part of the API.
enum class LERP_TYPE : int {
    LINEAR = 0,
    EASE_IN = 1,
    EASE_OUT = 2,
    EXPONENTIAL = 3,
    SMOOTHSTEP = 4,
    SMOOTHERSEP = 5,
};

// Maps a linear progress through an easing curve, in single precision.
// Progress is never clamped: values outside [0, 1] go through the formula as they are.
class LerpUtils {
public:
    // The curve of `lerpType`; any value other than 1..5 returns t unchanged.
    static float Lerp(float t, LERP_TYPE lerpType);

    // 1 - cos(t*pi/2)
    static float EaseIn(float t);
    // sin(t*pi/2)
    static float EaseOut(float t);
    // t*t
    static float Exponential(float t);
    // t*t*(3 - 2t)
    static float Smoothstep(float t);
    // t*t*t*((6t - 15)*t + 10)
    static float Smootherstep(float t);
};

}  // namespace vandoria
