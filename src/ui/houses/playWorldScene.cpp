/*
 * Sorts a press on a house from a swipe and from a press on the interface. Update records whether
 * the pointer is over an interface element, the swipe listener raises currentlySwiping for half a
 * second, and OnMouseDown acts on the first at once and, through WaitAndPlay, on the second after
 * a short delay. A side house makes the carousel move; the centre house plays its sound and
 * presses the play button.
 */
#include "ui/houses/playWorldScene.h"

#include <string>

#include "engine/scene/ObjectCopy.h"
#include "engine/core/Debug.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"

#include "core/view/ViewManager.h"
#include "ui/houses/ParentsSectionLink.h"
#include "ui/houses/UIMenuHouses.h"
#include "ui/houses/UIMenuHousesButtonPlay.h"
#include "ui/houses/UIMenuHousesSwipe.h"
#include "ui/topbar/UIMain.h"

namespace vandoria {

ENGINE_COPYABLE(playWorldScene);

using engine::Debug;

namespace {
const char* TF(bool b) { return b ? "True" : "False"; }
}  // namespace

void playWorldScene::Start() {
    source_ = gameObject()->AddComponent<engine::AudioSource>();
    source_->clip = sound;
    source_->playOnAwake = false;
}

void playWorldScene::OnEnable() {
    swipeListener_ =
        engine::Gestures::current().AddSwipeListener([this](const engine::SwipeEvent&) { OnFingerSwipe(); });
}

void playWorldScene::OnDisable() { engine::Gestures::current().RemoveListener(swipeListener_); }

void playWorldScene::Update() {
    if (ViewManager::IsDesktop()) {
        if (engine::Input::GetMouseButtonDown(0)) mouseOverUI = ViewManager::IsPointerOverUIObject();
        return;
    }
    // With no finger down the loop does not run, so the flag keeps the answer from the last touch.
    for (int i = 0; i < engine::Input::touchCount(); ++i) mouseOverUI = ViewManager::IsPointerOverUIObject();
}

void playWorldScene::OnFingerSwipe() {
    currentlySwiping = true;
    if (isActiveAndEnabled()) StartCoroutine(WaitAndChange());
}

engine::Routine playWorldScene::WaitAndChange() {
    co_await engine::Wait::Seconds(0.5f);
    currentlySwiping = false;
}

void playWorldScene::OnMouseDown() {
    const int centre = UIMenuHousesSwipe::indexSwipe;
    Debug::Log(std::string("<house> - Touch House - parentsAreaOpened: ") + TF(UIMenuHouses::parentsAreaOpened) + " " +
               TF(UIMain::isOpeningDailyReward));
    Debug::Log(std::string("<house> - Touch House - mouseOverUI: ") + TF(mouseOverUI) + " " + std::to_string(centre) +
               " " + std::to_string(houseIndex));
    if (mouseOverUI) return;
    // This comes before the parents-area and daily-reward checks, so those hold back only the
    // opening of a world, not a carousel move.
    if (houseIndex != centre) {
        Debug::LogWarning("<house> - Move from " + std::to_string(centre) + " to " + std::to_string(houseIndex));
        if (uIMenuHousesSwipe) uIMenuHousesSwipe->MoveToHouseTouch(houseIndex);
        return;
    }
    if (UIMenuHouses::parentsAreaOpened || ParentsGateFlags::isOpeningParentArea ||
        ParentsGateFlags::isOpeningTimeLimit || UIMain::isOpeningDailyReward)
        return;
    Debug::Log("<house> - Open the world  " + std::to_string(centre));
    StartCoroutine(WaitAndPlay());
}

engine::Routine playWorldScene::WaitAndPlay() {
    // The press arrives before a swipe can be recognised, hence the wait. With no earlier swipe
    // pending, one reported at 0.10 s holds the flag until 0.60 s, so the check at 0.15 s sees it
    // and drops the tap.
    co_await engine::Wait::Seconds(0.15f);
    if (currentlySwiping) co_return;
    if (source_) source_->PlayOneShot(sound);
    if (UIMenuHousesButtonPlay::instance) UIMenuHousesButtonPlay::instance->Touch();
}

}  // namespace vandoria
