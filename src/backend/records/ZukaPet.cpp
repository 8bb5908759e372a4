/*
 * Changes a pet's needs and worn items, and tells the scene through callbacks shared by all pets.
 * Lowering a need is silent; raising one or changing the items calls the matching callback if it
 * is set.
 */
#include "backend/records/ZukaPet.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace vandoria {

namespace {
void Drop(float& need, float by) {
    // Stops at zero: 0.4 lowered by 1 gives 0, not -0.6.
    if (need > 0.0f) need = std::max(0.0f, need - by);
}
}  // namespace

void ZukaPet::ConsumeFood() { Drop(hungry, 1.0f); }
void ZukaPet::ConsumeEnergy() { Drop(sleep, 1.0f); }
void ZukaPet::ConsumePlay() { Drop(play, 1.0f); }
void ZukaPet::ConsumePlay(float v) { Drop(play, v); }

namespace {
void Raise(float& need, int q, ZukaPet::Need which) {
    need += static_cast<float>(q);
    if (ZukaPet::sources.playFizz) ZukaPet::sources.playFizz(which);
    // The cap comes after the callback: 95 raised by 10 ends at 100.
    need = std::min(need, 100.0f);
}
}  // namespace

void ZukaPet::AddFood(int q) {
    engine::Debug::Log("<pet> - AddFood(): " + std::to_string(q));
    Raise(hungry, q, Need::HUNGRY);
}

void ZukaPet::AddPlay(int q) {
    engine::Debug::Log("<pet> - AddPlay(): " + std::to_string(q));
    Raise(play, q, Need::PLAY);
}

void ZukaPet::AddEnergy(int q) {
    engine::Debug::Log("<pet> - AddEnergy(): " + std::to_string(q));
    Raise(sleep, q, Need::SLEEP);
}

void ZukaPet::AddItemActived(const std::string& name) {
    if (std::find(activeItems.begin(), activeItems.end(), name) == activeItems.end()) activeItems.push_back(name);
    // The refresh runs even if the item was already worn; the empty text means no item was
    // removed.
    if (sources.refreshItemsActived) sources.refreshItemsActived("");
}

void ZukaPet::RemoveItemActived(const std::string& name) {
    std::erase(activeItems, name);
    if (sources.refreshItemsActived) sources.refreshItemsActived(name);
}

}  // namespace vandoria
