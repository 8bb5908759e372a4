/*
 * Answers two messages by name and ignores other names. Each handler checks its own particle
 * system, so a small splash can start while the big one is still playing. InteractionAI plays the
 * small one without a sound.
 */
#include "world/props/TileWaterPool.h"

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"

#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileWaterPool);

void TileWaterPool::OnMessage(const std::string& name, const std::any&) {
    if (name == "Interaction")
        Interaction();
    else if (name == "InteractionSplash")
        InteractionSplash();
}

void TileWaterPool::Interaction() {
    if (!waterSplash || waterSplash->isPlaying()) return;
    waterSplash->Play();
    // The upper bound is exclusive, so the clip number runs from 1 to 4.
    RideZone::PlayAudio("effect_water_move_" + std::to_string(engine::Random::Range(1, 5)));
}

void TileWaterPool::InteractionSplash() {
    if (!waterSplashBig || waterSplashBig->isPlaying()) return;
    RideZone::Report("tile_water_pool");
    waterSplashBig->Play();
    RideZone::PlayAudio("effect_splash_water_" + std::to_string(engine::Random::Range(1, 3)));
}

void TileWaterPool::InteractionAI() {
    if (waterSplash && !waterSplash->isPlaying()) waterSplash->Play();
}

}  // namespace vandoria
