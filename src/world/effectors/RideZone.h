#pragma once
// What every ride, effector and prop tile shares: finding the companion, the zone test, the
// analytics report and the world hints switch. Free functions; the tiles have no base class.
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class CompanionWorldCore;

namespace RideZone {

inline constexpr const char* COMPANION_TAG = "COMPANION";
// The cadence of the tiles that keep zone tests out of every frame.
inline constexpr float TICK = 0.1f;

// The World scene's companion, or null.
CompanionWorldCore* Companion();
// True when any collider overlapping the sphere carries the companion's tag.
bool CompanionIn(const engine::Vector3& center, float radius);
// One analytics event: category "child", action "tile_used", the label.
void Report(const std::string& label);
// World hints shown (true) or switched off; nothing without a hint system.
void Hints(bool on);
// Every hint marker hidden; whether hints are shown stays as it is.
void HideHints();
// Whether world hints are shown now (true without a hint system).
bool HintsShown();
// Sends a named message; a null target or a missing receiver is no error.
void Send(engine::GameObject* target, const std::string& message);

// The companion's parts, each null when the companion or the part is missing.
void Walk(const engine::Vector3& point, engine::GameObject* receiver);
void AgentOff();
void AgentOn();
// Whether the companion's walking is on.
bool Walking();
void Animate(const std::string& name, bool clearStates = false);
void PlayAudio(const std::string& name);
// The companion's tweens: an arc, a straight move, a levitation.
void Arc(const engine::Vector3& target, float speed, engine::GameObject* receiver);
void MoveTo(const engine::Vector3& target, const std::string& animation, engine::GameObject* receiver,
            bool enableAgentOnComplete = false);
void LevitateTo(const engine::Vector3& target);
void Seat(engine::Transform* parent, const engine::Vector3& localPosition, const engine::Quaternion& localRotation);
void Release();

}  // namespace RideZone
}  // namespace vandoria
