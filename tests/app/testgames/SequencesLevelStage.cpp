/*
 * Registers a scene that builds the sequence game and adds a helper object, whose routine waits
 * for the first board, clears it and starts the last level. The helper works through the game's
 * own `CodingManager`, its world creator and its sequence control.
 */
#include "app/testgames/SequencesLevelStage.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

#include "games/logic/S1G7_MLV_PR2/S1G7_MLV_PR2.h"
#include "games/logic/common/coding/CodingManager.h"
#include "games/logic/common/coding/CodingSequenceControl.h"
#include "games/logic/common/coding/CodingWorldCreator.h"

namespace testgames {

using namespace engine;

// Waits for the first board, then clears it and opens the last level as `RunNextLevel` does.
class LastLevelJump : public Behaviour {
public:
    void Start() override { StartCoroutine(Jump()); }

private:
    Routine Jump() {
        vandoria::CodingManager* manager = nullptr;
        // The manager is looked up again on each check, and every link is tested before the next
        // is followed, as they may appear on different frames.
        co_await Wait::Until([&] {
            manager = FindObjectOfType<vandoria::CodingManager>();
            return manager && manager->worldCreator && manager->worldCreator->worldDataCreated &&
                   manager->worldCreator->playerInstance;
        });
        co_await Wait::Seconds(1.0f);
        vandoria::CodingWorldCreator* creator = manager->worldCreator.get();
        creator->StartCoroutine(creator->DestroyWorld());
        if (manager->sequenceControl)
            manager->sequenceControl->StartCoroutine(manager->sequenceControl->ResetRunningSequence(0, true));
        // The clearing runs as a separate routine, so the new level waits until the old tiles are
        // gone.
        co_await Wait::While([&] { return creator->destroyingTiles; });
        // Levels count from zero: with six levels, index 5 is the last.
        manager->StartGame(static_cast<int>(creator->levels.size()) - 1);
    }
};
ENGINE_COPYABLE(LastLevelJump);

void RegisterSequencesLevelStage() {
    SceneRegistry::Register(SEQUENCES_LEVEL_STAGE, [](Scene scene) {
        vandoria::S1G7_MLV_PR2::Build(scene);
        GameObject::Create("LastLevelJump")->AddComponent<LastLevelJump>();
    });
}

}  // namespace testgames
