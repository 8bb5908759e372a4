/*
 * Dresses the chest card for each state of its day and swaps the closed chest for the rewards
 * inside. SetInfoDay fills the slots; on a claim SetChestOpen changes the picture and, after a
 * pause, ShowItems puts the row of rewards in its place. SetNormalStatus closes the chest again
 * but leaves the claimed mark alone, so SetClaimedStatus has to follow it. Parts are tested before
 * use, so a card may lack some of them.
 */
#include "rewards/daily/DailyRewardDayCardCompound.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "ui/effects/AnimateScalePopUp.h"

namespace vandoria {

ENGINE_COPYABLE(DailyRewardDayCardCompound);

void DailyRewardDayCardCompound::SetInfoDay(const std::string& dayName,
                                            const std::vector<DailyCompoundItemObject>& items) {
    if (textDayName) textDayName->text = dayName;
    // The card is filled again for later cycles: after one with three rewards, a cycle with two
    // must not leave the third slot showing.
    for (auto& slot : compundedItems)
        if (slot) slot->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < items.size() && i < compundedItems.size(); ++i) {
        if (!compundedItems[i]) continue;
        compundedItems[i]->SetInfo(items[i]);
        compundedItems[i]->gameObject()->SetActive(true);
    }
}

void DailyRewardDayCardCompound::SetNormalStatus() {
    if (textDayName) textDayName->color = blue;
    if (imageBackgroud) imageBackgroud->color = arena;
    SetPopUp(false);
    SetChestClosed();
}

void DailyRewardDayCardCompound::SetReadyToClaim() {
    if (textDayName) textDayName->color = white;
    if (imageBackgroud) imageBackgroud->color = purple;
    SetPopUp(true);
    if (selectedMode) selectedMode->SetActive(false);
}

void DailyRewardDayCardCompound::SetPopUp(bool on) {
    if (anim) anim->SetEnabled(on);
    // The pulse can be stopped at any size, so the scale is put back by hand.
    if (!on) transform()->localScale = engine::Vector3(1, 1, 1);
}

void DailyRewardDayCardCompound::SetClaimedStatus(bool claimed) {
    if (selectedMode) selectedMode->SetActive(claimed);
    if (claimed) SetPopUp(false);
}

void DailyRewardDayCardCompound::SetChestClosed() {
    if (imageChest) {
        imageChest->gameObject()->SetActive(true);
        if (!imgsChests.empty()) imageChest->sprite = imgsChests[0];
    }
    if (itemsModule) itemsModule->SetActive(false);
}

void DailyRewardDayCardCompound::SetChestOpen() {
    if (imageChest && imgsChests.size() > 1) imageChest->sprite = imgsChests[1];
}

void DailyRewardDayCardCompound::ShowItems() {
    SetChestOpen();
    if (imageChest) imageChest->gameObject()->SetActive(false);
    if (itemsModule) itemsModule->SetActive(true);
}

}  // namespace vandoria
