#pragma once
// The scene of the letter-filling games: the standard activity parts, the world the letters
// stand in, the tray of six slots along the bottom with a shadow under each (the sixth slot,
// the brush's, hidden), the hint hand dragging from the first slot to the letter, the
// checkmark with its circle over the letter and the Next button (hidden), and the game's
// object with its fill-letter widget.
#include <string>

#include "activity/base/ActivityScene.h"

namespace vandoria {

class LetterFillingGame;

struct FillLetterScene {
    // World placement of the letter's middle and of the tray.
    static constexpr float LETTER_Y = 0.6f;
    static constexpr float TRAY_Y = -3.7f;
    static constexpr float SLOT_SPACING = 2.5f;

    ActivityScene parts;
    LetterFillingGame* game = nullptr;

    // Makes the scene with the game `G` (not yet started) on the object named `code`.
    template <class G>
    static FillLetterScene Build(const std::string& code) {
        FillLetterScene s = Parts(code);
        s.game = s.Attach(s.holder->AddComponent<G>());
        return s;
    }
    // Starts the game's object (its creation step runs).
    void Activate() const;

private:
    static FillLetterScene Parts(const std::string& code);
    LetterFillingGame* Attach(LetterFillingGame* g);
    engine::GameObject* holder = nullptr;
};

}  // namespace vandoria
