/*
 * Turns a press into an opening: a white wash, a one-second wait, then a scene load or the pet
 * selector, as nextStepToLoad says. The carousel sets that field whenever the centre house
 * changes, so it has to be up to date before a press. Touch starts WaitAndPlayScene, which asks
 * for the wash by raising changeFieldOfView; UpdateCR picks the flag up and runs LerpColor beside
 * it. openingPending bars further presses from then on, until FadeBack or ResetWhitePanel clears
 * it.
 */
#include "ui/houses/UIMenuHousesButtonPlay.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"

#include "core/Links.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "ui/houses/UIMenuHouses.h"
#include "ui/houses/UIMenuHousesSwipe.h"
#include "ui/topbar/UIMain.h"

namespace vandoria {

ENGINE_COPYABLE(UIMenuHousesButtonPlay);

const char* ToString(UIMenuHousesButtonPlay::TO_LOAD value) {
    switch (value) {
        case UIMenuHousesButtonPlay::TO_LOAD::World: return "World";
        case UIMenuHousesButtonPlay::TO_LOAD::PetView: return "PetView";
        case UIMenuHousesButtonPlay::TO_LOAD::Selector: return "Selector";
        case UIMenuHousesButtonPlay::TO_LOAD::Companion: return "Companion";
    }
    return "";
}

void UIMenuHousesButtonPlay::Start() {
    camera = engine::Camera::main();
    source = gameObject()->AddComponent<engine::AudioSource>();
    source->clip = sound;
    source->playOnAwake = false;
}

// The carousel switches this object off at the companion's house and on again elsewhere, so the
// polling loop is started anew each time it is enabled.
void UIMenuHousesButtonPlay::OnEnable() { updateCR_ = StartCoroutine(UpdateCR()); }

void UIMenuHousesButtonPlay::OnDisable() { StopCoroutine(updateCR_); }

engine::Routine UIMenuHousesButtonPlay::UpdateCR() {
    while (true) {
        if (changeFieldOfView) {
            // Lowered before the wash starts, so one request gives one wash and not another at
            // each 0.1 s poll.
            changeFieldOfView = false;
            StartCoroutine(LerpColor());
        }
        co_await engine::Wait::Seconds(0.1f);
    }
}

void UIMenuHousesButtonPlay::RefreshTextButton() {
    if (textButton) textButton->text = DataManager::GetTextUI("ui_play");
    if (arrow) arrow->SetActive(true);
}

void UIMenuHousesButtonPlay::ResetWhitePanel() {
    if (whitePanel) whitePanel->color = panelColor2;
    // Needed after the pet selector has opened: that path leaves the flag set, and the button
    // would ignore presses for good.
    openingPending = false;
}

void UIMenuHousesButtonPlay::Touch() {
    // A second press while a house is opening would load the scene (or the selector) twice.
    if (openingPending) {
        engine::Debug::Log("<menuhouses><button><pet> Touch() ignored: an opening is pending");
        return;
    }
    if (uIMenuHouses && uIMenuHouses->handTouchHub) uIMenuHouses->handTouchHub->HideHand();
    // The touch hint counts as done from the first accepted press; the carousel ends its drag hint
    // only once this one is done.
    DataManager::SetHintTouchHub(1);
    engine::PlayerPrefs::DeleteKey("boat_pos_saved");
    if (source) source->PlayOneShot(sound);
    StartCoroutine(WaitAndPlayScene());
}

engine::Routine UIMenuHousesButtonPlay::WaitAndPlayScene() {
    engine::Debug::Log(std::string("<menuhouses><button><pet> WaitAndPlayScene() - nextStepToLoad: ") +
                       ToString(nextStepToLoad));
    // Leaves before openingPending is set, since nothing further down this path would clear it for
    // the companion.
    if (nextStepToLoad == TO_LOAD::Companion) co_return;
    openingPending = true;
    changeFieldOfView = true;
    if (uIMenuHouses) uIMenuHouses->HideCloud();
    ViewManager* vm = ViewManager::instance;
    if (vm) vm->HideUIMain();
    // Leaves time for the wash, which takes up to 0.1 s to be noticed and about 0.3 s to run.
    co_await engine::Wait::Seconds(1.0f);
    // The selector depends on the top bar and its canvas, so a missing one is caught here and the
    // screen is given back instead of staying white.
    if (!CanOpen(nextStepToLoad)) {
        engine::Debug::LogWarning(std::string("<menuhouses><button><pet> WaitAndPlayScene() - nothing to open for ") +
                                  ToString(nextStepToLoad));
        co_await FadeBack();
        co_return;
    }
    // The activity host's fresh intelligence record joins with the activity subsystem.
    if (auto* world = engine::FindObjectOfType<WorldManagerLink>()) world->SetNeedRefreshWorld();
    // PrepareIndexSwipe reads this back, so the carousel comes up again on the house that was
    // opened.
    engine::PlayerPrefs::SetInt(DataManager::INDEX_WORLD_OPEN, UIMenuHousesSwipe::indexSwipe);
    switch (nextStepToLoad) {
        case TO_LOAD::Selector:
            if (vm)
                if (auto* bar = LinkOf<UIMain>(vm->uIMain)) bar->CreateViewPetSelection();
            break;
        case TO_LOAD::PetView:
            if (vm) vm->LoadScene(SCENE::PetView);
            break;
        case TO_LOAD::World:
            if (vm) vm->LoadScene(vm->GetWorldScene());
            break;
        case TO_LOAD::Companion: break;
    }
}

engine::Routine UIMenuHousesButtonPlay::LerpColor() {
    float progress = 0.0f;
    while (progress < 1.0f) {
        if (whitePanel)
            whitePanel->color = engine::Color::Lerp(panelColor2, panelColor1, std::clamp(progress, 0.0f, 1.0f));
        // With the default values a step is 0.02 / 0.3, about 0.067, so the wash takes some 15
        // steps of 0.02 s.
        progress += smoothness / duration;
        co_await engine::Wait::Seconds(smoothness);
    }
}

bool UIMenuHousesButtonPlay::CanOpen(TO_LOAD step) {
    switch (step) {
        case TO_LOAD::PetView: return true;
        case TO_LOAD::Selector: {
            ViewManager* vm = ViewManager::instance;
            auto* bar = vm ? LinkOf<UIMain>(vm->uIMain) : nullptr;
            return bar && bar->canvasPetSelector;
        }
        case TO_LOAD::World: return true;
        case TO_LOAD::Companion: return false;
    }
    return false;
}

engine::Routine UIMenuHousesButtonPlay::FadeBack() {
    // Starts from the colour the panel has now, so there is no jump if the wash stopped short of
    // full white.
    const engine::Color from = whitePanel ? whitePanel->color : panelColor1;
    for (float progress = 0.0f; progress < 1.0f; progress += smoothness / duration) {
        if (whitePanel) whitePanel->color = engine::Color::Lerp(from, panelColor2, progress);
        co_await engine::Wait::Seconds(smoothness);
    }
    // The loop ends without drawing progress 1, so the exact resting colour is set here.
    if (whitePanel) whitePanel->color = panelColor2;
    if (ViewManager::instance) ViewManager::instance->ShowUIMain();
    // Cleared last, so presses stay ignored while the panel is still fading.
    openingPending = false;
}

engine::Routine UIMenuHousesButtonPlay::LerpFOV() {
    float progress = 0.0f;
    while (progress < 1.0f) {
        if (camera) camera->fieldOfView = 45.0f - 35.0f * std::clamp(progress, 0.0f, 1.0f);
        progress += smoothness / durationFOV;
        co_await engine::Wait::Seconds(smoothness);
    }
}

}  // namespace vandoria
