#pragma once
// A repeat block of the coding editor: an action block with a count label, a loop icon and a
// count editor that fades in beside its slot while its remove button shows. No game offers it
// yet; a bar copy shows its count and moves its icon aside.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "games/logic/common/coding/CodingActionOption.h"
#include "ui/effects/FadingUI.h"

namespace vandoria {

class CodingLoopOption : public CodingActionOption {
public:
    engine::Ref<engine::Text> loopQtty;               // the repeat count's label
    engine::Ref<FadingUI> loopEditorFade;             // holds the count editor
    engine::Ref<engine::RectTransform> loopIconRect;  // the loop icon

    // The block set-up; a bar copy then turns into a bar block.
    void Start() override;
    // Shows the count and puts the icon on the right part of the block (anchors 0.5 to 0.9).
    void SetAsActionInSequence();
    // The count editor moves under the block's slot, unturned, and fades in while the remove
    // button shows, out when it is hidden.
    void ToggleLoopEditor();
    // A removed block takes its count editor along, wherever it was moved.
    void OnDestroy() override;
};

}  // namespace vandoria
