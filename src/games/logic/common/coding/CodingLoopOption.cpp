/*
 * Adds the count label, the icon shift and the movable count editor to the plain action block.
 */
#include "games/logic/common/coding/CodingLoopOption.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(CodingLoopOption);

void CodingLoopOption::Start() {
    CodingActionOption::Start();
    // isAction must be set before Start runs, or a bar copy keeps its palette look.
    if (isAction) SetAsActionInSequence();
}

void CodingLoopOption::SetAsActionInSequence() {
    if (loopQtty) loopQtty->gameObject()->SetActive(true);
    if (!loopIconRect) return;
    engine::RectTransform* r = loopIconRect.get();
    // Only the x values change; the icon keeps its height.
    r->SetAnchors(engine::Vector2(0.5f, r->anchorMin().y), engine::Vector2(0.9f, r->anchorMax().y));
    r->SetOffsetMin(engine::Vector2(0.0f, r->offsetMin().y));
    r->SetOffsetMax(engine::Vector2(0.0f, r->offsetMax().y));
}

void CodingLoopOption::ToggleLoopEditor() {
    if (!loopEditorFade) return;
    engine::Transform* editor = loopEditorFade->transform();
    if (slot) editor->SetParent(slot.get(), true);
    editor->localRotation = engine::Quaternion::identity();
    loopEditorFade->Fade(removeShown());
}

// Once moved under the slot, the editor is no child of the block and would outlive it.
void CodingLoopOption::OnDestroy() {
    if (loopEditorFade && loopEditorFade->transform()->parent() != transform())
        engine::Destroy(loopEditorFade->gameObject());
}

}  // namespace vandoria
