#pragma once
// The program bar as data: slots in order, each holding one chain of blocks (its bottom
// block and the blocks stacked on it), plus the chain a finger is holding. The editor's
// drag handlers do to the scene what these operations do to the data, so the rules (the gap
// under a hovering block, swaps with a neighbour, replacement on a full bar, stacks and
// compaction) are read here.
#include <optional>
#include <string>
#include <vector>

namespace vandoria {

class CodingBar {
public:
    static constexpr int ACTIONS_PER_LINE = 5;
    static constexpr int ALL_SLOTS = 10;
    using Chain = std::vector<std::string>;  // block ids, bottom first

    // The bar for a level of `directionsQtty` moves: one line of 5 slots, two of 10 above 5.
    CodingBar(int directionsQtty, bool stackActions);
    static bool TwoLines(int directionsQtty) { return directionsQtty > ACTIONS_PER_LINE; }

    std::vector<Chain> slots;
    bool stackActions = false;

    // The first slot holding no block, or -1.
    int GetFirstEmptySlot() const;
    // The program: slots in order, each chain from bottom to top.
    std::vector<std::string> Program() const;
    // The count a slot's top block shows: its stack's size from 2 on, else 0.
    int ShownCount(int slot) const;

    // A finger takes a palette block, or the chain of a bar slot (its bottom block carries
    // the stack); the slot is then its return slot.
    void TakeFromPalette(const std::string& id);
    void TakeFromSlot(int slot);
    // The held block over slot `i` of the bar: a gap opens there (the blocks from it move
    // one slot right), or a neighbouring block swaps with it. Nothing when no slot is empty.
    void HoverSlot(int i);
    // The held block off the bar: a bar block loses its return slot and the gap closes.
    void HoverOff();
    // The finger lets go over slot `i`, or over no slot (-1). A palette block is added
    // (inserted, stacked or replacing); a bar block settles in the slot, or in the first
    // empty slot. True when a bar block came back to the slot it left (a tap).
    bool Release(int i);
    // The remove button of a slot: its top block goes.
    void RemoveTop(int slot);
    void Clear();

    // Stack validation (with stacks) and compaction.
    void ReorderAllActions();
    // Frees slot i by moving the blocks from there one slot right (i past the end: nothing).
    void GrantSlotSpace(int i);

    bool holding() const { return held_.has_value(); }

private:
    void ValidateStack();
    std::optional<Chain> held_;
    bool heldFromPalette_ = false;
    int heldSlot_ = -1;    // the held block's slot (its return slot), -1 for none
    int lastPlaced_ = -1;  // its slot when it was taken
};

}  // namespace vandoria
