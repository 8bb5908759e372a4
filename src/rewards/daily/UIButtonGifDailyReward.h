#pragma once
// The top bar's gift button: it takes the claim colour and its glow while a day can be claimed.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace vandoria {

class UIButtonGifDailyReward : public engine::Behaviour {
public:
    engine::Ref<engine::Image> backgroud;
    engine::Color colorNormal = engine::Color::white();
    engine::Color colorClaim = engine::Color::FromBytes(0x7D, 0xF0, 0x9A);
    engine::Ref<engine::GameObject> shadow;  // the glow behind the button

    // Called when the button is hidden (the world's top bar): its glow goes with it.
    void OnDisable() override { SetNormal(); }

    void SetClaim();
    void SetNormal();
};

}  // namespace vandoria
