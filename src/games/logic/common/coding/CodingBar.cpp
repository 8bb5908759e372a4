#include "games/logic/common/coding/CodingBar.h"

#include <cstdlib>

namespace vandoria {

CodingBar::CodingBar(int directionsQtty, bool stacks)
    : slots(TwoLines(directionsQtty) ? ALL_SLOTS : ACTIONS_PER_LINE), stackActions(stacks) {}

int CodingBar::GetFirstEmptySlot() const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].empty()) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> CodingBar::Program() const {
    std::vector<std::string> out;
    for (const Chain& c : slots) out.insert(out.end(), c.begin(), c.end());
    return out;
}

int CodingBar::ShownCount(int slot) const {
    const size_t n = slots[static_cast<size_t>(slot)].size();
    return n >= 2 ? static_cast<int>(n) : 0;
}

void CodingBar::TakeFromPalette(const std::string& id) {
    held_ = Chain{id};
    heldFromPalette_ = true;
    heldSlot_ = lastPlaced_ = -1;
}

void CodingBar::TakeFromSlot(int slot) {
    Chain& c = slots[static_cast<size_t>(slot)];
    if (c.empty()) return;
    held_ = std::move(c);
    c.clear();
    heldFromPalette_ = false;
    heldSlot_ = lastPlaced_ = slot;
}

void CodingBar::HoverSlot(int i) {
    if (!held_ || GetFirstEmptySlot() < 0 || i == heldSlot_) return;
    if (heldSlot_ < 0 || std::abs(i - heldSlot_) > 1) {
        ReorderAllActions();
        GrantSlotSpace(i);
        if (!heldFromPalette_) heldSlot_ = i;
        return;
    }
    // A neighbouring slot: its block takes the held block's slot.
    Chain& hovered = slots[static_cast<size_t>(i)];
    Chain& mine = slots[static_cast<size_t>(heldSlot_)];
    if (!hovered.empty() && !heldFromPalette_ && mine.empty()) {
        mine = std::move(hovered);
        hovered.clear();
        heldSlot_ = i;
    }
}

void CodingBar::HoverOff() {
    if (!held_) return;
    if (!heldFromPalette_) heldSlot_ = -1;
    ReorderAllActions();
}

bool CodingBar::Release(int i) {
    if (!held_) return false;
    Chain chain = std::move(*held_);
    held_.reset();
    bool tapped = false;
    if (heldFromPalette_) {
        if (i >= 0) {
            Chain& target = slots[static_cast<size_t>(i)];
            if (!target.empty()) {
                if (target.front() == chain.front() && stackActions)
                    target.push_back(chain.front());
                else
                    target = std::move(chain);  // a full bar replaces the slot's blocks
            } else {
                slots[static_cast<size_t>(GetFirstEmptySlot())] = std::move(chain);
            }
        }
    } else {
        int target = i >= 0 && slots[static_cast<size_t>(i)].empty() ? i : GetFirstEmptySlot();
        if (i >= 0) tapped = heldSlot_ == lastPlaced_;
        if (tapped && slots[static_cast<size_t>(lastPlaced_)].empty()) target = lastPlaced_;
        slots[static_cast<size_t>(target)] = std::move(chain);
    }
    heldSlot_ = lastPlaced_ = -1;
    ReorderAllActions();
    return tapped;
}

void CodingBar::RemoveTop(int slot) {
    Chain& c = slots[static_cast<size_t>(slot)];
    if (c.empty()) return;
    c.pop_back();
    ReorderAllActions();
}

void CodingBar::Clear() {
    for (Chain& c : slots) c.clear();
    held_.reset();
}

void CodingBar::ReorderAllActions() {
    if (stackActions) ValidateStack();
    // Each empty slot takes the next chain found in a later slot; the order is kept.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].empty()) continue;
        for (size_t j = i + 1; j < slots.size(); ++j)
            if (!slots[j].empty()) {
                slots[i] = std::move(slots[j]);
                slots[j].clear();
                break;
            }
    }
}

void CodingBar::ValidateStack() {
    // Every block joins the chain of the block before it in program order when their ids
    // are equal, so a run of equal blocks ends in the slot of its first block.
    int runSlot = -1;
    std::string runId;
    for (size_t s = 0; s < slots.size(); ++s) {
        if (slots[s].empty()) continue;
        Chain chain = std::move(slots[s]);
        slots[s].clear();
        for (std::string& id : chain) {
            if (runSlot >= 0 && id == runId) {
                slots[static_cast<size_t>(runSlot)].push_back(std::move(id));
            } else {
                // A different block starts a new run where it sits; blocks after it in the
                // same chain are equal to it.
                runSlot = static_cast<int>(s);
                runId = id;
                slots[s].push_back(std::move(id));
            }
        }
    }
}

void CodingBar::GrantSlotSpace(int i) {
    if (i < 0 || i >= static_cast<int>(slots.size())) return;
    for (int k = static_cast<int>(slots.size()) - 1; k >= i; --k) {
        Chain& from = slots[static_cast<size_t>(k)];
        if (from.empty() || k + 1 >= static_cast<int>(slots.size())) continue;
        Chain& to = slots[static_cast<size_t>(k + 1)];
        if (!to.empty()) continue;  // not forced
        to = std::move(from);
        from.clear();
    }
}

}  // namespace vandoria
