/*
 * Runs the sea clean-up, as an activity or as a free game with oxygen. Start builds the sea floor,
 * the basket and the waste, then PlayIntro lets the companion bring the basket to the camera,
 * which unlocks dragging. Each collected piece calls CorrectAnswer; when the level's limit is
 * reached, the companion carries the basket off, CleanBasket empties it and bringBasketToCamera
 * returns it. `cleaningBasket` ties these routines together: while it is set, new pieces are not
 * counted and the progress check waits.
 */
#include "games/nature/common/ocean/K6_LNK_RCA.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "games/nature/common/ocean/DragWasteObject.h"
#include "games/nature/common/ocean/UnderwaterAnimals.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/behaviours/RandomMovement.h"
#include "util/behaviours/RotateTowards.h"
#include "util/math/LerpUtils.h"
#include "util/orientation/OrientationMan.h"
#include "widgets/camera/AnimateCamera.h"
#include "widgets/camera/CameraPositions.h"
#include "widgets/scene/AnimateInitRotation.h"

namespace vandoria {

ENGINE_COPYABLE(K6_LNK_RCA);

using engine::Debug;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// The loops add a frame's share to their counter and can pass 1 on the last step, so the result is
// clamped to keep a move from going beyond its target.
float EaseClamped(float i) { return engine::Mathf::Clamp01(LerpUtils::EaseOut(i)); }

// These are candidates: LoadWastePrefabs leaves out a name without a template, without waste data,
// or marked as worn by an animal.
const char* WASTE_TEMPLATES[] = {"recycling_glass_bottle_big",  "recycling_glass_bottle_juice",
                                 "recycling_glass_bottle_mayo", "recycling_glass_bottle_softdrink",
                                 "recycling_glass_bottle_wine", "recycling_metal_can_coke_1",
                                 "recycling_metal_can_coke_2",  "recycling_metal_can_gas",
                                 "recycling_metal_can_tuna_1",  "recycling_metal_can_tuna_2",
                                 "recycling_plastic_bottle_1",  "recycling_plastic_bottle_2",
                                 "recycling_plastic_bottle_3",  "waste_metal_bicycle_ring",
                                 "waste_plastic_bag",           "waste_plastic_diaper",
                                 "waste_plastic_fish_net",      "waste_plastic_sandalia"};

}  // namespace

// The result becomes a folder name in the asset paths built in Start, so an unset language still
// gives a usable word.
std::string K6_LNK_RCA::LangName() const {
    return DataManager::lang == LANGUAGE::_null ? "none" : std::string(LanguageName(DataManager::lang));
}

engine::Transform* K6_LNK_RCA::Cam() const {
    engine::Camera* main = engine::Camera::main();
    return main ? main->transform() : nullptr;
}

// Gives null for an index outside the list, which also covers calls made before
// PrepareInstructions has filled it.
engine::AudioClipPtr K6_LNK_RCA::Instruction(int index) const {
    return index >= 0 && index < static_cast<int>(instructionsCompanion.size())
               ? instructionsCompanion[static_cast<size_t>(index)]
               : nullptr;
}

// The number of pieces that fill the basket on this level. `level` keeps rising with each
// emptying, so past the end of the table the last entry is used again: with three entries, level 5
// reads index 2. An empty table gives 0, which makes the first counted piece fill the basket.
int K6_LNK_RCA::LevelLimit() const {
    if (levelWasteLimit.empty()) return 0;
    const int last = static_cast<int>(levelWasteLimit.size()) - 1;
    return levelWasteLimit[static_cast<size_t>(std::clamp(level, 0, last))];
}

// The key names the text here and the audio clip in PrepareInstructions and PlayTeachWord, so a
// key must exist in both places for speech and banner to match.
void K6_LNK_RCA::Banner(const std::string& key, float seconds) {
    UICompanionMessage* banner = TheBanner();
    if (!banner) return;
    banner->PutInTop();
    banner->SetDobleLineSize(DataManager::GetTextActivities(key));
    banner->ShowMessage(seconds);
}

void K6_LNK_RCA::Awake() {
    LearningActivity::Awake();
    engine::Screen::SetSleepTimeoutNever(true);
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
}

// The order matters. The locator comes first because the loads below go through it, and the basket
// comes before the waste because each piece is given `basketTarget`. The goal is set before the
// bar is told about it.
void K6_LNK_RCA::Start() {
    ActivityManager* host = ActivityManager::instance;
    const std::string lang = LangName();
    // 1. The locator.
    builtIn = VFS("AssetBundle/K6_LNK_RCA/", "AssetBundle/Environment/", "AssetBundle/RecycleAssets/Prefabs/",
                  "AssetBundle/Residues/Prefabs", "AssetBundle/", "AssetBundle/Companion/Teach/Sounds/" + lang + "/",
                  "AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    if (!ABManager::instance) {
        vfs = builtIn;
    } else {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    }
    // 2. The environment and its sea life.
    if (auto env = vfs.Get<engine::ObjectTemplate>("Underwater/Model/UNDERWATER")) {
        if (GameObject* made = engine::ObjectTemplates::Instantiate(*env, world ? world->transform() : nullptr)) {
            made->transform()->localPosition = Vector3(0.0f, 0.0f, -5.476575f);
            made->transform()->localRotation = engine::Quaternion::identity();
            underwaterAnimalsScr = made->GetComponentInChildren<UnderwaterAnimals>();
        }
    }
    if (isMiniGame) {
        if (underwaterAnimalsScr) {
            underwaterAnimalsScr->nightMode = true;
            underwaterAnimalsScr->octopusNightColor = engine::Color(0.0f, 1.0f, 1.0f, 1.0f);
        }
        // The search goes by tag through the scene, so it has to follow the creation of the
        // environment to find floors that came with it.
        const std::vector<GameObject*> floors = GameObject::FindGameObjectsWithTag("Floor");
        Debug::Log("Floor objects: " + std::to_string(floors.size()));
        engine::MaterialPtr sand =
            builtIn.Get<engine::Material>("Underwater/Materials/naturalist_underwater_sand_night");
        if (sand) Debug::Log("sand material: " + sand->name);
        for (GameObject* floor : floors)
            if (auto* r = floor->GetComponent<engine::MeshRenderer>(); r && sand) r->sharedMaterials = {sand};
    }
    // 3. The basket on the companion.
    if (auto t = vfs.Get<engine::ObjectTemplate>("underwater_basket")) {
        if (GameObject* made =
                engine::ObjectTemplates::Instantiate(*t, companionBody ? companionBody->transform() : nullptr)) {
            basket = made;
            if (basketPositionOnCompanion) made->transform()->SetPosition(basketPositionOnCompanion->position());
            made->transform()->localRotation = engine::Quaternion::identity();
            made->transform()->localScale = Vector3::one() * 1.428571f;
            // The parts are found by child name, so renaming them in the template breaks the link.
            // Without a target the pieces have no basket, and their LateUpdate then does nothing.
            basketTarget = made->transform()->Find("basket_target");
            if (engine::Transform* border = made->transform()->Find("basket_border"))
                basketBorder = border->gameObject()->GetComponent<engine::MeshRenderer>();
            if (engine::Transform* helpers = made->transform()->Find("colliders/ColliderHelpers")) {
                basketExternalCollidersHelpers = helpers->gameObject();
                // The helper colliders stay off until a piece reports that it is over the basket.
                helpers->gameObject()->SetActive(false);
            }
        }
    }
    // 4. The own sound player and the waste templates.
    audioSource = GetComponent<engine::AudioSource>();
    LoadWastePrefabs();
    std::string names;
    for (const auto& p : draggingWasteObjectsPrefabs) names += " " + p->name;
    Debug::Log("waste prefabs:" + names);
    // 5. The sea floor.
    CreateWaste();
    // Must follow CreateWaste, since it walks the list filled there and pieces start out
    // draggable. Dragging stays locked until bringBasketToCamera has delivered the basket.
    DisableWasteDragging();
    PlayEcosystemSound();
    DeactivateGyro();
    // 6. The goal.
    totalWasteToCollect = 10;
    if (isMiniGame) SetBorderColor(basketBorderNormalColor);
    // 7. The host.
    LearningActivity::Start();
    if (host && host->bar) host->bar->SetInfo(totalWasteToCollect, false);
    PrepareInstructions();
    if (host) host->PrepareCongratsCompanion();
    // 8. The activity, or the free game waiting for its Play button.
    if (host) {
        if (!isMiniGame) {
            host->LoadInfoIntelligenceSimulate(CODE, false);
            host->InitAttemps(CODE, false);
        } else {
            ActivityManager::isGame = true;
            ActivityManager::activityIntelligence = "NAT";
            host->LoadInfoIntelligenceSimulate(GAME_CODE, true);
            host->InitAttemps(GAME_CODE, false);
        }
    }
    if (!isMiniGame)
        StartCoroutine(PlayIntro());
    else
        ShowPlayMiniGameButton();
    // 9. The play time.
    if (host) host->PlayTimer();
}

// Keeps a template only if its data has a "waste" object whose "onAnimal" is false or absent. If
// none passes, CreateWaste leaves the sea floor empty.
void K6_LNK_RCA::LoadWastePrefabs() {
    draggingWasteObjectsPrefabs.clear();
    for (const char* name : WASTE_TEMPLATES) {
        auto t = vfs.Get<engine::ObjectTemplate>(name);
        if (!t || !t->data.is_object()) continue;
        auto waste = t->data.find("waste");
        if (waste != t->data.end() && waste->is_object() && !waste->value("onAnimal", false))
            draggingWasteObjectsPrefabs.push_back(t);
    }
}

// The order of the keys must match the index constants given to Instruction. Whatever the lookup
// returns is stored, even null, so a missing clip doesn't shift the ones after it.
void K6_LNK_RCA::PrepareInstructions() {
    instructionsCompanion.clear();
    for (const char* key : {INTRO_CLIP, QUESTION_1_CLIP, BASKET_FULL_TO_CLEAN, HELP_REMOVE_WASTE_ON_ANIMAL})
        instructionsCompanion.push_back(vfs.Get<engine::AudioClip>(key));
}

// Scatters the pieces around the origin. Templates are drawn independently, so the same kind can
// appear several times.
void K6_LNK_RCA::CreateWaste() {
    if (draggingWasteObjectsPrefabs.empty()) return;
    for (int n = 0; n < wasteOnSeabed; ++n) {
        // The range gives the distance from the middle and the coin toss gives the side. With a
        // range of 2 to 8, x lands in 2 to 8 or -8 to -2, so the strip around the centre stays
        // free.
        float x = engine::Random::Range(minPositionRange.x, maxPositionRange.x);
        if (!(engine::Random::value() > 0.5f)) x = -x;
        float z = engine::Random::Range(minPositionRange.z, maxPositionRange.z);
        if (!(engine::Random::value() > 0.5f)) z = -z;
        const Vector3 at(x, initWasteYPosition, z);
        const Vector3 euler(static_cast<float>(engine::Random::Range(0, 360)),
                            static_cast<float>(engine::Random::Range(0, 360)),
                            static_cast<float>(engine::Random::Range(0, 360)));
        const auto& prefab = draggingWasteObjectsPrefabs[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(draggingWasteObjectsPrefabs.size())))];
        GameObject* piece = engine::ObjectTemplates::Instantiate(*prefab);
        if (!piece) continue;
        // CorrectAnswer strips this suffix again to get the name it reports to the host.
        piece->name += "(Clone)";
        piece->transform()->SetPosition(at);
        piece->transform()->SetRotation(engine::Quaternion::Euler(euler));
        if (world) piece->transform()->SetParent(world->transform(), true);
        auto* drag = piece->GetComponent<DragWasteObject>();
        if (drag) {
            // The basket has to be set before RefreshScale, which returns at once without one.
            drag->basket = basketTarget;
            drag->RefreshScale();
            Ref<K6_LNK_RCA> self(this);
            drag->onCollected = [self](GameObject* collected) {
                // The callback runs long after this loop, so both objects are tested again at that
                // point.
                if (!self || !collected) return;
                Debug::Log("- Waste Collected: " + collected->name);
                // `currentAC` is set before the call because CorrectAnswer reports the answer
                // under it.
                self->currentAC = self->isMiniGame ? "UAC_RITOX" : "UAC_IRCEN";
                self->CorrectAnswer(collected);
            };
            drag->wasteOverBasket = [self] {
                if (self) self->ActivateHelperColliders();
            };
            wasteDragScr.push_back(drag);
        }
        // Pieces without a drag component are listed here too, but not in `wasteDragScr`, so
        // switching dragging on or off doesn't touch them.
        wasteObjects.push_back(piece);
    }
}

void K6_LNK_RCA::ActivateHelperColliders() {
    if (basketExternalCollidersHelpers) basketExternalCollidersHelpers->SetActive(true);
}

void K6_LNK_RCA::DeactivateHelperColliders() {
    if (basketExternalCollidersHelpers) basketExternalCollidersHelpers->SetActive(false);
}

// The list keeps its entries for pieces that CleanBasket has destroyed, hence the test on each
// one.
void K6_LNK_RCA::EnableWasteDragging() {
    Debug::Log("Enabling Waste Dragging");
    for (auto& piece : wasteDragScr)
        if (piece) piece->canDrag = true;
}

void K6_LNK_RCA::DisableWasteDragging() {
    Debug::Log("Disabling Waste Dragging");
    for (auto& piece : wasteDragScr)
        if (piece) piece->canDrag = false;
}

void K6_LNK_RCA::PlayEcosystemSound() {
    if (!audioSource) return;
    audioSource->clip = vfs.Get<engine::AudioClip>("Sounds/marine");
    audioSource->loop = true;
    if (audioSource->clip) audioSource->Play();
}

void K6_LNK_RCA::DeactivateGyro() {
    if (gyroscopeScr) gyroscopeScr->SetEnabled(false);
}

// The rotation is saved, the gyroscope script gets one frame to start, and then the saved rotation
// is put back. Without this the view could jump when the script takes over.
engine::Routine K6_LNK_RCA::ActivateGyro() {
    if (uiHintVR) uiHintVR->Show();
    if (!gyroscopeScr) co_return;
    lastGyroRotation = gyroscopeScr->transform()->rotation();
    gyroscopeScr->SetEnabled(true);
    co_await engine::Wait::Frame();
    if (gyroscopeScr) gyroscopeScr->transform()->SetRotation(lastGyroRotation);
}

// Plays the introduction while the camera zooms and the companion brings the basket, then turns on
// the gyroscope and asks the question. The flight and the speech run side by side, so their times
// are worked out together.
engine::Routine K6_LNK_RCA::PlayIntro() {
    co_await engine::Wait::Frame();
    const engine::AudioClipPtr intro = Instruction(INTRO_CLIP_INDEX), question = Instruction(QUESTION_1_CLIP_INDEX);
    Banner(INTRO_CLIP, 0.0f);
    if (AudioManager::instance) AudioManager::instance->PlayClipOnCompanion(intro);
    if (waterInSound) waterInSound->Play();
    // With a 5 second intro and a 4 second question this is 12 seconds. The question starts 5 + 3
    // = 8 seconds after the flight begins, so the basket arrives about when the question ends.
    const float d = Length(intro) + Length(question) + 3.0f;
    if (cameraInitRotation) cameraInitRotation->duration = d;
    if (animateCamera && cameraPositions && cameraPositions->positions.size() > 1)
        animateCamera->ZoomTo(cameraPositions->positions[1], d, LERP_TYPE::LINEAR);
    if (isMiniGame && companion && companionPositionFrontCameraAway) {
        // The companion's own movement is switched off so that it doesn't work against
        // MoveCompanion; bringBasketToCamera switches it on again.
        if (companionMovement) companionMovement->SetEnabled(false);
        if (timesPlayed > 1 && companionAnimator) companionAnimator->SetTrigger("swim_with_basket");
        co_await MoveCompanion(companionPositionFrontCameraAway, 1.5f, false);
    }
    StartCoroutine(bringBasketToCamera(d));
    co_await engine::Wait::Seconds(Length(intro) + 3.0f);
    StartCoroutine(ActivateGyro());
    StartCoroutine(PlayNewOptionSound());
}

void K6_LNK_RCA::SetTextIntruction() {
    const engine::AudioClipPtr clip = Instruction(QUESTION_1_CLIP_INDEX);
    Banner(QUESTION_1_CLIP, Length(clip) + 3.0f);
    if (AudioManager::instance) AudioManager::instance->PlayClipOnCompanion(clip);
}

engine::Routine K6_LNK_RCA::PlayNewOptionSound() {
    SetTextIntruction();
    co_await engine::Wait::Seconds(Length(Instruction(QUESTION_1_CLIP_INDEX)));
}

void K6_LNK_RCA::PlayPhraseToCleanBasket() {
    const engine::AudioClipPtr clip = Instruction(BASKET_FULL_TO_CLEAN_INDEX);
    Banner(BASKET_FULL_TO_CLEAN, Length(clip) + 3.0f);
    if (AudioManager::instance) AudioManager::instance->PlayClipOnCompanion(clip);
}

// Moves from a fixed start to a target whose position is read each frame, so a moving target is
// still reached. A time of zero or less arrives in one step. Both objects are tested again inside
// the loop because either may vanish between frames.
engine::Routine K6_LNK_RCA::MoveCompanion(Ref<engine::Transform> target, float seconds, bool linear) {
    if (!companion || !target) co_return;
    const Vector3 p0 = companion->transform()->position();
    float i = 0.0f;
    while (i < 1.0f) {
        i += seconds > 0.0f ? engine::Time::deltaTime() / seconds : 1.0f;
        const float t = linear ? engine::Mathf::Clamp01(i) : EaseClamped(i);
        if (!companion || !target) co_return;
        companion->transform()->SetPosition(p0 + (target->position() - p0) * t);
        co_await engine::Wait::Frame();
    }
}

// Flies the companion to the camera with the basket on its body, leaves the basket with the camera
// and sets the companion free in the world. It serves both the introduction and the return after
// each emptying.
engine::Routine K6_LNK_RCA::bringBasketToCamera(float duration) {
    if (!companion) co_return;
    // While it hangs under the camera the companion turns with the view. The start point is read
    // after this step and in world space, like the target.
    if (Cam()) companion->transform()->SetParent(Cam(), true);
    if (basket && companionBody) basket->transform()->SetParent(companionBody->transform(), true);
    const Vector3 p0 = companion->transform()->position();
    if (companionRotationScr) companionRotationScr->target = Cam();
    float i = 0.0f;
    while (true) {
        i += duration > 0.0f ? engine::Time::deltaTime() / duration : 1.0f;
        const float t = EaseClamped(i);
        if (companionPositionOnCameraWithBasket)
            companion->transform()->SetPosition(p0 + (companionPositionOnCameraWithBasket->position() - p0) * t);
        if (i >= 1.0f) break;
        co_await engine::Wait::Frame();
    }
    if (companionAnimator) companionAnimator->SetTrigger("setting_basket_on_camera");
    // Gives the hand-over animation a second before the basket changes parent.
    co_await engine::Wait::Seconds(1.0f);
    if (basket && Cam()) {
        basket->transform()->SetParent(Cam(), true);
        StartCoroutine(FixBasketPosition(basketOnCameraPosition));
    }
    if (world) companion->transform()->SetParent(world->transform(), true);
    if (companionMovement) companionMovement->SetEnabled(true);
    if (companionAnimator) companionAnimator->SetTrigger("swim");
    if (companionRotationScr) companionRotationScr->SetEnabled(true);
    if (companionMovement) companionMovement->Reset();
    // Ends the lock set in Start or on a full basket. It comes last so that a piece can't be
    // grabbed while the basket is still on its way.
    EnableWasteDragging();
    // Oxygen starts to run when the basket is in place, and CleanBasket stops the timer, so the
    // trip to empty it costs none.
    if (isMiniGame) StartOxygenConsumption(1.0f);
}

engine::Routine K6_LNK_RCA::FixBasketPosition(Ref<engine::Transform> target) {
    if (!basket || !target) co_return;
    const Vector3 from = basket->transform()->position();
    float i = 0.0f;
    while (i < 1.0f) {
        i += engine::Time::deltaTime() / 0.25f;
        if (!basket || !target) co_return;
        basket->transform()->SetPosition(from + (target->position() - from) * EaseClamped(i));
        co_await engine::Wait::Frame();
    }
    if (basket && target) basket->transform()->SetPosition(target->position());
}

// Called once for each collected piece. It first reports to the host or adds oxygen, then counts
// the piece, and last starts the feedback.
void K6_LNK_RCA::CorrectAnswer(GameObject* newWasteCollected) {
    if (!newWasteCollected) return;
    std::string conceptSlug = newWasteCollected->name;
    // Removes every "(Clone)", which is 7 characters long: "waste_plastic_bag(Clone)" becomes
    // "waste_plastic_bag".
    for (size_t at; (at = conceptSlug.find("(Clone)")) != std::string::npos;) conceptSlug.erase(at, 7);
    ActivityManager* host = ActivityManager::instance;
    if (!isMiniGame) {
        if (host) {
            host->SetOptionInCard(true, currentAC, conceptSlug, false);
            host->AddAttempt(currentAC, conceptSlug, true);
        }
    } else {
        AddCorrectOxygenCorrect();
    }
    // A piece reaching the basket while it is emptied (or after the oxygen ran out) is
    // reported but not counted.
    if (cleaningBasket || (isMiniGame && oxygenEmpty)) return;
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    if (host && host->bar) host->bar->Increase();
    wasteCollectedOnLevel.push_back(newWasteCollected);
    ++totalWasteCollected;
    // With a limit of 3, the third piece sets the flag and locks dragging. This must come before
    // AnimateCorrectAnswer starts, as that routine picks its wait by the flag.
    if (static_cast<int>(wasteCollectedOnLevel.size()) >= LevelLimit()) {
        cleaningBasket = true;
        DisableWasteDragging();
    }
    if (correctAnswerAnimation.IsRunning()) {
        StopCoroutine(correctAnswerAnimation);
        // The cut-short routine's progress check runs here.
        if (!validateProgressFinished) {
            StopCoroutine(validatingProgressFinished);
            validatingProgressFinished = StartCoroutine(SetNewOption());
            validateProgressFinished = true;
        }
    }
    correctAnswerAnimation = StartCoroutine(AnimateCorrectAnswer());
}

void K6_LNK_RCA::SetBorderColor(const engine::Color& c) {
    if (basketBorder && basketBorder->material()) basketBorder->material()->SetColor(c);
}

// Highlights the basket, gives praise or sends the basket off, then starts the progress check.
// Without an emptying it takes 1 + 1 + 2 = 4 seconds, so another piece can easily land while it
// runs; `validateProgressFinished` tells CorrectAnswer whether the check has already been started.
engine::Routine K6_LNK_RCA::AnimateCorrectAnswer() {
    validateProgressFinished = false;
    SetBorderColor(basketHighlightColor);
    co_await engine::Wait::Seconds(1.0f);
    if (static_cast<int>(wasteCollectedOnLevel.size()) < LevelLimit())
        PlayCongratsSound();
    else
        StartCoroutine(bringCompanionToCamera(4.0f));
    // On a full basket the wait lasts until CleanBasket clears the flag, so the border and the
    // progress check hold until the basket is empty.
    if (cleaningBasket)
        co_await engine::Wait::While([this] { return cleaningBasket; });
    else
        co_await engine::Wait::Seconds(1.0f);
    StopCoroutine(validatingProgressFinished);
    validatingProgressFinished = StartCoroutine(SetNewOption());
    validateProgressFinished = true;
    SetBorderColor(isMiniGame ? basketBorderNormalColor : basketNormalColor);
    co_await engine::Wait::Seconds(2.0f);
    // The helpers stay on for two seconds after the check. A new piece restarts this routine and
    // so puts off the switch.
    DeactivateHelperColliders();
}

// Either ends the activity or moves on to the next option. The finish view waits for a running
// emptying, so it doesn't appear over the companion's trip.
engine::Routine K6_LNK_RCA::SetNewOption() {
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar && host->bar->Finish()) {
        Debug::Log("FINISH ACTIVITY");
        co_await engine::Wait::While([this] { return cleaningBasket; });
        if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
    } else {
        Debug::Log("CONTINUE");
        ++indexOpt;
    }
}

// About half of the calls say a teach word instead of the host's praise. NextCongrat runs in both
// cases and comes before the host's clip is read.
void K6_LNK_RCA::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    host->NextCongrat();
    if (engine::Random::value() > 0.5f) {
        PlayTeachWord();
        return;
    }
    const engine::AudioClipPtr clip = host->audioCompanion ? host->audioCompanion->clip : nullptr;
    if (AudioManager::instance && clip) AudioManager::instance->PlayClipOnCompanionIfNotSpeaking(clip);
}

void K6_LNK_RCA::PlayTeachWord() {
    if (teachWords.empty()) return;
    const std::string& key =
        teachWords[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(teachWords.size())))];
    const engine::AudioClipPtr clip = vfs.Get<engine::AudioClip>(key);
    if (!clip || !AudioManager::instance) return;
    // The banner depends on the call's result, so no text appears for a word that was not spoken.
    if (AudioManager::instance->PlayClipOnCompanionIfNotSpeaking(clip)) Banner(key, Length(clip) + 3.0f);
}

void K6_LNK_RCA::BringCompanionToCleanBasket() { StartCoroutine(bringCompanionToCamera(4.0f)); }

// The full-basket trip: the companion swims to the camera, takes the basket, carries it to the
// emptying place, has CleanBasket clear it and starts the way back. Once the goal is reached it
// praises the child instead of announcing the cleaning.
engine::Routine K6_LNK_RCA::bringCompanionToCamera(float duration) {
    if (totalWasteCollected < totalWasteToCollect)
        PlayPhraseToCleanBasket();
    else
        PlayCongratsSound();
    if (!companion) co_return;
    const Vector3 p0 = companion->transform()->position();
    if (companionMovement) companionMovement->SetEnabled(false);
    if (companionRotationScr) companionRotationScr->target = Cam();
    float i = 0.0f;
    bool fired = false;
    while (true) {
        i += duration > 0.0f ? engine::Time::deltaTime() / duration : 1.0f;
        if (companionPositionOnCameraWithBasket)
            companion->transform()->SetPosition(p0 + (companionPositionOnCameraWithBasket->position() - p0) *
                                                         EaseClamped(i));
        // Starts the hand-over animation at 70 percent of the way, 2.8 seconds into a 4 second
        // flight, so that it is under way on arrival. `fired` keeps the trigger from being set
        // again on later frames.
        if (i > 0.7f && !fired) {
            fired = true;
            if (companionAnimator) companionAnimator->SetTrigger("setting_basket_on_camera");
        }
        if (i >= 1.0f) break;
        co_await engine::Wait::Frame();
    }
    if (companionAnimator) companionAnimator->SetTrigger("swim_with_basket");
    // The basket goes back to the companion's body before the trip, so it travels along, and the
    // pieces settled in it go too as its children.
    if (basket && companionBody) {
        basket->transform()->SetParent(companionBody->transform(), true);
        StartCoroutine(FixBasketPosition(basketPositionOnCompanion));
    }
    if (Cam()) companion->transform()->SetParent(Cam(), true);
    // A new start point for the second leg, read once the companion has arrived and changed
    // parent.
    const Vector3 p1 = companion->transform()->position();
    if (companionRotationScr) {
        companionRotationScr->SetEnabled(true);
        companionRotationScr->target = companionPositionToEmptyBasket;
    }
    for (float k = 0.0f; k < 1.0f;) {
        // This leg runs at an even pace over 6 seconds, without easing.
        k = engine::Mathf::Clamp01(k + engine::Time::deltaTime() / 6.0f);
        if (companionPositionToEmptyBasket)
            companion->transform()->SetPosition(p1 + (companionPositionToEmptyBasket->position() - p1) * k);
        co_await engine::Wait::Frame();
    }
    // Emptying happens out at the far point, before the return flight. Dragging stays locked until
    // that flight ends.
    CleanBasket();
    StartCoroutine(bringBasketToCamera(6.0f));
}

// Destroys the collected pieces and moves to the next level, whose limit LevelLimit reads from
// then on.
void K6_LNK_RCA::CleanBasket() {
    for (auto& piece : wasteCollectedOnLevel)
        if (piece) engine::Destroy(piece.get());
    wasteCollectedOnLevel.clear();
    ++level;
    // The previous run is stopped first, so two of these routines never work at the same time.
    StopCoroutine(throwingWasteOnAnimals);
    throwingWasteOnAnimals = StartCoroutine(ThrowWasteOnAnimal());
    // Releases the waits in AnimateCorrectAnswer and SetNewOption. It follows the clearing of the
    // list, so pieces counted from here on belong to the new level.
    cleaningBasket = false;
    if (isMiniGame) StopCoroutine(oxygenTimer);
}

}  // namespace vandoria
