#pragma once
// The companion's one speech banner (ViewManager::bannerCompanion): a banner with the
// companion's portrait and one or two lines, shown for a while and then shrunk away. No
// queue: each call writes the text at once and restarts the auto-hide timer.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/Links.h"
#include "ui/banner/BannerLayout.h"
#include "ui/banner/BannerText.h"
#include "ui/effects/AnimateScaleUpDown.h"

namespace vandoria {

class UICompanionMessage : public engine::Behaviour, public MessageBannerLink, public BannerText {
public:
    // Seconds a canned message stays when its voice clip cannot be loaded.
    static constexpr float DEFAULT_MESSAGE_SECONDS = 3.0f;

    engine::Ref<engine::RectTransform> contRect;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<AnimateScaleUpDown> anim;
    // The portrait, a child of the banner anchored at its left end (scaled with it).
    engine::Ref<engine::RectTransform> circleCompanion;
    engine::Ref<engine::Text> textMessage;
    bool msgDisplayed = false;
    bool wasHided = false;
    engine::Coroutine lastShowMessageRunnig;
    std::string pathLS = "Companion/Sounds/LogIn SignUp/";
    std::string pathCongrats = "Companion/Sounds/Congrats/";

    // Called before the first update: lays the banner out.
    void Start() override;

    void ResizeUIElements();
    void SetContainer();
    void PutInTop();
    void PutInBottom();
    // With preLocalized in Arabic the text is reversed (the widget lays out left to right).
    void SetText(const std::string& msg, bool preLocalized);
    void SetBannerWhite();
    void SetBannerBlue();

    // Shows the banner; timeHide > 0 schedules the hide (plus the grow time while the
    // banner was hidden before). A show during a running hide cancels that hide.
    // `notReview` has no effect.
    void ShowMessage(float timeHide, bool notReview = false);
    engine::Routine RunTimeMessage(float t);
    // Shrinks the banner and hides it; callers may run it as their own routine.
    engine::Routine BeginHideMessage();
    void HideMessageNow() override;
    bool IsShowingMessage() const override { return msgDisplayed; }
    // A hide routine is shrinking the banner.
    bool IsHiding() const { return hiding_; }

    // Canned messages: voice clip and text of one key, shown for the clip's length + 1 s.
    void ShowTryAgain();
    void ShowErrorMessage();
    void ShowNeedInternetMessage();
    void ShowWrongDataMessage();
    void ShowCongratsMessage();

private:
    void WriteLines(const std::string& msg, BannerLines lines, engine::TextAnchor alignment) override;
    void ShowCanned(const std::string& folder, const std::string& key, const std::string& text, bool twoLines);

    bool tablet_ = false;
    bool hiding_ = false;
    std::uint64_t hideSerial_ = 0;
};

}  // namespace vandoria
