// The oxygen free game: the ocean game at night against an oxygen clock per basket.
#include "engine/core/Debug.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "core/data/DataManager.h"
#include "games/nature/common/ocean/K6_LNK_RCA.h"
#include "util/behaviours/RandomMovement.h"
#include "util/behaviours/RotateTowards.h"
#include "widgets/camera/AnimateCamera.h"
#include "widgets/camera/CameraPositions.h"
#include "widgets/scene/AnimateInitRotation.h"

namespace vandoria {

using engine::Debug;
using engine::Vector3;

namespace {
// The card and the concept inside it that a round's outcome is filed under. The success and
// failure paths share both names, so the two results of one exercise end up in the same place.
constexpr const char* OXYGEN_CARD = "UAC_RITOX";
constexpr const char* OXYGEN_CONCEPT = "collected_in_time";
}  // namespace

// Offers a round, either the first or a replay. The count goes up only when the button is pressed,
// so the label reads "ui_play" while timesPlayed is 0 and "ui_play_again" after that.
void K6_LNK_RCA::ShowPlayMiniGameButton() {
    DeactivateArrowHint();
    if (playButtonText) playButtonText->text = DataManager::GetTextUI(timesPlayed > 0 ? "ui_play_again" : "ui_play");
    if (playButton) playButton->SetActive(true);
}

void K6_LNK_RCA::StartMiniGame() {
    // The post-increment tests the old value: the first press sees 0 and goes straight to the
    // intro, the second sees 1 and takes the restart path. RestartMiniGame calls PlayMiniGame
    // itself at its end, so both paths run the intro.
    if (timesPlayed++ == 0)
        PlayMiniGame();
    else
        StartCoroutine(RestartMiniGame());
    level = 0;
    if (playButton) playButton->SetActive(false);
    if (ActivityManager* host = ActivityManager::instance; host && host->bar) {
        host->bar->ResetAll();
        host->bar->SetInfo(totalWasteToCollect, false);
    }
}

void K6_LNK_RCA::PlayMiniGame() {
    StartCoroutine(PlayIntro());
    if (cameraInitialRotationAnimation) cameraInitialRotationAnimation->SetEnabled(true);
}

void K6_LNK_RCA::StartOxygenConsumption(float delayToStart) {
    // Any earlier clock is stopped first. Two running timers would both subtract from
    // timerCooldown, and the oxygen would drain at double speed.
    StopCoroutine(oxygenTimer);
    oxygenTimer = StartCoroutine(MiniGameTimer(delayToStart));
}

engine::Routine K6_LNK_RCA::MiniGameTimer(float delayToStart) {
    // The delay is cut to whole seconds, so 2.7 waits 2 seconds and 0.9 does not hold the clock
    // back by a second.
    co_await engine::Wait::Seconds(static_cast<float>(static_cast<int>(delayToStart)));
    oxygenEmpty = false;
    timerCooldown = timerDuration;
    while (timerCooldown > 0.0f) {
        timerCooldown -= engine::Time::deltaTime();
        // The hand's angle is the share of oxygen left. With a duration of 150, a cooldown of 75
        // gives 0.5 * 360 = 180 degrees, and the hand nears 0 as time runs out.
        if (timerIndicator && timerDuration > 0.0f)
            timerIndicator->localRotation =
                engine::Quaternion::Euler(Vector3(0.0f, 0.0f, timerCooldown / timerDuration * 360.0f));
        co_await engine::Wait::Frame();
    }
    DisableWasteDragging();
    oxygenEmpty = true;
    // When a basket is being cleaned at the moment the clock runs out, the drowning scene is not
    // started from here; oxygenEmpty still records that time is up.
    if (!cleaningBasket) StartCoroutine(AnimateCompanionDrowning());
}

void K6_LNK_RCA::AddCorrectOxygenCorrect() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    host->SetOptionInCard(true, OXYGEN_CARD, OXYGEN_CONCEPT, false);
    host->AddAttempt(OXYGEN_CARD, OXYGEN_CONCEPT, true);
    if (host->coins) host->coins->coinsWonByPlay += 1;
}

engine::Routine K6_LNK_RCA::AnimateCompanionDrowning() {
    Debug::LogError("<activity> >> AnimateCompanionDrowning()");
    // The failed attempt is filed before the companion check, so it counts even when there is no
    // companion to animate.
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCardOnlyAttempt(OXYGEN_CARD, OXYGEN_CONCEPT, false);
        host->AddAttempt(OXYGEN_CARD, OXYGEN_CONCEPT, false);
    }
    if (!companion) co_return;
    // The companion joins the camera because its goal points hang there too; it then keeps its
    // place in the view if the player looks around. Random movement is switched off next, or it
    // would pull against MoveCompanion.
    if (Cam()) companion->transform()->SetParent(Cam(), true);
    if (companionMovement) companionMovement->SetEnabled(false);
    if (companionRotationScr) companionRotationScr->target = companionPositionFrontCameraAway;
    co_await MoveCompanion(companionPositionFrontCameraAway, 3.0f, false);
    if (companionRotationScr) companionRotationScr->target = Cam();
    if (companionAnimator) companionAnimator->SetTrigger("drowning");
    if (AudioManager::instance)
        AudioManager::instance->PlayClipOnCompanion(vfs.Get<engine::AudioClip>("Sounds/companion_drowning"));
    co_await engine::Wait::Seconds(3.0f);
    if (companionAnimator) {
        companionAnimator->SetTrigger("swim");
        companionAnimator->SetFloat("swim_speed", 2.0f);
    }
    if (companionRotationScr) companionRotationScr->target = companionPositionToEmptyBasket;
    co_await MoveCompanion(companionPositionToEmptyBasket, 4.0f, true);
    if (companionRotationScr) companionRotationScr->target = Cam();
    ShowPlayMiniGameButton();
}

engine::Routine K6_LNK_RCA::RestartMiniGame() {
    // The basket is taken off whatever carried it before the camera moves, so it stays put in the
    // world during the zoom.
    if (basket && world) basket->transform()->SetParent(world->transform(), true);
    if (animateCamera && cameraPositions && !cameraPositions->positions.empty())
        animateCamera->ZoomTo(cameraPositions->positions[0], 2.0f, LERP_TYPE::EASE_OUT);
    if (cameraInitialRotationAnimation) cameraInitialRotationAnimation->RestartToInitialRotationAnimated(2.0f);
    // The zoom and the turn back each take 2 seconds and run side by side; this wait lets both
    // finish before the basket and the sea floor are changed.
    co_await engine::Wait::Seconds(2.0f);
    CleanBasket();
    // A replay is the first play again: the sea floor level, nothing counted, full oxygen (a
    // piece in before the clock starts counts), no littering, and an animal left waiting free.
    level = 0;
    totalWasteCollected = 0;
    oxygenEmpty = false;
    StopCoroutine(throwingWasteOnAnimals);
    ReleaseAnimalToHelp();
    CleanAllWasteOfOcean();
    CreateWaste();
    // The new pieces wait for the hand-over, as at set-up.
    DisableWasteDragging();
    if (basket && companionBody) {
        basket->transform()->SetParent(companionBody->transform(), true);
        if (basketPositionOnCompanion) basket->transform()->SetPosition(basketPositionOnCompanion->position());
    }
    if (cameraInitialRotationAnimation) cameraInitialRotationAnimation->RestartRotationAnimation();
    PlayMiniGame();
    helpingAnimal = false;
}

// Entries whose piece is already gone are skipped, and the list is emptied afterwards.
// RestartMiniGame must call this before CreateWaste, or the new pieces would be destroyed with the
// old ones.
void K6_LNK_RCA::CleanAllWasteOfOcean() {
    for (auto& waste : wasteObjects)
        if (waste) engine::Destroy(waste.get());
    wasteObjects.clear();
}

}  // namespace vandoria
