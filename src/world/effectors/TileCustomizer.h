#pragma once
// The customizer booth: the companion walks in (found by the gate rays every 0.1 s), a
// colour show flashes the booth's materials in turn, and it walks out on the far side
// with random colours and accessories.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class TileCustomizer : public engine::Behaviour {
public:
    struct Color32 {
        uint8_t r = 255, g = 255, b = 255, a = 255;
    };

    float distanceToCompanion = 0.2f;
    engine::Ref<engine::MeshRenderer> meshAnimationFrames;
    std::vector<Color32> colorSprectrumAnimation;
    float animationFPS = 1.0f;
    int animationLoopCycles = 22;
    engine::Ref<engine::MeshRenderer> meshDoor;
    float doorTextureSpeed = 0.5f;
    bool isEntering = false;
    bool isFaceFront = false;

    // Called when created: the 0.1 s tick starts.
    void Awake() override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void Tick();
    void Enter(bool fromFront);
    void Done();
    engine::Routine AnimateCustomizer();
    void SetRandomAccessoriesToCompanion();
};

}  // namespace vandoria
