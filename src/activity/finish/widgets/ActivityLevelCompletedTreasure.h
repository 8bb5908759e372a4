#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

// The treasure chest of a new record: the first tap opens it and shows the bonus coins,
// the next one closes the treasure layer.
class ActivityLevelCompletedTreasure : public engine::Behaviour {
public:
    static inline const char* const OVERLAY_NAME = "CanvasTextLevelCompletedTreasure";

    engine::Ref<engine::GameObject> cubesChest, chest, particlesOneChest, particlesTwoChest, particlesThreeChest;
    engine::Ref<engine::GameObject> textBonusTime;  // with a text label
    engine::Ref<engine::RectTransform> rectCanvas;  // its width sizes the chest
    engine::Ref<engine::GameObject> canvasAuxText;  // the overlay made at start
    bool openChest = false;
    std::vector<engine::Ref<engine::AudioSource>> sounds;  // taken at start
    engine::Ref<engine::Animator> anim;                    // taken at start

    void Start() override;
    void OpenChest();
    engine::Routine ShowBonusTime();
    void CloseThis();
    void ResizeChest();
    void CreateCanvasAuxText();
};

}  // namespace vandoria
