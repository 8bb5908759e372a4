/*
 * Configures the shared sequence game with its own levels and cards, then passes each right or
 * wrong sequence to the base handling and records the outcome. The activity host is optional:
 * without one, the host calls at the start are skipped.
 */
#include "games/logic/S1G7_MLV_PR1/S1G7_MLV_PR1.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/host/ActivityManager.h"
#include "games/logic/common/coding/CodingRecord.h"
#include "games/logic/common/sequences/SequencesScene.h"

namespace vandoria {

ENGINE_COPYABLE(S1G7_MLV_PR1);

S1G7_MLV_PR1::S1G7_MLV_PR1()
    : UAC_RPSBPI_IDS(CodingRecord::CompletedConcepts(5)), UAC_CRPSB_IDS(CodingRecord::CorrectedConcepts(5)) {
    firstCard = "UAC_RPSBPI";
    secondCard = "UAC_CRPSB";
}

void S1G7_MLV_PR1::Start() {
    // Levels and the stack setting are in place before the base start runs; the host is set up
    // only after it.
    levels = LEVELS;
    stacks = false;
    S1G7_MLV_PR::Start();
    if (ActivityManager* host = ActivityManager::instance) {
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
        host->stopTimer = false;
    }
}

void S1G7_MLV_PR1::OnSuccessSequence() {
    S1G7_MLV_PR::OnSuccessSequence();
    Record(true);
}

void S1G7_MLV_PR1::OnWrongSequence() {
    S1G7_MLV_PR::OnWrongSequence();
    Record(false);
}

void S1G7_MLV_PR1::Build(engine::Scene) {
    SequencesScene::Build(CODE, [](engine::GameObject* go) { return go->AddComponent<S1G7_MLV_PR1>(); });
}

}  // namespace vandoria
