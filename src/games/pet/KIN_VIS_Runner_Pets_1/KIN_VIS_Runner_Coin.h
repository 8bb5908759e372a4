#pragma once
// A coin of the pet runner: while the power-up lasts, a coin near the pet flies to it.
#include "engine/scene/Component.h"

namespace vandoria {

class Challenge_KIN_VIS_Runner_Pets_1;

class KIN_VIS_Runner_Coin : public engine::Behaviour {
public:
    static constexpr float MAGNET_STEP = 0.3f;
    engine::Ref<Challenge_KIN_VIS_Runner_Pets_1> mainScript;

    void Start() override;
    void Update() override;
};

}  // namespace vandoria
