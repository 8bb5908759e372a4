/*
 * Dresses a one-reward card: SetInfoDay fills in its texts and picture, and the status methods set
 * its colours, pulse and claimed mark. SetNormalStatus does not touch the mark, so a reused card
 * needs SetClaimedStatus after it.
 */
#include "rewards/daily/DailyRewardDayCardSingle.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "ui/effects/AnimateScalePopUp.h"

namespace vandoria {

ENGINE_COPYABLE(DailyRewardDayCardSingle);

void DailyRewardDayCardSingle::SetInfoDay(const std::string& dayName, const std::string& quantity,
                                          const engine::SpritePtr& sprite) {
    if (textDayName) textDayName->text = dayName;
    if (textQuantity) textQuantity->text = quantity;
    if (imageItem) imageItem->sprite = sprite;
}

void DailyRewardDayCardSingle::SetNormalStatus() {
    if (textDayName) textDayName->color = blue;
    if (textQuantity) textQuantity->color = yellow;
    if (imageBackgroud) imageBackgroud->color = arena;
    SetPopUp(false);
}

// The manager calls this on every frame while the day can be claimed, so it has to stay harmless
// to repeat.
void DailyRewardDayCardSingle::SetReadyToClaim() {
    if (textDayName) textDayName->color = white;
    if (textQuantity) textQuantity->color = white;
    if (imageBackgroud) imageBackgroud->color = green;
    SetPopUp(true);
    if (selectedMode) selectedMode->SetActive(false);
}

void DailyRewardDayCardSingle::SetPopUp(bool on) {
    if (anim) anim->SetEnabled(on);
    if (!on) transform()->localScale = engine::Vector3(1, 1, 1);
}

void DailyRewardDayCardSingle::SetClaimedStatus(bool claimed) {
    if (selectedMode) selectedMode->SetActive(claimed);
    // With false the pulse is left as it was; only SetReadyToClaim starts it.
    if (claimed) SetPopUp(false);
}

}  // namespace vandoria
