/*
 * Holds the shared beginning and end of a ride along points. Carry switches walking off and starts
 * the tween, and only Finish switches walking back on, so each ride needs a Finish once its
 * seconds are over.
 */
#include "world/effectors/PathRide.h"

#include "engine/tween/Tween.h"

#include "companion/world/CompanionWorldCore.h"
#include "world/effectors/RideZone.h"

namespace vandoria::PathRide {

std::vector<engine::Ref<engine::Transform>> Points(const engine::Ref<engine::Transform>& container) {
    std::vector<engine::Ref<engine::Transform>> out;
    if (!container) return out;
    for (int i = 0; i < container->childCount(); ++i) out.emplace_back(container->GetChild(i));
    return out;
}

void Carry(const std::vector<engine::Ref<engine::Transform>>& points, float seconds) {
    CompanionWorldCore* c = RideZone::Companion();
    if (!c) return;
    RideZone::HideHints();
    RideZone::AgentOff();
    RideZone::PlayAudio("effect_weee");
    std::vector<engine::Vector3> way;
    // Empty refs are skipped, and positions are read once here, so moving a point later does not
    // bend a ride under way.
    for (const auto& p : points)
        if (p) way.push_back(p->position());
    engine::Tween::Path(c->transform(), way, seconds)->SetLookAhead(0.01f)->SetYawOnly()->SetEase(engine::Ease::Linear);
}

void Finish() {
    if (CompanionWorldCore* c = RideZone::Companion()) c->transform()->SetRotation(engine::Quaternion::identity());
    RideZone::AgentOn();
}

}  // namespace vandoria::PathRide
