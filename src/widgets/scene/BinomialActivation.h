#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// Keeps its object active with probability 1/2 (decoration that varies from run to run).
class BinomialActivation : public engine::Behaviour {
public:
    // Called when created: the draw, from the shared generator.
    void Awake() override;
};

}  // namespace vandoria
