/*
 * Drags an instrument from the panel to the board and back. A press lifts the button out of the
 * panel into the game's drag area, contacts during the drag note the object last touched, and the
 * release asks the game to put a new icon there. The button itself goes home whether or not an
 * icon was placed.
 */
#include "games/music/K5_GME_CMP/CMP_ButtonInstrument.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "games/music/K5_GME_CMP/K5_GME_CMP.h"

namespace vandoria {

ENGINE_COPYABLE(CMP_ButtonInstrument);

void CMP_ButtonInstrument::Awake() {
    audioSourceComp = GetComponent<engine::AudioSource>();
    m_layoutElement = GetComponent<engine::LayoutElement>();
}

void CMP_ButtonInstrument::OnPointerDown(engine::PointerEventData&) {
    K5_GME_CMP* game = K5_GME_CMP::instance;
    if (!game || game->instructionsMode) return;
    mouseDown = true;
    // Out of the layout's hands while dragged, so a layout pass does not pull it back.
    if (m_layoutElement) m_layoutElement->ignoreLayout = true;
    startPos = transform()->position();
    startMousePos = engine::Input::mousePosition();
    // The local place and sibling index must be read before the change of parent below, which
    // replaces both.
    homeLocal_ = transform()->localPosition;
    homeIndex_ = transform()->GetSiblingIndex();
    if (game->DragArea) transform()->SetParent(game->DragArea.get(), true);
    game->PlaySound(gameObject()->name);
}

void CMP_ButtonInstrument::Update() {
    if (!mouseDown) return;
    // Moves by the pointer's travel since the press, so the button does not jump to centre on the
    // finger: pressed at x 300 with the button at 310, a pointer at 340 puts it at 350.
    transform()->SetPosition(startPos + (engine::Input::mousePosition() - startMousePos));
}

void CMP_ButtonInstrument::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!mouseDown) return;  // resting in the panel (or its own new icon appearing under it)
    patternPosition = other.transform()->position();
    patternName = other.gameObject()->name;
}

void CMP_ButtonInstrument::OnPointerUp(engine::PointerEventData&) {
    K5_GME_CMP* game = K5_GME_CMP::instance;
    if (!game || game->instructionsMode || !mouseDown) return;
    mouseDown = false;
    // The name may come from an earlier drag. A filled cell or a name that is no cell is refused,
    // and so is a position still at the origin.
    if (game->CanPutInPattern(patternName) && patternPosition.sqrMagnitude() >= 1e-10f) {
        game->SetPatternIcon(engine::Vector2(patternPosition.x, patternPosition.y), gameObject()->name, patternName,
                             nullptr);
        if (audioSourceComp) audioSourceComp->Play();
        game->RecordFirstPlacement(gameObject()->name);
    }
    // Back to its own slot in the panel.
    if (game->containerInstruments) {
        // Parent, then index, then local position: the last two have meaning only under the
        // panel's list.
        transform()->SetParent(game->containerInstruments.get(), false);
        if (homeIndex_ >= 0) transform()->SetSiblingIndex(homeIndex_);
        transform()->localPosition = homeLocal_;
    }
    if (m_layoutElement) m_layoutElement->ignoreLayout = false;
    if (game->handHint) game->handHint->HideHand();
}

}  // namespace vandoria
