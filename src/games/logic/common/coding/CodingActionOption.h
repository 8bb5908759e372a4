#pragma once
// One block of the coding editor, in the palette or in the bar: dragged as a DragUI, it
// shows its stack count and its remove button.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "games/logic/common/coding/CodingActions.h"
#include "util/assets/VFS.h"
#include "widgets/uidrag/DragUI.h"

namespace vandoria {

class CodingSequenceControl;

class CodingActionOption : public DragUI {
public:
    CodingOptionType codingOptionType = CodingOptionType::MOVEMENT;
    bool isAction = false;                    // a bar block
    engine::Ref<engine::RectTransform> slot;  // its slot (a palette block: its palette cell)
    engine::Ref<engine::RectTransform> lastPlacedSlot;
    bool stacked = false;                       // the bottom block of a stack of two or more
    engine::Ref<engine::Text> stackQtty;        // its place in its stack, shown from 2
    engine::Ref<engine::Image> raycastImage;    // its touch surface
    engine::Ref<engine::GameObject> removeBtn;  // the remove button
    engine::Ref<CodingSequenceControl> codingSequenceControl;
    // The run marks: the overlay while the program runs, then a success or error icon.
    engine::Ref<engine::GameObject> overlay, runStatus, runStatusSuccessIcon, runStatusErrorIcon;
    int runMark = 0;  // 1 success, -1 error, 0 none
    VFS vfs;          // where its name clip is found

    // Called before the first frame: the drag set-up and, outside the debug start, its name
    // clip ("ahead", "behind", "left", "right" by its move).
    void Start() override;
    // The name clip of a move; empty for any other id.
    static std::string ClipName(const std::string& id);

    void RunAction();
    void StopAction();
    // The success or error mark: on the top block of its stack, growing in over 0.25 s.
    void ShowRunStatusIcon(bool success);
    engine::Routine ShowStatusIconRtn(bool success);
    void HideRunStatusIcon();

    // Its place in its stack: from 2 on the count is shown and touches go to the bottom block.
    void Stack(int n);
    void ShowRemoveButton();
    void HideRemoveButton();
    bool removeShown() const;

private:
    engine::Coroutine statusAnim_;
};

}  // namespace vandoria
