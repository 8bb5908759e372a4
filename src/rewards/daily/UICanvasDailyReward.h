#pragma once
// The daily-reward window of the houses menu: the title banner, six day cards and the day-7
// card, the claim button with its busy indicator, and the window's clips. What it shows is
// decided by DailyRewardsManager.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "rewards/daily/DailyRewardDayCardCompound.h"
#include "rewards/daily/DailyRewardDayCardSingle.h"

namespace vandoria {

class UICanvasDailyReward : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectBanner, rectTextLine, rectContainerDays, rectButton;
    std::vector<engine::Ref<DailyRewardDayCardSingle>> cardsSingle;  // days 1 to 6
    engine::Ref<DailyRewardDayCardCompound> cardCompound;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::Image> imgBackgroudButton;
    engine::Ref<engine::GameObject> textClaim;
    engine::Ref<engine::GameObject> loader;
    float wc = 0.0f, hc = 0.0f;
    engine::Color green = engine::Color::FromBytes(0x00, 0xC2, 0x6E);
    engine::Color grey = engine::Color::FromBytes(0xB8, 0xB8, 0xB8);
    engine::Ref<engine::AudioSource> audioSourceDaily;
    engine::AudioClipPtr prize_clip_1, prize_clip_2, chestOpened;

    // Called before the first update: lays the window out for the canvas's width.
    void Start() override;

    static constexpr float GAP = 0.015f;  // between the stacked elements, of the width
    static constexpr float FILL = 0.94f;  // at most this much of the canvas height is used

    // Sizes the banner, text line, day container and claim button for a canvas `w` wide and
    // stacks them, centred, from the top.
    void SetSizeUI(float w, bool tablet);
    void EnableToClaimButton();
    void DisableToClaimButton();
    // The claim button is usable and labelled exactly when `show` is false; the loader
    // stands in for the label while it is true.
    void ShowLoader(bool show);
    void PlayClip1();
    void PlayClip2();
    void PlayClipChest();
    // The window's close button: houses can be opened again.
    void HideSectionDailyReward();

private:
    void Play(const engine::AudioClipPtr& clip);
};

}  // namespace vandoria
