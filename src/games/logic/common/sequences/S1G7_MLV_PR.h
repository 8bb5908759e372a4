#pragma once
// The base of the sequence puzzles on the coding board: the levels, the companion's
// instructions and hints, and the controller's callbacks turned into the host's bar,
// attempts and cards. One round per level, won when the character reaches the portal.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

#include "activity/base/LearningActivity.h"
#include "games/logic/common/coding/CodingManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/hints/UIHandMove.h"
#include "util/assets/VFS.h"

namespace vandoria {

class S1G7_MLV_PR : public LearningActivity {
public:
    // The instruction clips, in `instructionsCompanion` order.
    static inline const std::vector<std::string> INSTRUCTIONS = {
        "companion_coding_intro",
        "companion_coding_use_coding_blocks_to_program_actions",
        "companion_coding_choose_and_order_sequence",
        "companion_coding_play_btn_intro",
        "companion_coding_bad_sequence",
        "companion_coding_stacks_intro",
        "companion_coding_stacks_quantity_intro",
    };

    std::vector<std::string> levels;
    bool stacks = false;
    engine::Ref<UIHandMove> playButtonIntructions;
    engine::Ref<engine::Image> bg;
    bool debug = false;
    VFS vfs;
    bool showingBanner = false;
    // Scene.
    engine::Ref<CodingManager> manager;
    engine::Ref<UICompanionMessage> banner;
    // The cards of the game's results; none for a game without activity information.
    std::string firstCard, secondCard;
    bool playHintShown = false;  // the play-button hint came (once)

    // Called when created: the veil made transparent, the banner found.
    void Awake() override;
    // Called when the scene starts: the base start sequence.
    void Start() override;

    virtual void InitResources();
    virtual void SetBasicUI();
    virtual void SetLevelConfigs();
    virtual engine::Routine Intro();
    virtual void SetEvents();
    virtual void OnSuccessSequence();
    virtual void OnWrongSequence();
    virtual void OnActionOptionDragged();
    virtual engine::Routine OnActionAddedToSequence();
    virtual void OnRunningSequence();
    virtual void LevelsCompleted();

    void DebugMode();
    engine::Routine ShowCompanionBanner(int clip, float duration, bool showInTop);
    void RegisterAC(const std::string& card, const std::string& lvlId, bool correct);
    // The clip of `instructionsCompanion` at index i (none when missing).
    engine::AudioClipPtr Instruction(int i) const;

protected:
    // Steps 2 to 7 of the base start: the bar, resources, levels, the first level, the intro
    // and the callbacks.
    void StartSteps();
    // The results of a run on the first and second cards (RegisterAC per the run's record).
    void Record(bool success);
};

}  // namespace vandoria
