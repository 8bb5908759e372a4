#pragma once
// The water pool: a tap on it gives a small splash with a water sound, the companion
// walking in it a big splash; neither repeats while its splash plays.
#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TileWaterPool : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> waterSplash, waterSplashBig;

    void OnMessage(const std::string& name, const std::any& arg) override;
    void Interaction();
    void InteractionSplash();
    void InteractionAI();
};

}  // namespace vandoria
