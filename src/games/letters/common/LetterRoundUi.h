#pragma once
// The letter rounds' shared screen pieces: pictures from the letters' UI folder, and the
// checkmark with its circle and the Next button that every round shows on success.
#include <string>

#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class LetterRoundGame;

namespace LetterRoundUi {

inline constexpr const char* UI_FOLDER = "AssetBundle/Letters/UI/";

// An image of the letters' UI folder on `rt`, taking touches when asked.
engine::Image* Picture(engine::RectTransform* rt, const std::string& sprite, bool touches);

// The checkmark's circle and the checkmark centred at `checkAt`, and the Next button centred
// at `nextAt`, all under `canvas` and handed to `game`; the button is returned unbound.
engine::Button* AttachCheckAndNext(LetterRoundGame& game, engine::Transform* canvas, engine::Vector2 checkAt,
                                   engine::Vector2 nextAt);

}  // namespace LetterRoundUi
}  // namespace vandoria
