/*
 * Builds the scene and puts element i under slot i in list order, so the brush goes to the hidden
 * last slot; a missing template leaves its slot empty.
 */
#include "games/letters/PK4_LLK_DFLL/PK4_LLK_DFLLScene.h"

#include "engine/core/Debug.h"

#include "games/letters/PK4_LLK_DFLL/PK4_LLK_DFLL.h"
#include "games/letters/common/FillLetterScene.h"
#include "util/assets/VFS.h"

namespace vandoria {

void PK4_LLK_DFLLScene::Build(engine::Scene) {
    const FillLetterScene scene = FillLetterScene::Build<PK4_LLK_DFLL>(PK4_LLK_DFLL::CODE);
    VFS builtIn(ELEMENTS);
    const auto& names = LetterFillingGame::ElementNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (auto t = builtIn.Get<engine::ObjectTemplate>(names[i]))
            scene.game->PlaceElement(*t, i);
        else
            engine::Debug::LogWarning(std::string("<") + PK4_LLK_DFLL::CODE + "> NULL element " + names[i]);
    }
    // Activated last, so the materials are in place before the game starts.
    scene.Activate();
}

}  // namespace vandoria
