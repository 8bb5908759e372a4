/*
 * Lays out the daily-reward window and offers small switches for its button, busy state and
 * sounds. Start takes the canvas size from DataManager, picks the tablet or phone proportions and
 * hands them to SetSizeUI, which stacks four elements around the window's centre. References may
 * be empty: each is checked before use, so a partly built window skips what it lacks.
 */
#include "rewards/daily/UICanvasDailyReward.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "ui/topbar/UIMain.h"
#include "util/scene/ScreenUtils.h"

namespace vandoria {

ENGINE_COPYABLE(UICanvasDailyReward);

void UICanvasDailyReward::Start() {
    if (DataManager::instance) {
        wc = DataManager::instance->width;
        hc = DataManager::instance->height;
    }
    const bool tablet = ViewManager::instance ? ViewManager::instance->IsTablet() : ScreenUtils::IsTablet();
    // With no DataManager the width stays 0 and the rectangles keep the sizes they were built
    // with.
    if (wc > 0.0f) SetSizeUI(wc, tablet);
}

void UICanvasDailyReward::SetSizeUI(float w, bool tablet) {
    using engine::Vector2;
    const auto sizes = [tablet](float u) {
        if (tablet)
            return std::array<Vector2, 4>{Vector2(0.7f * u, 0.125f * u), Vector2(0.7f * u, 0.45f * u / 13.0f),
                                          Vector2(0.7f * u, 0.65f * u * 1.2f), Vector2(0.4f * u, 0.6f * u / 6.0f)};
        return std::array<Vector2, 4>{Vector2(0.9f * u, 0.8f * u / 4.5f), Vector2(0.8f * u, 0.8f * u / 13.0f),
                                      Vector2(0.9f * u, 0.9f * u * 1.2f), Vector2(0.4f * u, 0.8f * u / 6.0f)};
    };
    const auto stack = [](const std::array<Vector2, 4>& s, float gap) {
        return s[0].y + s[1].y + s[2].y + s[3].y + 3.0f * gap;
    };
    auto s = sizes(w);
    float gap = GAP * w;
    // The table is drawn for a tall screen: on a wide one the whole stack shrinks to fit.
    if (hc > 0.0f && stack(s, gap) > FILL * hc) {
        // Heights and gap all grow linearly with the width, so one scaling fits exactly. On a
        // phone, w = 1000 gives a stack of about 1498; with hc = 1000 the limit is 940, so u is
        // about 628.
        const float u = w * FILL * hc / stack(s, gap);
        s = sizes(u);
        gap = GAP * u;
    }
    const std::array<engine::RectTransform*, 4> rects{rectBanner.get(), rectTextLine.get(), rectContainerDays.get(),
                                                      rectButton.get()};
    float top = stack(s, gap) / 2.0f;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i]) {
            rects[i]->SetSizeDelta(s[i]);
            // Positions are centres, so half the height comes off the running top edge.
            rects[i]->SetAnchoredPosition(Vector2(0.0f, top - s[i].y / 2.0f));
        }
        // Moves on even for a missing rectangle, so the others keep their places.
        top -= s[i].y + gap;
    }
}

void UICanvasDailyReward::EnableToClaimButton() {
    if (imgBackgroudButton) imgBackgroudButton->color = green;
}

void UICanvasDailyReward::DisableToClaimButton() {
    if (imgBackgroudButton) imgBackgroudButton->color = grey;
}

void UICanvasDailyReward::ShowLoader(bool show) {
    if (buttonClaim) buttonClaim->interactable = !show;
    if (textClaim) textClaim->SetActive(!show);
    if (loader) loader->SetActive(show);
}

void UICanvasDailyReward::Play(const engine::AudioClipPtr& clip) {
    if (!audioSourceDaily || !clip) return;
    audioSourceDaily->Stop();
    audioSourceDaily->clip = clip;
    audioSourceDaily->Play();
}

void UICanvasDailyReward::PlayClip1() { Play(prize_clip_1); }
void UICanvasDailyReward::PlayClip2() { Play(prize_clip_2); }
void UICanvasDailyReward::PlayClipChest() { Play(chestOpened); }

void UICanvasDailyReward::HideSectionDailyReward() {
    UIMain::isOpeningDailyReward = false;
    gameObject()->SetActive(false);
}

}  // namespace vandoria
