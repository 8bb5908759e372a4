/*
 * Turns a tween's progress from 0 to 1 into an eased value. Evaluate fixes the two ends and then
 * picks the formula, with helpers for the power, bounce and elastic families. Back and elastic
 * curves can leave the range 0 to 1 on the way.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.0f;

// Four parabolas that meet at 1, each shifted so that its lowest point lies in the middle of its
// bounce. As n is d squared, the first reaches 1 at t = 1 / 2.75. The second dips to 0.75 and is
// back at 0.25 + 0.75 = 1 when t = 2 / 2.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude a >= 1 and the phase shift s for a period p.
void ElasticShape(float& a, float p, float& s) {
    // The arcsine below needs 1 / a to be at most 1.
    if (a < 1.0f) a = 1.0f;
    // With a = 1 the shift is a quarter period, so a period of 0.3 gives 0.075.
    s = p / (2.0f * kPi) * std::asin(1.0f / a);
}

float InElastic(float t, float a, float p) {
    float s;
    ElasticShape(a, p, s);
    // Shifted so that the wave ends at t = 0, where the sine is -1 / a and the result is exactly 1
    // in theory.
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p));
}

float OutElastic(float t, float a, float p) {
    float s;
    ElasticShape(a, p, s);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
    float s;
    ElasticShape(a, p, s);
    // Maps progress to -1 to 1: the swing grows up to 0 and dies away after it. Both halves give
    // 0.5 at the middle, so they join without a jump.
    t = t * 2.0f - 1.0f;
    float wave = std::sin((t - s) * (2.0f * kPi) / p);
    if (t < 0.0f) return -0.5f * a * std::pow(2.0f, 10.0f * t) * wave;
    return 0.5f * a * std::pow(2.0f, -10.0f * t) * wave + 1.0f;
}

float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
// The factor 2^(n-1) brings the first half to 0.5 at the middle: for n = 2, 2 * 0.25 = 0.5. The
// second half is the first one mirrored.
float InOutPow(float t, int n) {
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}
}  // namespace

// Progress outside the range is held at the ends, and NaN gives 0 because it fails the first
// comparison. The formulas below can thus count on t lying strictly between 0 and 1, which keeps
// the square roots and the power of 1 - t defined.
float Easing::Evaluate(Ease ease, float t, const EaseShape& shape) {
    // Exact end points whatever the curve's arithmetic gives there.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = shape.overshoot;
    const float a = shape.amplitude, period = shape.period;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // Close to 0 this tends to 2^-10, about 0.001, and not to 0; the end checks above supply
        // the exact value.
        case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        // A period of 0 or less selects the default, which is longer for the curve with two
        // halves.
        case Ease::InElastic: return InElastic(t, a, period > 0.0f ? period : 0.3f);
        case Ease::OutElastic: return OutElastic(t, a, period > 0.0f ? period : 0.3f);
        case Ease::InOutElastic: return InOutElastic(t, a, period > 0.0f ? period : 0.45f);
        // Dips below 0 while (s + 1) * t is less than s: with s = 1 and t = 0.25 the value is
        // -0.03125.
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            float u = t * 2.0f;
            // Both branches give 0.5 at the middle, whatever the overshoot.
            if (u < 1.0f) return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
            u -= 2.0f;
            return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
        }
        // The out curve played backwards and turned upside down.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::Spring:
            // Both terms with 1 - t fade out towards the end, which leaves the plain t.
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                   (1.0f + 1.2f * (1.0f - t));
    }
    // A value that matches no case eases linearly.
    return t;
}

}  // namespace engine
