#pragma once

namespace engine {

// The standard easing curves. Each maps 0 to 0 and 1 to 1; Back and Elastic overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // A spring: overshoots past 1 and settles back, damped (the classic "spring" curve).
    Spring,
};

// Shape of the curves that take one: the Back overshoot, the Elastic amplitude (below 1
// counts as 1) and period (0: the curve's own, 0.3 or 0.45 for InOut).
struct EaseShape {
    float overshoot = 1.70158f;
    float amplitude = 1.0f;
    float period = 0.0f;
};

struct Easing {
    // Eased value of t in [0, 1] (clamped, so 0 gives 0 and 1 gives 1 exactly).
    static float Evaluate(Ease ease, float t, const EaseShape& shape = {});
};

}  // namespace engine
