/*
 * Runs the block editor: the palette, the bar of slots and the playing of the program. The bar
 * model holds the ids that belong in each slot; pointer handlers change only that model, and Sync
 * then makes the block objects match it. InitUI has to come first for a level, since it creates
 * the model, picks the slots in use and binds the palette blocks. Run reads the program back from
 * the block objects, walks the character one move at a time, and ResetRunningSequence later gives
 * the editor back to the user.
 */
#include "games/logic/common/coding/CodingSequenceControl.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "companion/movement/CharacterMovementSimple.h"
#include "games/logic/common/coding/CodingLoopOption.h"
#include "games/logic/common/coding/CodingManager.h"
#include "games/logic/common/coding/CodingRun.h"
#include "util/scene/EngineComplements.h"

namespace vandoria {

ENGINE_COPYABLE(CodingSequenceControl);

using engine::RectTransform;
using engine::Vector2;

void CodingSequenceControl::Awake() { canvasGroup = GetComponent<engine::CanvasGroup>(); }

// The listener holds a Ref instead of a bare pointer, so a click after this control is destroyed
// does nothing.
void CodingSequenceControl::Start() {
    if (playButton) {
        engine::Ref<CodingSequenceControl> self(this);
        playButton->onClick.AddListener([self] {
            if (self) self->Play();
        });
    }
}

// An earlier run is stopped first; two runs at once would share walkToNextTile and
// runningActionIndex and send the same character to different cells.
void CodingSequenceControl::Play() {
    StopCoroutine(runningSequence);
    runningSequence = StartCoroutine(Run());
}

// Collects the program slot by slot, and within a slot from the bottom block up: slots holding [A,
// B] and [C] give A, B, C. An empty program skips the walking but still goes through the return
// and reset at the end.
engine::Routine CodingSequenceControl::Run() {
    runningActionsList.clear();
    for (int s = 0; s < static_cast<int>(slots.size()); ++s)
        for (CodingActionOption* b : BlocksOf(s)) runningActionsList.emplace_back(b);
    CodingManager* m = CodingManager::instance();
    CodingWorldCreator* world = m ? m->worldCreator.get() : nullptr;
    engine::Ref<CodingSequenceControl> self(this);
    if (!runningActionsList.empty() && world) {
        world->ResetTilesTriggers();
        CharacterMovementSimple* movement =
            world->playerInstance ? world->playerInstance->GetComponent<CharacterMovementSimple>() : nullptr;
        if (movement)
            movement->movementFinished = [self](CharacterMovementSimple*) {
                if (self) self->walkToNextTile = true;
            };
        if (runningSequenceEvent) runningSequenceEvent();
        DisableUIInteraction(true);
        HideRemoveButtonAllActions();
        for (auto& b : runningActionsList)
            if (b) b->RunAction();
        for (size_t i = 0; i < runningActionsList.size(); ++i) {
            // Cleared before WalkTo, because a true left over from the previous step would end the
            // wait at once. The index is also set before walking, so that SuccessAction marks the
            // block whose move is under way.
            walkToNextTile = false;
            runningActionIndex = static_cast<int>(i);
            engine::Vector2 step;
            // Blocks that are not moves, such as the repeat block, are passed over without a wait.
            if (!runningActionsList[i] || !CodingRun::StepOf(runningActionsList[i]->id, step)) continue;
            if (!world->playerInstance || !movement) break;
            // The target is one unit from where the character now stands, with the board's row on
            // z: MOVE_UP from (2, 0, 1) aims at (2, 0, 2). A step started before the last one had
            // ended would therefore miss the cell.
            movement->WalkTo(world->playerInstance->transform()->position() + engine::Vector3(step.x, 0, step.y));
            co_await engine::Wait::Until([this] { return walkToNextTile; });
        }
    }
    // Reached when the blocks ran out or the player was gone. Without a success the board carries
    // the character back, and the editor is freed with the longer delay of 2 seconds.
    if (m && !m->successfulSequence && world) {
        world->StartCoroutine(world->ReturnPlayerToStart(1.0f));
        StartCoroutine(ResetRunningSequence(2.0f, false));
    }
}

// Puts the success icon on the block whose step is running; it relies on the index Run keeps.
void CodingSequenceControl::SuccessAction(engine::GameObject*) {
    if (runningActionsList.empty() || runningActionIndex >= static_cast<int>(runningActionsList.size())) return;
    if (auto& b = runningActionsList[static_cast<size_t>(runningActionIndex)]) b->ShowRunStatusIcon(true);
}

// Ends the run in mid-step. The stopped coroutine never gets to its own closing part, so the reset
// is started here, and the current block is marked as failed first.
void CodingSequenceControl::StopRunningSequence() {
    StopCoroutine(runningSequence);
    if (runningActionIndex < static_cast<int>(runningActionsList.size()))
        if (auto& b = runningActionsList[static_cast<size_t>(runningActionIndex)]) b->ShowRunStatusIcon(false);
    StartCoroutine(ResetRunningSequence(3.0f, false));
}

// Clears the run marks and unlocks the editor after the delay. Both calls here pass false for
// destroyActions, so the program stays in the bar for another try; true would also empty the bar.
engine::Routine CodingSequenceControl::ResetRunningSequence(float delay, bool destroyActions) {
    co_await engine::Wait::Seconds(delay);
    for (auto& b : runningActionsList)
        if (b) b->StopAction();
    EnableUIInteraction();
    if (destroyActions) {
        runningActionsList.clear();
        CleanSequence();
    }
}

// Prepares the editor for one level. The repeat block keeps the setting it came with, while each
// move is offered only if the level uses it.
void CodingSequenceControl::InitUI(const std::vector<std::string>& levelDirections, int directionsQtty) {
    for (auto& e : actionsSetup)
        if (e.action != CodingActions::REPEAT) e.enabled = false;
    for (const std::string& d : levelDirections) {
        // Ties the letters to positions in actionsSetup, which must therefore start with up, down,
        // left, right. A repeated letter changes nothing more, and an unknown one gives -1 and is
        // ignored.
        const int entry = d == "U" ? 0 : d == "D" ? 1 : d == "L" ? 2 : d == "R" ? 3 : -1;
        if (entry >= 0 && entry < static_cast<int>(actionsSetup.size()))
            actionsSetup[static_cast<size_t>(entry)].enabled = true;
    }
    twoLines = CodingBar::TwoLines(directionsQtty);
    bar = CodingBar(directionsQtty, stackActions);
    // Uses the first slot objects, as many as the model has and no more than exist: 6 model slots
    // and 10 objects leave the last 4 switched off.
    slots.assign(allActionsSlots.begin(),
                 allActionsSlots.begin() + std::min<size_t>(bar.slots.size(), allActionsSlots.size()));
    for (size_t i = 0; i < allActionsSlots.size(); ++i)
        if (allActionsSlots[i]) allActionsSlots[i]->gameObject()->SetActive(i < slots.size());
    const int n =
        static_cast<int>(std::count_if(actionsSetup.begin(), actionsSetup.end(), [](auto& e) { return e.enabled; }));

    // The layout table first, so the heights below are the level's.
    CodingLayout table = CodingLayout::Compute(1, 1, n, twoLines);
    if (sequenceActionsRect) {
        sequenceActionsRect->SetAnchors(Vector2(0.5f, 0.0f), table.barAnchorMax);
        sequenceActionsRect->SetAnchoredPosition(Vector2::zero());
    }
    if (optionsRect) {
        optionsRect->SetAnchors(table.paletteAnchorMin, table.paletteAnchorMax);
        optionsRect->SetAnchoredPosition(Vector2::zero());
    }
    for (auto& r : {playBtnRect, playBtnContainerComplementRect})
        if (r) {
            r->SetAnchors(table.playAnchorMin, table.playAnchorMax);
            r->SetAnchoredPosition(Vector2::zero());
        }
    // Can be read only now that the anchors are set; a missing rectangle counts as 100. The first
    // table was computed from heights of 1, so just its anchors and corner radii are used, and the
    // sizes come from this second one.
    const float h = optionsRect ? optionsRect->rect().height : 100.0f;
    const float h2 = sequenceActionsRect ? sequenceActionsRect->rect().height : 100.0f;
    layout = CodingLayout::Compute(h, h2, n, twoLines);
    const int m = static_cast<int>(layout.margin);
    if (optionsGrid) {
        optionsGrid->cellSize = Vector2(layout.paletteCell, layout.paletteCell);
        optionsGrid->spacing = Vector2(layout.margin, layout.margin);
        optionsGrid->padding = {m, m, m, m};
    }
    if (optionsRect) {
        optionsRect->SetSizeDelta(Vector2(layout.paletteWidth, 0));
        optionsRect->SetOffsetMin(Vector2(optionsRect->offsetMin().x, 0));
        optionsRect->SetOffsetMax(Vector2(optionsRect->offsetMax().x, 0));
    }
    if (actionsGrid) {
        actionsGrid->cellSize = Vector2(layout.slot, layout.slot);
        actionsGrid->spacing = Vector2(layout.margin, layout.margin);
        actionsGrid->padding = {m, m, m, m};
    }
    if (borderRadius) borderRadius->cornerRadii = table.cornerRadii;
    if (sequenceActionsRect) {
        sequenceActionsRect->SetSizeDelta(Vector2(layout.barWidth, 0));
        sequenceActionsRect->SetAnchoredPosition(Vector2(-layout.barShift, 0));
    }
    // The play button and its panel hang from the editor's right edge (pivot at their right),
    // so their widths keep them on the screen.
    if (playBtnContainerComplementRect) {
        playBtnContainerComplementRect->SetPivot(Vector2(1, 0.5f));
        // One margin on each side of the button: with a margin of 10 and a button of 80 the panel
        // adds 100, and the button is shifted 10 to the left to sit in its middle.
        playBtnContainerComplementRect->SetSizeDelta(Vector2(layout.playButtonWidth + 2 * layout.margin, 0));
        playBtnContainerComplementRect->SetAnchoredPosition(Vector2::zero());
    }
    if (playBtnRect) {
        playBtnRect->SetPivot(Vector2(1, 0.5f));
        playBtnRect->SetSizeDelta(Vector2(layout.playButtonWidth, -2 * layout.margin));
        playBtnRect->SetAnchoredPosition(Vector2(-layout.margin, 0));
    }
    for (auto& e : actionsSetup) {
        if (!e.option) continue;
        e.option->SetActive(e.enabled);
        // The search includes inactive children, so blocks of switched-off options are bound as
        // well. Their slot is the option's own rectangle, the place they return to after a drag.
        if (auto* block = e.option->GetComponentInChildren<CodingActionOption>(true)) {
            block->slot = e.option->GetComponent<RectTransform>();
            Bind(block);
        }
    }
    // Also removes blocks of an earlier level that the new bar does not hold.
    Sync();
}

// The callbacks capture the block they serve, so every new copy has to be bound itself. The Ref
// guards against a block destroyed before its event arrives; the control is held as a bare pointer
// and must outlive its blocks' events.
void CodingSequenceControl::Bind(CodingActionOption* block) {
    block->codingSequenceControl = this;
    block->dropOnTarget = true;
    block->targetTag = SLOT_TAG;
    engine::Ref<CodingActionOption> b(block);
    block->actionOnPointerDown = [this, b](DragUI*) {
        if (b) ActionPointerDown(b.get());
    };
    block->actionOnDrag = [this, b](DragUI*) {
        if (b) ActionWhileDragging(b.get());
    };
    block->actionOnPointerUp = [this, b](DragUI*) {
        if (b) OnDropAction(b.get());
    };
}

// Searches the slots in use only; any other object, or null, gives -1.
int CodingSequenceControl::SlotIndex(const engine::GameObject* slot) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] && slots[i]->gameObject() == slot) return static_cast<int>(i);
    return -1;
}

// A stack is stored as nesting: each block is a child of the one below it, so slot > A > B gives
// [A, B]. The index runs over all slot objects, including those the level does not use, which lets
// Sync clear them too.
std::vector<CodingActionOption*> CodingSequenceControl::BlocksOf(int i) const {
    std::vector<CodingActionOption*> out;
    if (i < 0 || i >= static_cast<int>(allActionsSlots.size()) || !allActionsSlots[static_cast<size_t>(i)]) return out;
    engine::Transform* at = allActionsSlots[static_cast<size_t>(i)]->transform();
    for (;;) {
        CodingActionOption* next = nullptr;
        for (engine::Transform* c : at->children())
            if (auto* b = c->gameObject()->GetComponent<CodingActionOption>()) {
                next = b;
                break;
            }
        if (!next) return out;
        out.push_back(next);
        at = next->transform();
    }
}

// Looks below the options, so a palette block that Lift has moved to the canvas is not found until
// it is seated again.
CodingActionOption* CodingSequenceControl::PaletteBlock(const std::string& id) const {
    for (auto& e : actionsSetup)
        if (e.option)
            if (auto* b = e.option->GetComponentInChildren<CodingActionOption>(true); b && b->id == id) return b;
    return nullptr;
}

// Copies the palette block of this id for use in the bar. The copy waits under the canvas until
// Sync seats it; null means there was nothing to copy.
CodingActionOption* CodingSequenceControl::NewBarBlock(const std::string& id) {
    CodingActionOption* from = PaletteBlock(id);
    if (!from) {
        engine::Debug::LogError("[coding] no palette block " + id);
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(from->gameObject(), canvas ? canvas->transform() : nullptr);
    if (!copy) return nullptr;
    copy->name = id;
    auto* block = copy->GetComponent<CodingActionOption>();
    block->isAction = true;
    Bind(block);
    if (block->removeBtn)
        if (auto* button = block->removeBtn->GetComponent<engine::Button>()) {
            engine::Ref<CodingActionOption> b(block);
            // Cleared first, so that one click cannot delete twice.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, b] {
                if (b) DeleteAction(b.get());
            });
        }
    return block;
}

// Stretches the block over its parent, raised by y.
void CodingSequenceControl::Seat(RectTransform* block, RectTransform* parent, float y) {
    block->SetParent(parent->transform(), false);
    block->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    block->SetSizeDelta(Vector2::zero());
    block->SetAnchoredPosition(Vector2(0, y));
    // The block's own parts are fitted again to its new rectangle (they fill a share of it).
    for (RectTransform* part : block->rectChildren()) {
        // A block stacked on this one is also a child, but its offset was set by its own Seat and
        // would be lost here.
        if (part->GetComponent<CodingActionOption>()) continue;
        const Vector2 a = part->anchorMin(), b = part->anchorMax();
        part->SetAnchors(a, b);
        part->SetOffsetMin(Vector2::zero());
        part->SetOffsetMax(Vector2::zero());
    }
}

// Moves a block, with whatever is stacked on it, to the canvas without a visible jump. Size and
// position are measured before the parent changes, because a seated block takes its size from its
// parent.
void CodingSequenceControl::Lift(CodingActionOption* block) {
    auto* rt = block->GetComponent<RectTransform>();
    const auto corners = rt->GetWorldCorners();
    const Vector2 size(corners[2].x - corners[0].x, corners[2].y - corners[0].y);
    const engine::Vector3 at = rt->position();
    rt->SetParent(canvas->transform(), true);
    rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    const engine::Vector3 scale = canvas->transform()->lossyScale();
    // World size divided by the canvas scale: 120 wide at scale 1.5 gives 80. A scale of 0 counts
    // as 1 to avoid dividing by it.
    rt->SetSizeDelta(Vector2(size.x / (scale.x != 0 ? scale.x : 1), size.y / (scale.y != 0 ? scale.y : 1)));
    rt->SetPosition(at);
    // Last among its siblings, so it is drawn over the rest of the canvas's children.
    rt->SetAsLastSibling();
}

// Makes the objects match the model while reusing as many as it can. If a slot shows [A, C] and
// the model says [A, B], A stays, C becomes loose, and B is taken from the loose blocks or copied
// from the palette. Loose blocks nobody claims are destroyed at the end.
void CodingSequenceControl::Sync() {
    // What stays where it is: the bottom part of each slot's chain that matches the model.
    std::vector<std::vector<CodingActionOption*>> kept(allActionsSlots.size());
    for (size_t s = 0; s < allActionsSlots.size(); ++s) {
        const std::vector<CodingActionOption*> here = BlocksOf(static_cast<int>(s));
        const CodingBar::Chain* want = s < bar.slots.size() ? &bar.slots[s] : nullptr;
        size_t k = 0;
        while (want && k < here.size() && k < want->size() && here[k]->id == (*want)[k]) ++k;
        kept[s].assign(here.begin(), here.begin() + static_cast<long>(k));
        for (size_t j = k; j < here.size(); ++j) loose_.emplace_back(here[j]);
    }
    // Putting each one directly on the canvas also takes a loose chain apart. Otherwise moving or
    // destroying one block would take along those stacked on it.
    for (auto& l : loose_)
        if (l && canvas) l->transform()->SetParent(canvas->transform(), false);
    for (size_t s = 0; s < bar.slots.size() && s < slots.size(); ++s) {
        const CodingBar::Chain& want = bar.slots[s];
        for (size_t k = kept[s].size(); k < want.size(); ++k) {
            CodingActionOption* b = nullptr;
            for (auto it = loose_.begin(); it != loose_.end(); ++it)
                if (*it && (*it)->id == want[k]) {
                    b = it->get();
                    loose_.erase(it);
                    break;
                }
            if (!b) b = NewBarBlock(want[k]);
            // The next block would need this one as its parent, so the chain stops here.
            if (!b) break;
            RectTransform* parent = k == 0 ? slots[s].get() : kept[s].back()->GetComponent<RectTransform>();
            // The bottom block sits flush, the second and third are raised by 8, and from the
            // fourth on the offset is 0 again.
            Seat(b->GetComponent<RectTransform>(), parent, k == 0 ? 0.0f : (k + 1 < 4 ? 8.0f : 0.0f));
            kept[s].push_back(b);
        }
        // Done for the blocks that stayed too, since the chain's length may have changed. In a
        // chain of three, only the bottom one is stacked and the levels are 1, 2, 3. The initial
        // position is read last, after all the seating.
        for (size_t k = 0; k < kept[s].size(); ++k) {
            CodingActionOption* b = kept[s][k];
            b->slot = slots[s];
            b->isAction = true;
            b->stacked = k == 0 && kept[s].size() >= 2;
            b->Stack(static_cast<int>(k + 1));
            b->SetInitialPosition(b->transform()->position().x, b->transform()->position().y);
        }
    }
    // The block under the pointer is spared, as its drag is still going on.
    for (auto& l : loose_)
        if (l && l != held_) engine::Destroy(l->gameObject());
    loose_.clear();
}

void CodingSequenceControl::ActionPointerDown(CodingActionOption* block) {
    block->targetDropped = nullptr;
    block->lastPlacedSlot = block->slot;
    held_ = block;
    if (!block->isAction) {
        bar.TakeFromPalette(block->id);
    } else {
        // Only the model changes here; the objects still hang in the slot until Lift, so
        // BlocksOf(i) can still list the touched chain.
        const int i = SlotIndex(block->slot ? block->slot->gameObject() : nullptr);
        if (i >= 0) bar.TakeFromSlot(i);
        // The remove buttons outside the touched chain go; its own stays as it was.
        const std::vector<CodingActionOption*> own = i >= 0 ? BlocksOf(i) : std::vector<CodingActionOption*>{block};
        for (int s = 0; s < static_cast<int>(slots.size()); ++s)
            for (CodingActionOption* b : BlocksOf(s))
                if (std::find(own.begin(), own.end(), b) == own.end()) b->HideRemoveButton();
    }
    Lift(block);
    onDragOnce = false;
    if (actionOptionDragEvent) actionOptionDragEvent();
}

void CodingSequenceControl::ActionWhileDragging(CodingActionOption* block) {
    // Without an empty slot in the bar, dragging leaves the layout as it is.
    if (!bar.holding() || bar.GetFirstEmptySlot() < 0) return;
    bool over = false;
    int hovered = -1;
    for (engine::GameObject* hit : block->GetRaycastResults()) {
        if (hit->tag == SLOT_TAG || hit->tag == COMPLEMENT_TAG) over = true;
        if (hit->tag == SLOT_TAG && SlotIndex(hit) >= 0) hovered = SlotIndex(hit);
    }
    if (over) {
        // Over the bar but between slots: the last hover stays in force, so the blocks do not jump
        // while the pointer crosses a gap.
        if (hovered < 0) return;
        // Needed once per drag; ActionPointerDown resets the flag.
        if (!onDragOnce) {
            HideRemoveButtonAllActions();
            block->HideRemoveButton();
            onDragOnce = true;
        }
        bar.HoverSlot(hovered);
    } else {
        bar.HoverOff();
    }
    Sync();
}

void CodingSequenceControl::OnDropAction(CodingActionOption* block) {
    if (!bar.holding()) return;
    const int target = block->targetDropped ? SlotIndex(block->targetDropped.get()) : -1;
    // Cleared before Sync, which would otherwise keep this block alive even when the model no
    // longer holds it.
    held_ = nullptr;
    if (!block->isAction) {
        bar.Release(target);
        // The palette block must be home before Sync, because NewBarBlock copies the one it finds
        // below the option.
        if (block->slot) Seat(block->GetComponent<RectTransform>(), block->slot.get(), 0.0f);
        Sync();
        if (target >= 0) StartCoroutine(AddedLater());
        return;
    }
    // The held chain goes back among the loose blocks, so the layout places it again.
    for (CodingActionOption* b = block; b;) {
        loose_.emplace_back(b);
        CodingActionOption* next = nullptr;
        for (engine::Transform* c : b->transform()->children())
            if (auto* o = c->gameObject()->GetComponent<CodingActionOption>()) next = o;
        b = next;
    }
    const bool tapped = bar.Release(target);
    Sync();
    if (!tapped) return;
    // A tap toggles the remove button of the chain's top block, even though the bottom one was
    // pressed. Its state is read before all buttons are hidden, or a second tap could never close
    // it.
    for (int s = 0; s < static_cast<int>(slots.size()); ++s) {
        const auto chain = BlocksOf(s);
        if (chain.empty() || chain.front() != block) continue;
        CodingActionOption* top = chain.back();
        const bool show = !top->removeShown();
        HideRemoveButtonAllActions();
        if (show) top->ShowRemoveButton();
        if (auto* loop = dynamic_cast<CodingLoopOption*>(top)) loop->ToggleLoopEditor();
    }
}

// Reports the added block one frame after the drop, when the handler has finished.
engine::Routine CodingSequenceControl::AddedLater() {
    co_await engine::Wait::Frame();
    if (actionAddedEvent) actionAddedEvent();
}

// Works by slot: the model drops the top of that chain, the block on which a tap shows the remove
// button.
void CodingSequenceControl::DeleteAction(CodingActionOption* block) {
    const int s = SlotIndex(block->slot ? block->slot->gameObject() : nullptr);
    if (s < 0) return;
    bar.RemoveTop(s);
    Sync();
}

void CodingSequenceControl::HideRemoveButtonAllActions() {
    for (int s = 0; s < static_cast<int>(slots.size()); ++s)
        for (CodingActionOption* b : BlocksOf(s)) b->HideRemoveButton();
}

// Input is blocked for the whole group at once, while only the palette fades.
void CodingSequenceControl::DisableUIInteraction(bool hideUI) {
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
    if (hideUI) FadePalette(0.0f);
}

void CodingSequenceControl::EnableUIInteraction() {
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    FadePalette(1.0f);
}

void CodingSequenceControl::FadePalette(float alpha) {
    if (!optionsCanvas) return;
    // A fade still running would keep writing the alpha against the new one.
    StopCoroutine(paletteFade_);
    paletteFade_ =
        StartCoroutine(EngineComplements::CanvasGroupAlphaAnim(optionsCanvas.get(), alpha, 0.4f, LERP_TYPE::LINEAR));
}

// With the model empty no block matches, so Sync clears every slot.
void CodingSequenceControl::CleanSequence() {
    bar.Clear();
    Sync();
}

}  // namespace vandoria
