#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vandoria {

class VowelPeelingGame;

// The vowel-peeling games' scene: the scratching widget in the middle of the canvas, the word
// bar under it (hidden), the checkmark with its circle and the Next button, the peeling hint
// hand over the widget and a second hand for the Next button, and the reward camera showing
// the character.
struct PeelingScene {
    // Side of the widget on the 1280 x 800 canvas.
    static constexpr float WIDGET_SIZE = 460.0f;

    // Builds the scene with the game G on the object `code`.
    template <class G>
    static void BuildWith(const char* code) {
        engine::GameObject* own = Begin(code);
        Finish(*own->AddComponent<G>());
    }

private:
    static engine::GameObject* Begin(const char* code);
    static void Finish(VowelPeelingGame& game);
};

}  // namespace vandoria
