#pragma once
// The vowel games' scene: the tracing scene's parts with letters in the background, the game
// on a rectangle filling the canvas, and the word bar (hidden) with its tiles and voice.
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include "activity/base/WorldByLetter.h"
#include "ui/effects/AnimateScaleUpDown.h"

#include "games/letters/common/TracingScene.h"

namespace vandoria {

class VowelTracingGame;

struct VowelScene {
    // Builds the scene with the game G on the object `code`.
    template <class G>
    static void Build(const char* code) {
        TracingScene scene;
        engine::GameObject* go = Begin(code, scene);
        Finish(scene, *go->AddComponent<G>());
    }

    // The word bar under `canvas`: a white pill of letter tiles with its voice, hidden until
    // the reward grows it to `grow`.
    struct WordBar {
        engine::Ref<engine::CanvasGroup> group;
        engine::Ref<AnimateScaleUpDown> anim;
        engine::Ref<WorldByLetter> word;
    };
    static WordBar MakeWordBar(engine::Transform* canvas, engine::Vector2 size, float grow);

private:
    static engine::GameObject* Begin(const char* code, TracingScene& scene);
    static void Finish(const TracingScene& scene, VowelTracingGame& game);
};

}  // namespace vandoria
