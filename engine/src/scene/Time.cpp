/*
 * Reads the current player's clock afresh on each call and keeps no state of its own. During a
 * fixed step, deltaTime and time give the fixed-step values instead of the frame's, so the same
 * script code works in both kinds of update.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Player.h"

namespace engine {

namespace {
const Player::Clock& C() { return Player::Current().clock(); }
}  // namespace

float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::timeScale() { return C().timeScale; }
// A negative scale is stored as 0, so -0.5 stops scaled time instead of running it backwards.
void Time::SetTimeScale(float scale) { Player::Current().clock().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return C().frameCount; }
float Time::maximumDeltaTime() { return C().maximumDeltaTime; }
double Time::timeAsDouble() { return C().time; }
double Time::realtimeAsDouble() { return C().realtime; }

}  // namespace engine
