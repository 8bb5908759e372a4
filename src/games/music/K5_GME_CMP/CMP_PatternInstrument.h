#pragma once
// An instrument icon placed on the step sequencer's board (made from the template
// "InstrumentPattern"): pressed, it frees its cell, shows the recycle bin and follows the
// finger; released over the bin it is destroyed, over a free note place it takes that
// place, anywhere else it goes back to its own.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenBase.h"
#include "engine/ui/Image.h"

namespace vandoria {

class CMP_PatternInstrument : public engine::Behaviour {
public:
    static constexpr const char* BIN = "RecicleBin";

    bool mouseDown = false;
    engine::Vector3 startMousePos, startPos;
    engine::Vector3 lastPosition;
    std::string lastPatternName;
    engine::Vector3 patternPosition;  // the last object touched
    std::string patternName;
    bool droppedIntoRecicleBin = false;
    bool animatedBin = false;
    engine::Ref<engine::Image> spriteRenderer;  // the first child's image
    int animationsPlayed = 0;                   // how often `anima` ran

    // Called when created: the first child's image.
    void Awake() override;
    // Shows `image` in the child (aspect kept) and stands on the place at (x, y).
    void Init(const engine::Texture2DPtr& image, engine::Vector2 position, const std::string& patternName);
    // The icon's short bounce (the loop's beat and a press).
    void AnimationEffect();
    // Each frame: follows the finger while held; red over the bin; the bin's pulse.
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDestroy() override;

private:
    void StopBin();
    engine::TweenPtr binTween_;
};

}  // namespace vandoria
