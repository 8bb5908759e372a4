#pragma once
// The coding editor: a palette with one block per move of the level and the program bar of
// 5 or 10 slots. The rules of the bar are CodingBar's; the drag handlers turn the finger's
// steps into its operations and lay the blocks out after each one.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/layout/GridLayoutGroup.h"

#include "games/logic/common/coding/CodingActionOption.h"
#include "games/logic/common/coding/CodingActions.h"
#include "games/logic/common/coding/CodingBar.h"
#include "games/logic/common/coding/CodingLayout.h"

namespace vandoria {

class CodingSequenceControl : public engine::Behaviour {
public:
    static inline const std::string SLOT_TAG = "DRAGGING_OBJ";
    static inline const std::string COMPLEMENT_TAG = "UI_Complement";

    engine::Ref<engine::RectTransform> actions;                       // the slots' container
    std::vector<engine::Ref<engine::RectTransform>> allActionsSlots;  // the 10 slots
    std::vector<engine::Ref<engine::RectTransform>> slots;            // the slots in use
    engine::Ref<engine::RectTransform> canvas;                        // where a dragged block is lifted
    engine::Ref<engine::CanvasGroup> canvasGroup, optionsCanvas;
    engine::Ref<engine::RectTransform> optionsRect, actionsRect, sequenceActionsRect;
    engine::Ref<engine::GridLayoutGroup> optionsGrid, actionsGrid;
    engine::Ref<engine::RoundedImage> borderRadius;  // the bar's background, rounded per layout
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::RectTransform> playBtnRect, playBtnContainerComplementRect;
    std::vector<CodingActionsSetup> actionsSetup;
    bool twoLines = false;
    bool stackActions = false;
    bool onDragOnce = false;
    std::function<void()> actionOptionDragEvent, actionAddedEvent;
    // The run.
    std::vector<engine::Ref<CodingActionOption>> runningActionsList;
    int runningActionIndex = 0;
    bool walkToNextTile = false;
    std::function<void()> runningSequenceEvent;
    engine::Coroutine runningSequence;
    CodingLayout layout;  // the sizes of the level being played
    CodingBar bar{5, false};

    // Called when created: its canvas group.
    void Awake() override;
    // Called before the first frame: the play button runs the program.
    void Start() override;

    // The palette, bar and layout of a level: its distinct moves and its number of moves.
    void InitUI(const std::vector<std::string>& levelDirections, int directionsQtty);
    // The program, slot by slot, each stack from bottom to top.
    std::vector<std::string> Program() const { return bar.Program(); }
    // The block objects of slot i, bottom first.
    std::vector<CodingActionOption*> BlocksOf(int i) const;
    // The index of a slot among `slots`, or -1.
    int SlotIndex(const engine::GameObject* slot) const;

    // The drag handlers bound to every block.
    void ActionPointerDown(CodingActionOption* block);
    void ActionWhileDragging(CodingActionOption* block);
    void OnDropAction(CodingActionOption* block);
    // The remove button of a bar block: its slot's top block goes.
    void DeleteAction(CodingActionOption* block);
    void HideRemoveButtonAllActions();
    // Touches off; with hideUI the palette fades out over 0.4 s.
    void DisableUIInteraction(bool hideUI);
    // Touches on; the palette fades back in over 0.4 s.
    void EnableUIInteraction();
    // Empties the bar.
    void CleanSequence();

    // The play button: a running program stops and the program runs anew.
    void Play();
    // Runs the program block by block; a block that is not a move is passed over.
    engine::Routine Run();
    // The block being run gets its success mark (a tile was entered); nothing before a run.
    void SuccessAction(engine::GameObject* entered);
    // A fall: the run stops, the running block gets its error mark, the editor comes back in 3 s.
    void StopRunningSequence();
    engine::Routine ResetRunningSequence(float delay, bool destroyActions);

private:
    void Bind(CodingActionOption* block);
    CodingActionOption* PaletteBlock(const std::string& id) const;
    CodingActionOption* NewBarBlock(const std::string& id);
    // Lays the bar's blocks out as the model holds them: blocks kept where they match,
    // loose ones reused, new copies made for the rest, unused ones destroyed.
    void Sync();
    void Lift(CodingActionOption* block);
    static void Seat(engine::RectTransform* block, engine::RectTransform* parent, float y);
    engine::Routine AddedLater();
    // The palette's alpha to `alpha` over 0.4 s, linearly; a fade under way is replaced.
    void FadePalette(float alpha);
    engine::Coroutine paletteFade_;
    std::vector<engine::Ref<CodingActionOption>> loose_;
    engine::Ref<CodingActionOption> held_;
};

}  // namespace vandoria
