#pragma once
// The builder of the scene "NewActivityCompleted": the screen on "Canvas" (the panel, the
// language containers, the four staged panels with the ring, the passport book and the coin
// counter), the hidden treasure layer, and the 3D stage (companion, ground, portal base and
// "Main Camera" with its sky).
#include <functional>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vandoria {

// The companion model the stage shows, made by the companion subsystem.
struct StageCompanion {
    engine::GameObject* model = nullptr;
    engine::Component* voice = nullptr;  // a CompanionVoice, or null
    std::function<void()> animateTransform;
    std::function<void()> celebrate;
};

struct NewActivityCompletedScene {
    struct State {
        // Makes the companion under `parent`; unset, the stage gets a plain placeholder.
        std::function<StageCompanion(engine::Transform* parent)> makeCompanion;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::function<StageCompanion(engine::Transform*)>& makeCompanion = state().makeCompanion;

    static void Build(engine::Scene scene);
    // Registers Build at the scene's build index.
    static void Register();
};

}  // namespace vandoria
