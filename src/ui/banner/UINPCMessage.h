#pragma once
// The citizens' speech banner (ViewManager::bannerNPC): slides up from the bottom edge with
// the line a citizen says, stays for the voice clip and slides back down.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/Links.h"
#include "ui/banner/BannerLayout.h"
#include "ui/banner/BannerText.h"

namespace vandoria {

// Corner radii of the panel's rounded image (clockwise from the upper left).
struct CornerRadii {
    engine::Vector4 r;
};

class UINPCMessage : public engine::Behaviour, public MessageBannerLink, public BannerText {
public:
    engine::Ref<engine::RectTransform> contRect;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> textMessage;
    CornerRadii imageBanner;
    engine::Ref<engine::GameObject> triangleLeft, triangleRight;
    bool msgDisplayed = false;
    bool wasHided = false;
    engine::Coroutine lastShowMessageRunnig;
    float secondsToShow = 0.4f;
    float secondsToHide = 0.25f;
    engine::Ref<engine::RectTransform> rect;  // own rectangle, moved by the slides
    engine::Vector2 targetPosition;

    // Called before the first update: lays out and rests at the bottom.
    void Start() override;

    void ResizeUIElements();
    void SetContainer();
    void PutInBottom();
    void ChangeTriangle();

    // Shows the banner (sliding up when hidden); timeHide > 0 schedules the slide down.
    void ShowMessage(float timeHide);
    engine::Routine RunTimeMessage(float t);
    void HideMessage();
    void HideMessageNow() override;
    bool IsShowingMessage() const override { return msgDisplayed; }

    void MoveTop(float seconds);
    void MoveBottom(float seconds);
    void MoveGuiElement(const engine::Vector2& position);
    void DoneTop() {}
    void DoneBottom() { PutInBottom(); }

private:
    void WriteLines(const std::string& msg, BannerLines lines, engine::TextAnchor alignment) override;
    engine::RectTransform* Own();
    void Slide(const engine::Vector2& to, float seconds, bool down);
};

}  // namespace vandoria
