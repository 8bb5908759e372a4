#pragma once
// A number card of the ordering screen: dragged by a finger onto an event slot, easing into
// the place it was put in (its slot's card place or its home in the cards row).
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UIOptionOrderSequence;

class UICardOrderSequence : public engine::Behaviour {
public:
    engine::Ref<engine::Image> background;
    engine::Color green = engine::Color(0.0f, 0.835f, 0.576f, 1.0f);
    engine::Color red = engine::Color(1.0f, 0.392f, 0.329f, 1.0f);
    engine::Ref<engine::Text> text;
    int numOrderSequence = 0;
    engine::Ref<UIOptionOrderSequence> option;
    engine::Ref<engine::RectTransform> referenceSlot;
    engine::Ref<engine::AudioSource> audioSource;
    bool enableDrag = true;
    bool dragging = false;
    bool started = false;
    std::function<void()> onDrag;
    std::function<void()> onRelease;

    // Called before the first update: the home place defaults to the parent's rectangle.
    void Start() override;
    // Each physics step while not dragged: the local position shrinks by a tenth.
    void FixedUpdate() override;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    void SetNormal();
    void SetCorrect();
    void SetIncorrect();
};

// A free drag handle under a card: follows the finger and springs back to where it began.
class UICardOrderDrag : public engine::Behaviour {
public:
    engine::Ref<UICardOrderSequence> card;
    bool dragging = false;
    bool started = false;
    engine::Vector3 origin;
    std::function<void()> onDrag;
    std::function<void()> onRelease;

    // Called before the first update: the card above it taken.
    void Start() override;
    // The first step keeps the position as `origin`; later ones, while not dragged, move 90 %
    // of the way back.
    void FixedUpdate() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
};

// Moves `t` to the world point under a screen point, in the plane of its canvas.
void FollowPointer(engine::Transform& t, const engine::Vector2& screen);

}  // namespace vandoria
