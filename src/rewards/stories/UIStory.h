#pragma once
// The story screen: lays out the page picture, the page text and the keyword window for the
// screen's shape; owns the page buttons, the next button's attention pulse, the keyword
// window, the end view and the progress bar's start.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "rewards/stories/UIStoryBar.h"
#include "ui/effects/AnimateScalePopUp.h"
#include "ui/hints/UIHandMove.h"

namespace vandoria {

class UIStory : public engine::Behaviour {
public:
    engine::Ref<UIStoryBar> barStory;
    engine::Ref<engine::RawImage> imagePage;
    engine::Ref<engine::RectTransform> textPage;
    engine::Ref<engine::RectTransform> barBottom;
    engine::Ref<engine::RectTransform> endViewCards;
    engine::Ref<engine::RectTransform> windowsKeyword;
    engine::Ref<engine::RawImage> imgKeyword;
    engine::Ref<engine::Text> textKeyword;
    engine::Ref<engine::CanvasGroup> cgKeywordView;
    engine::Ref<engine::CanvasGroup> cgContainerKeryword;
    engine::Ref<engine::GameObject> buttonBack, buttonNext, buttonBegin;
    engine::Ref<engine::GameObject> endView;
    engine::Ref<engine::Text> endText;
    engine::Color colorButtonNormal = engine::Color::white();
    engine::Color colorButtonTouch = engine::Color(0.0f, 0.835f, 0.576f, 1.0f);
    engine::Color colorArrowNormal = engine::Color(0.0f, 0.835f, 0.576f, 1.0f);
    engine::Color colorArrowWhite = engine::Color::white();
    engine::Ref<AnimateScalePopUp> animButtonNext;
    engine::Ref<engine::Image> arrowButtonNext;
    engine::Ref<UIHandMove> handHint;

    float wImgPage = 0.0f, hImgPage = 0.0f, hText = 0.0f;
    float wWindowsKeyword = 0.0f, xPosYWindowsKeyword = 0.0f;
    engine::Ref<engine::Image> buttonExit;

    // Called before the first update: the layout, the hint hand, the host's bar hidden, the
    // banner white and the exit button recoloured.
    void Start() override;

    void SetSize();
    void SetImagePage(const engine::Texture2DPtr& texture);
    void SetImageKeyword(const std::string& text, const engine::Texture2DPtr& image);
    // Bound to the keyword window's close control.
    void HideKeyWordView();
    void InitBar(int count);
    void ResetBar();
    void IncreaseBar();
    void DecreaseBar();
    void PlayKeywordSound();
    void RunAnimationButtonNext();
    void StopAnimationButtonNext();
    void SetTouchColor();
    void SetNormalColor();

private:
    engine::Routine ShowKeywordContent();
    engine::Image* NextBackground() const;
    bool laidOut_ = false;
};

// One keyword card of the end view.
class UIStoryCardFinalView : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> image;
    void SetImage(const engine::Texture2DPtr& sp);
};

// A touchable rectangle of the scene whose `Click` runs its action, if any.
class StoryHLRect : public engine::Behaviour {
public:
    std::function<void()> onclick;
    void Click() {
        if (onclick) onclick();
    }
};

}  // namespace vandoria
