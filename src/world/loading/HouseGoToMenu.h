#pragma once
// A house in the world that does nothing yet when started or tapped.
#include "engine/scene/Component.h"

namespace vandoria {

class HouseGoToMenu : public engine::Behaviour {
public:
    void Start() override {}
    void OnMouseDown() override {}
};

}  // namespace vandoria
