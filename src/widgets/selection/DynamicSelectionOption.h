#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria {

class DynamicSelection;

// One choice of a DynamicSelection; a tap on it selects it.
class DynamicSelectionOption : public engine::Behaviour {
public:
    bool correct = false;
    std::string optionId;
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
    engine::Ref<DynamicSelection> input;
    engine::Ref<engine::Animator> animator;

    // Before the first frame: finds its owner among its parents.
    void Start() override;
    // Drawn on top, the owner told, then its own audio after the owner's delay.
    void Select();
    void GoRight();
    void GoWrong();
    // Declared without behaviour: logs that it is not implemented and gives nothing.
    static DynamicSelectionOption* GetByCode(const std::string& code, std::string* error = nullptr);

    void OnPointerClick(engine::PointerEventData&) override { Select(); }

private:
    engine::Routine PlayAudioAfter(float seconds);
};

}  // namespace vandoria
