#include "startup/login/LsuCompanion.h"

#include "engine/core/Debug.h"
#include "engine/scene/Transform.h"

namespace vandoria {

void LsuCompanion::Init() {
    if (companion) originalPosCompanion = companion->transform()->localPosition;
}

void LsuCompanion::Expression(const std::string& trigger) {
    lastExpression = trigger;
    CompanionLoginExpressions* e = companionExpressions.get();
    if (!e) return;
    if (trigger == "idle")
        e->SetIdleAnimation();
    else if (trigger == "hiding_eyes")
        e->SetHidingEyesAnimation();
    else if (trigger == "standing_right_foot")
        e->SetStandingRightFootAnimation();
    else if (trigger == "standing_left_foot")
        e->SetStandingLeftFootAnimation();
    else if (trigger == "celebrate")
        e->SetCelebrateAnimation();
    else if (trigger == "hello")
        e->SetHelloAnimation();
    else if (trigger == "surprised")
        e->SetSurprisedAnimation();
    else if (trigger == "transformation")
        e->SetTransformationAnimation();
    else
        engine::Debug::LogWarning("<login><companion> unknown expression " + trigger);
}

void LsuCompanion::ShowCompanion(bool show) {
    if (companion) companion->SetActive(show);
}

void LsuCompanion::ShowCorner(bool show) {
    if (companionCorner) companionCorner->SetActive(show);
}

void LsuCompanion::DisplayCompanionLogin() {
    if (!companion) return;
    engine::Transform* t = companion->transform();
    t->localPosition = originalPosCompanion;
    const engine::Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({0.0f, -180.0f, e.z});
}

void LsuCompanion::Silence() {
    if (companionBehavior) companionBehavior->Silence();
}

}  // namespace vandoria
