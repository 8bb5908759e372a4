#pragma once
// Lays the finish screen's panels out on whatever screen it has, every time the canvas
// changes size: the congratulation header along the top and the stats panel along the bottom,
// each shrunk to the width (on a portrait screen the stats panel's two buttons stand one above
// the other, and the panel may grow half as big again, so a finger finds them on a small
// phone); the progress, language and passport panels in the band between
// them (side by side on a landscape screen, the progress above the other two on a portrait
// one), shrunk to fit it, so no two panels shown together overlap. A panel whose animator
// goes to "Minimized" is put away then (shown again later, it stays).
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class FinishPanelsLayout : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::RectTransform> header;
    engine::Ref<engine::Animator> progress;
    engine::Ref<engine::Animator> language;
    engine::Ref<engine::Animator> passport;
    engine::Ref<engine::Animator> stats;
    engine::Ref<engine::RectTransform> continueButton, exitButton;  // in the stats panel

    // Called after every update: arranges the panels when the canvas has a new size, and puts
    // away the minimized ones.
    void LateUpdate() override;
    // Arranges the panels for a canvas of `size` units.
    void Arrange(engine::Vector2 size);

private:
    engine::Vector2 arrangedFor_;
    bool minimized_[3] = {false, false, false};  // progress, language, passport
};

}  // namespace vandoria
