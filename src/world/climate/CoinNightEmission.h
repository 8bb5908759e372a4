#pragma once
// A coin's night look: its light shown and a stronger gold glow at night, no shadow; by day
// the light hidden, the normal glow and its shadow back.
#include "engine/scene/GameObject.h"

#include "world/climate/NightEmission.h"

namespace vandoria {

class CoinNightEmission : public NightEmission {
public:
    int timeChange = 0;  // its own listener id on timeOfTheDayChanged
    engine::Ref<engine::GameObject> coinLight;
    engine::Color coinEmissionNormalColor = engine::Color(0.2862745f, 0.172549f, 0.0f, 1.0f);
    engine::Color coinEmissionColor = engine::Color(0.6603774f, 0.4732084f, 0.0f, 1.0f);

    // Its glow colour and own listener, the base routine beside it, then its look once a
    // frame later.
    engine::Routine StartRoutine() override;
    void OnDestroy() override;

    void TimeChangeHandler();
    void NightValues();
    void DayValues();
};

}  // namespace vandoria
