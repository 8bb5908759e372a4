/*
 * Runs the chest from set-up to closing. Start collects the sounds and animator, sizes the chest
 * to the canvas and moves the bonus label onto an overlay of its own. OpenChest serves both taps,
 * with openChest telling them apart, and ShowBonusTime fills in the label after a short delay.
 * CloseThis removes the overlay and hands over to the finish screen.
 */
#include "activity/finish/widgets/ActivityLevelCompletedTreasure.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include "activity/coins/Coins.h"
#include "activity/finish/NewActivityLevelCompleted.h"
#include "activity/host/ActivityManager.h"

namespace vandoria {

ENGINE_COPYABLE(ActivityLevelCompletedTreasure);

using namespace engine;

void ActivityLevelCompletedTreasure::Start() {
    sounds.clear();
    // The order matters: OpenChest plays the first source at once and the second after half a
    // second.
    for (AudioSource* s : gameObject()->GetComponents<AudioSource>()) sounds.emplace_back(s);
    anim = Ref<Animator>(gameObject()->GetComponent<Animator>());
    ResizeChest();
    CreateCanvasAuxText();
}

void ActivityLevelCompletedTreasure::ResizeChest() {
    if (!rectCanvas) return;
    const float w = rectCanvas->rect().width;
    // A canvas 1200 wide gives 1200 / 3 x 0.005 = 2, so the chest is scaled by 2, the particles by
    // 4, and the label measures 150 by 150.
    const float s = w / 3.0f * 0.005f;
    if (chest) chest->transform()->localScale = Vector3(s, s, s);
    for (const Ref<GameObject>& p : {particlesOneChest, particlesTwoChest, particlesThreeChest}) {
        if (p) p->transform()->localScale = Vector3(2 * s, 2 * s, 2 * s);
    }
    if (textBonusTime) {
        if (auto* rt = dynamic_cast<RectTransform*>(textBonusTime->transform())) {
            rt->SetSizeDelta(Vector2(0.125f * w, 0.125f * w));
        }
    }
}

void ActivityLevelCompletedTreasure::CreateCanvasAuxText() {
    RectTransform* root = RectTransform::Create(OVERLAY_NAME);
    auto* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvasAuxText = Ref<GameObject>(root->gameObject());
    // The label now belongs to the overlay and is destroyed with it in CloseThis.
    if (textBonusTime) textBonusTime->transform()->SetParent(root, false);
}

void ActivityLevelCompletedTreasure::OpenChest() {
    if (openChest) {
        CloseThis();
        return;
    }
    if (!sounds.empty() && sounds[0]) sounds[0]->Play();
    if (sounds.size() > 1 && sounds[1]) sounds[1]->PlayDelayed(0.5f);
    if (anim) anim->SetTrigger("open_chest");
    for (const Ref<GameObject>& o : {cubesChest, particlesOneChest, particlesTwoChest, particlesThreeChest}) {
        if (o) o->SetActive(true);
    }
    // Set before the wait in ShowBonusTime, so a quick second tap closes the layer at once.
    openChest = true;
    StartCoroutine(ShowBonusTime());
}

Routine ActivityLevelCompletedTreasure::ShowBonusTime() {
    co_await Wait::Seconds(0.5f);
    if (!textBonusTime || !canvasAuxText) co_return;  // closed meanwhile
    auto* rt = dynamic_cast<RectTransform*>(textBonusTime->transform());
    auto* overlay = dynamic_cast<RectTransform*>(canvasAuxText->transform());
    // Places the label below its anchor by 15% of the overlay's height: 120 units for a height of
    // 800.
    if (rt && overlay) rt->SetAnchoredPosition(Vector2(0.0f, -0.15f * overlay->rect().height));
    const int bonus = ActivityManager::instance && ActivityManager::instance->coins
                          ? ActivityManager::instance->coins->coinsWonByBonusTime
                          : 0;
    if (auto* text = textBonusTime->GetComponentInChildren<Text>(true)) text->text = "+" + std::to_string(bonus);
    textBonusTime->SetActive(true);
}

void ActivityLevelCompletedTreasure::CloseThis() {
    if (canvasAuxText) Destroy(canvasAuxText.get());
    // The reference is cleared at once, so a ShowBonusTime still waiting finds no overlay and
    // stops.
    canvasAuxText = {};
    GameObject* canvas = GameObject::Find("Canvas");
    auto* screen = canvas ? canvas->GetComponent<NewActivityLevelCompleted>() : nullptr;
    if (!screen) {
        Debug::LogError("<activity> - ActivityLevelCompletedTreasure without the finish screen");
        return;
    }
    screen->CloseChest();
}

}  // namespace vandoria
