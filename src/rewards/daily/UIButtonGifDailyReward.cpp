/*
 * Switches the gift button between two looks, and touches the glow object only when its active
 * state differs, so repeated calls each frame cost little.
 */
#include "rewards/daily/UIButtonGifDailyReward.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(UIButtonGifDailyReward);

void UIButtonGifDailyReward::SetClaim() {
    if (backgroud) backgroud->color = colorClaim;
    if (shadow && !shadow->activeSelf()) shadow->SetActive(true);
}

void UIButtonGifDailyReward::SetNormal() {
    if (backgroud) backgroud->color = colorNormal;
    if (shadow && shadow->activeSelf()) shadow->SetActive(false);
}

}  // namespace vandoria
