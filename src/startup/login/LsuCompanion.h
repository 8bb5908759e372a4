#pragma once
// The large companion beside the forms (its expressions and voice) and the small one in the
// corner of the entry view.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "companion/CompanionBehavior.h"
#include "companion/expressions/CompanionLoginExpressions.h"

namespace vandoria {

class LsuCompanion : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> companion;  // the large companion
    engine::Ref<engine::GameObject> companionCorner;
    engine::Ref<CompanionLoginExpressions> companionExpressions;
    engine::Ref<CompanionBehavior> companionBehavior;
    engine::Vector3 originalPosCompanion;
    // The last expression asked for ("idle", "celebrate"...).
    std::string lastExpression;

    // Remembers the large companion's place.
    void Init();
    // Fires one of the login triggers by name; an unknown name is logged.
    void Expression(const std::string& trigger);
    void ShowCompanion(bool show);
    void ShowCorner(bool show);
    // The large companion back at its place, facing the parent.
    void DisplayCompanionLogin();
    void Silence();

    // Sign-up moves of the large companion.
    void MoveCompanionUp();
    void MoveCompanionOriginalPos();
    void MoveCenterCompanionPos();
    // Waits the clip, then hides its eyes.
    engine::Routine RunHiddingAnimation();
    // The transformation back to the companion's own look.
    engine::Routine RunSetNormalCompanion();
    // The welcome of the sign-up, then view 1.
    engine::Routine RunEnterCompanionSignUp();
    // View 8: the invitation to start, the logo, then the houses menu.
    void SetUILestStartCompanion();
    engine::Routine RunBeginLestStart();
    engine::Routine RunLestStart();
    engine::Routine DisplayLogoAndGoToMenu();
};

}  // namespace vandoria
