#pragma once
#include <cstdint>

namespace engine {

// The player's clock (reads the current Player).
class Time {
public:
    static float deltaTime();  // scaled; fixedDeltaTime inside a fixed step
    static float unscaledDeltaTime();
    static float time();  // scaled seconds since start
    static float unscaledTime();
    static float realtimeSinceStartup();  // real seconds (the manual clock in tests)
    static float fixedDeltaTime();
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static float maximumDeltaTime();
    // Scaled seconds since the active scene was loaded (since start before any load).
    static float timeSinceLevelLoad();
    // Double-precision readings for code that compares long spans.
    static double timeAsDouble();
    static double realtimeAsDouble();
};

}  // namespace engine
