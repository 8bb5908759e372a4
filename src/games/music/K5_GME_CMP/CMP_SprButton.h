#pragma once
// A touch button of the step sequencer's scene: touched (not during the instructions), it
// calls the game's method named `methodName`; a name the game does not know does nothing.
#include <string>

#include "engine/scene/Component.h"

namespace vandoria {

class CMP_SprButton : public engine::Behaviour {
public:
    std::string methodName;
    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace vandoria
