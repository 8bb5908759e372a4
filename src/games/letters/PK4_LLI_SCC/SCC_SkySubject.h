#pragma once
// What floats in a place's sky (a cloud, the sun): drawn from parts, it bobs gently and, when
// its animator gets "retire", rises out of the sky and goes. Templates use the builder
// "SCC_SkySubject": {"prefab": "SCC_SkySubject", "parts": [...]} as for "Parts".
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class SCC_SkySubject : public engine::Behaviour {
public:
    static constexpr const char* BUILDER = "SCC_SkySubject";
    static constexpr const char* CONTROLLER = "AssetBundle/PK4_LLI_SCC/SkySubjectController";
    static constexpr float BOB = 0.08f;  // units up and down
    static constexpr float RISE = 4.0f;  // units it rises when it retires
    static constexpr float RETIRE_SECONDS = 1.5f;

    bool retiring = false;

    // Registers the builder once per player.
    static void Register();

    // Called before the first update: its resting height.
    void Start() override;
    // Called each frame: the bob while it rests; the rise once the animator is in "retire".
    void Update() override;
    // The animator's "Retire" event starts the rise.
    void OnMessage(const std::string& name, const std::any& arg) override;

private:
    engine::Routine Rise();
    engine::Vector3 rest_;
    float phase_ = 0.0f;
};

}  // namespace vandoria
