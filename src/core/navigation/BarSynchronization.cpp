/*
 * Builds the bar's objects and animates them frame by frame. SetProgress and AddProgress only move
 * the target and raise go; Update then brings the shown amount up to it, refreshes the label and,
 * on reaching 100, hands over to ViewManager. The fill is sized from the same amount on every
 * frame.
 */
#include "core/navigation/BarSynchronization.h"

#include <cmath>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

#include "core/view/ViewManager.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

ENGINE_COPYABLE(BarSynchronization);

BarSynchronization* BarSynchronization::Build(engine::RectTransform* parent) {
    using engine::Vector2;
    engine::RectTransform* frame =
        engine::RectTransform::CreateFilling("BarRange", parent, Vector2(0.15f, 0.45f), Vector2(0.85f, 0.5f));
    auto* frameImage = frame->gameObject()->AddComponent<engine::Image>();
    frameImage->color = engine::Color(1.0f, 1.0f, 1.0f, 0.3f);
    BuiltInSprite::Apply(frameImage, "Activity/Bar/bar_range");
    // Both horizontal anchors are 0, so the fill's width comes from its size delta alone, and the
    // left pivot set next makes it grow rightwards.
    engine::RectTransform* fill =
        engine::RectTransform::CreateFilling("BarFill", frame, Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
    fill->SetPivot(Vector2(0.0f, 0.5f));
    auto* fillImage = fill->gameObject()->AddComponent<engine::Image>();
    fillImage->color = engine::Color::FromBytes(82, 151, 253);
    BuiltInSprite::Apply(fillImage, "UI/Panels/pill_white");  // tinted blue
    auto* bar = frame->gameObject()->AddComponent<BarSynchronization>();
    bar->rectBarRange = frame;
    bar->rectBarToFill = fill;
    return bar;
}

std::string BarSynchronization::Label(float amount) {
    // An amount of 99.6 already reads as 100 here, while the completion step in Update waits for
    // the full 100.
    if (amount > 99.5f) return " 100 %";
    // Fixed-point text with no decimals rounds halves away from zero.
    return "  " + std::to_string(static_cast<long>(std::round(amount))) + " %";
}

void BarSynchronization::Awake() {
    if (textIndicator) textIndicator->text = "   0 %";
}

void BarSynchronization::Update() {
    if (go) {
        if (currentAmount < targetAmount) {
            // At speed 100 a frame of 0.02 s adds 2 points. From 49 with a target of 50 that gives
            // 51, which is cut back to 50 and clears go. A target below the shown amount doesn't
            // pull the bar back.
            currentAmount += speed * engine::Time::deltaTime();
            if (currentAmount >= targetAmount) {
                currentAmount = targetAmount;
                go = false;
            }
        }
        if (textIndicator) {
            textIndicator->text = Label(currentAmount);
            textIndicator->color = currentAmount >= 60.0f ? LABEL_GREY : engine::Color::white();
        }
        // Still runs on the frame that cleared go above. The ready flag keeps a later SetProgress
        // from opening the scene a second time.
        if (currentAmount >= 100.0f && !ready) {
            ready = true;
            if (auto* vm = ViewManager::instance) {
                vm->needSynch = false;
                if (loadSceneOnComplete) vm->LoadScene(vm->newScene);
            }
        }
    }
    // Kept outside the go test so the fill follows a frame that is resized while the amount rests.
    // A frame 400 wide at 25 gives a fill of 100.
    if (rectBarRange && rectBarToFill) {
        const float width = rectBarRange->rect().width * currentAmount / 100.0f;
        rectBarToFill->SetSizeDelta(engine::Vector2(width, rectBarToFill->anchorMin().y));
    }
}

}  // namespace vandoria
