#pragma once
// The coding scene's controller: starts each level (board and editor), judges the child's
// runs and tells the game: the portal reached, a fall, the last level done. A program that
// stops short of the portal is neither: the character is carried back.
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

#include "games/logic/common/coding/CodingSequenceControl.h"
#include "games/logic/common/coding/CodingTile.h"
#include "games/logic/common/coding/CodingWorldCreator.h"
#include "widgets/scene/ActionOnTrigger.h"

namespace vandoria {

class CodingManager : public engine::Behaviour {
public:
    struct State {
        engine::Ref<CodingManager> instance;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static CodingManager* instance() { return state().instance.get(); }

    engine::Ref<CodingSequenceControl> sequenceControl;
    engine::Ref<CodingWorldCreator> worldCreator;
    std::vector<CodingPlayer> players;
    engine::Ref<ActionOnTrigger> destroyer;
    engine::Ref<engine::Text> coins;
    int coinsAcquired = 0;
    int currentLevel = 0;
    bool successfulSequence = false;
    int lvlRunningErrors = 0;
    engine::AudioClipPtr coinPickup, teleporter;
    std::function<void()> successSequenceEvent, wrongSequenceEvent, levelsCompletedEvent;
    bool debugMode = false;

    // Called when created: the first one becomes the instance; a later one removes itself.
    void Awake() override;
    // Called before the first frame: the fall trigger and the characters' order.
    void Start() override;

    void StartGame(int level);
    engine::Routine HandlePlayerFall(engine::Ref<engine::GameObject> obj);
    engine::Routine CoinPicked(engine::Ref<engine::GameObject> coinObj);
    void PortalReached();
    engine::Routine RunNextLevel();
};

}  // namespace vandoria
