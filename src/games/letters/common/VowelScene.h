#pragma once
// The vowel games' scene: the tracing scene's parts with letters in the background, the game
// on a rectangle filling the canvas, and the word bar (hidden) with its tiles and voice.
#include "engine/scene/GameObject.h"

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

private:
    static engine::GameObject* Begin(const char* code, TracingScene& scene);
    static void Finish(const TracingScene& scene, VowelTracingGame& game);
};

}  // namespace vandoria
