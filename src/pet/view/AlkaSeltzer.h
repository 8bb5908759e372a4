#pragma once
// The fizz of a need bar: small white dots rising and fading when the need rises.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

namespace vandoria {

class AlkaSeltzerDot : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    // Stopped and hidden, at a random start below the bar with a random size.
    void Init();
    // Shown, rising.
    void Move();
    void Hide();

private:
    engine::Routine Rise();
};

class AlkaSeltzer : public engine::Behaviour {
public:
    int particles = 15;
    float spawnTime = 0.1f;
    std::vector<engine::Ref<AlkaSeltzerDot>> dotPool;

    // Called when created: the dots from "UI/alkadot", initialised.
    void Awake() override;
    void Play();

private:
    engine::Routine Spawn();
};

}  // namespace vandoria
