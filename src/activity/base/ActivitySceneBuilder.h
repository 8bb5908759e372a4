#pragma once
// One call makes a game scene's standard parts and returns them:
//
//   void Build(engine::Scene) {
//       ActivityScene parts = ActivitySceneBuilder::Build();
//       auto* game = GameObject::Create("PK3_MLN_SN10")->AddComponent<PK3_MLN_SN10>();
//       ActivitySceneBuilder::Attach(*game, parts);
//       ... the game's own objects under parts.canvasRect ...
//   }
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include "activity/base/ActivityScene.h"

namespace vandoria {

class LearningActivity;

class ActivitySceneBuilder {
public:
    struct Options {
        std::string canvasName = "Canvas";
        engine::Vector2 referenceResolution{1280.0f, 800.0f};
        // The scene's talking companion (a behaviour that is a CompanionVoice); unset, the
        // game's voice source speaks for it.
        engine::Behaviour* companionVoice = nullptr;
        bool withCamera = true;
        bool withHandHint = true;
        int poolSources = 4;
    };

    // A screen-space canvas scaled to the reference resolution with its raycaster, "Main
    // Camera", the voice and the right and wrong sources, the hint hand, the banner and the
    // sound pool whose companion is the scene's voice, all in the active scene.
    static ActivityScene Build(const Options& options);
    static ActivityScene Build() { return Build(Options{}); }
    // The game's base fields from the parts: its touch receiver and hint hand.
    static void Attach(LearningActivity& game, const ActivityScene& parts);
};

}  // namespace vandoria
