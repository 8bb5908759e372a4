#pragma once
// A panel button of the step sequencer (made from the template "PInstrument"): pressed, it
// leaves the panel, follows the finger and sounds its instrument; released, it places its
// instrument on the last free note place it touched (in this drag or an earlier one) and
// goes back to its slot in the panel.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutElement.h"

namespace vandoria {

class CMP_ButtonInstrument : public engine::Behaviour {
public:
    bool mouseDown = false;
    engine::Vector3 startMousePos, startPos;
    engine::Vector3 patternPosition;  // the last note place touched
    std::string patternName;
    engine::Ref<engine::AudioSource> audioSourceComp;
    engine::Ref<engine::LayoutElement> m_layoutElement;

    // Called when created: its own audio source and layout entry.
    void Awake() override;
    // While held: follows the pointer.
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Vector3 homeLocal_;
    int homeIndex_ = -1;
};

}  // namespace vandoria
