#pragma once
// The message bar at the top of an activity: a text while the companion says the matching
// clip, or an animated checkmark in its place; the bar's width moves between two anchor
// spans in 0.5 s, and it shows and hides by scale.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "ui/effects/AnimateScaleUpDown.h"

namespace vandoria {

class CompanionVoice;

class BarMessageCompanion : public engine::Behaviour {
public:
    static constexpr float ANIM_MILLISECONDS = 500.0f;
    static constexpr float CONTAINER_MIN_X_SIZE_FOR_TEXT = 0.2f;
    static constexpr float CONTAINER_MAX_X_SIZE_FOR_TEXT = 0.8f;
    static constexpr float CONTAINER_MIN_X_SIZE_FOR_CHECKMARK = 0.375f;
    static constexpr float CONTAINER_MAX_X_SIZE_FOR_CHECKMARK = 0.625f;

    engine::Ref<engine::RectTransform> rectTransform;  // its horizontal anchors set the width
    engine::Ref<AnimateScaleUpDown> scaleAnimations;
    engine::Ref<engine::Text> messageText;
    engine::Ref<AnimateScaleUpDown> checkmark;
    engine::Ref<engine::Component> companionBehavior;  // a CompanionVoice

    // Called when the component exists: takes its rectangle and scale tween and shrinks to
    // its hidden size.
    void Awake() override;

    // The text, said by the companion when there is a clip; the bar grows in and widens.
    void ShowMessage(const std::string& text, const engine::AudioClipPtr& messageClip);
    // The checkmark instead of the text; the bar narrows.
    void ShowCheckmark();
    // The bar shrinks to its hidden size.
    void Hide();
    // Moves the horizontal anchors to minX..maxX in 0.5 s; a running resize is not stopped.
    engine::Routine ResizeBanner(float minX, float maxX);

    // The bar as activities place it under `parent` (a screen canvas): a white rounded panel
    // across the top with its text and checkmark, hidden.
    static BarMessageCompanion* Build(engine::Transform* parent);

private:
    CompanionVoice* Voice() const;
};

}  // namespace vandoria
