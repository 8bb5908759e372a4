/*
 * Runs the shared sequence game with a single level; completing it only logs a warning, since the
 * override does not call the base version.
 */
#include "games/logic/S1G7_MLV_PR3/S1G7_MLV_PR3.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "games/logic/common/sequences/SequencesScene.h"

namespace vandoria {

ENGINE_COPYABLE(S1G7_MLV_PR3);

void S1G7_MLV_PR3::Start() {
    // `stacks` is not set here, so it keeps its inherited value.
    levels = {"R R R"};
    S1G7_MLV_PR::Start();
}

void S1G7_MLV_PR3::LevelsCompleted() {
    engine::Debug::LogWarning("[coding] S1G7_MLV_PR3 loaded no activity: no finish view, nothing saved");
}

void S1G7_MLV_PR3::Build(engine::Scene) {
    SequencesScene::Build(CODE, [](engine::GameObject* go) { return go->AddComponent<S1G7_MLV_PR3>(); });
}

}  // namespace vandoria
