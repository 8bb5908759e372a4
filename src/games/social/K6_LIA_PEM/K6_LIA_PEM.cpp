// The party's flow: set-up, banners, scoring, right and wrong answers, the next question.
#include "games/social/K6_LIA_PEM/K6_LIA_PEM.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/host/GameShortcuts.h"
#include "companion/CompanionBehavior.h"
#include "companion/eyes/EyeLook.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "companion/voice/Speak.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/hints/UIHintVR.h"
#include "util/behaviours/RotateTowards.h"
#include "widgets/base/PrimitiveModel.h"
#include "widgets/scene/ActionOnTrigger.h"
#include "widgets/scene/BubbleDialogue3D.h"

namespace vandoria {

ENGINE_COPYABLE(K6_LIA_PEM);

namespace {

// The instruction clips by index; 16 ends in the crying child's "her" or "him".
const std::array<const char*, K6_LIA_PEM::INSTRUCTION_CLIPS> INSTRUCTIONS = {
    "companion_the_party_welcome_message",
    "companion_the_party_help_me_understand_my_emotions",
    "companion_the_party_have_you_felt_shame",
    "companion_the_party_what_you_dit_to_overcome",
    "companion_the_party_what_to_do_when_meet_new_friends",
    "companion_the_party_im_upset_dont_know_what_to_do",
    "companion_the_party_what_to_do_stop_being_upset",
    "companion_the_party_what_must_to_do",
    "companion_the_party_carrot_cake",
    "companion_the_party_carrot_cake_never_tasted",
    "companion_the_party_walk_and_enjoy",
    "companion_the_party_waiting_play_football",
    "companion_the_party_help_pinnata_to_get_candies",
    "companion_the_party_touch_pinnata_to_get_candies",
    "companion_the_party_sing_happy_birthday",
    "companion_the_party_happy_birthday",
    "companion_the_party_ohh_child_no_candies_",
    "companion_the_party_thanks_im_not_ashamed_now",
    "companion_the_party_thanks_now_i_have_new_friends",
    "companion_the_party_thanks_be_patient_and_share_w_friends",
    "companion_the_party_share_w_others_is_better",
    "companion_dare_to_taste_new_flavors",
    "companion_the_party_thanks_eat_everything",
    "companion_the_party_think_and_try_again",
};

}  // namespace

void K6_LIA_PEM::Awake() {
    LearningActivity::Awake();
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    if (ActivityManager::instance && ActivityManager::instance->bar) ActivityManager::instance->bar->SetBlackBar();
    if (!cam) cam = engine::Camera::main();
    if (cam) {
        camTransform = cam->transform();
        // This source on the camera carries the party music: LoadResources gives it the clip, sets
        // it to loop and plays it. Without one there is no music, but the instruction clips still
        // load.
        audioSrc = cam->GetComponent<engine::AudioSource>();
    }
    if (companionBubbleDialogue) {
        if (!companionBubbleDialogueScaleAnim)
            companionBubbleDialogueScaleAnim = companionBubbleDialogue->GetComponent<AnimateScaleUpDown>();
        if (!bubbleDialoguePositionScr)
            bubbleDialoguePositionScr = companionBubbleDialogue->GetComponent<BubbleDialogue3D>();
    }
    if (companion) {
        companionTransform = companion->transform();
        companionScr = companion->GetComponent<CompanionBehavior>();
        companionRotationScr = companion->GetComponent<RotateTowards>();
        companionMvmtScr = companion->GetComponent<CharacterMovementSimple>();
        companionArrowHint = companion->GetComponent<ArrowHintSimple>();
    }
    SetCompanionMoveCallback();
    if (companionMa) {
        maRotationScr = companionMa->GetComponent<RotateTowards>();
        maSpeakScr = companionMa->GetComponent<Speak>();
        if (maRotationScr) maRotationScr->lockXEuler = true;
    }
    if (oldman) {
        oldmanRotationScr = oldman->GetComponent<RotateTowards>();
        if (oldmanRotationScr) oldmanRotationScr->lockXEuler = true;
    }
}

// The order matters: vfs gets its locations before CreatePartyAmbient and LoadResources fetch
// through it, and the clips are loaded before StartRoutine is launched. A banner shown before
// LoadResources would find an empty clip list and stay silent.
void K6_LIA_PEM::Start() {
    PrimitiveModel::RegisterTemplates();  // the treats' shapes
    if (uiHintVR) uiHintVR->Show();
    LearningActivity::Start();
    const std::string lang = LangName();
    vfs = VFS();
    // With a bundle manager, the language folder and the root of the bundle are the places to
    // look; without one, the same names are sought in four loose asset folders.
    if (ABManager::instance) {
        vfs.useAB = true;
        vfs.AddLocation("/" + lang + "/");
        vfs.AddLocation("/");
    } else {
        vfs.AddLocation("AssetBundle/K6_LIA_PEM/");
        vfs.AddLocation("AssetBundle/The Party/");
        vfs.AddLocation("AssetBundle/Sounds/Common/" + lang + "/");
        vfs.AddLocation("AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    }
    CreatePartyAmbient();
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->SetInfo(QUESTIONS, false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(INFO_INTELLIGENCE_SIMULATE, false);
        host->InitAttemps(INFO_INTELLIGENCE_SIMULATE, false);
    }
    LoadResources();
    if (footballArea) {
        footballArea->actionOnTriggerEnter = [this](engine::GameObject* g) { ShowFootballAreaQuestion(g); };
        // The football, pinhata and cake areas start inactive, so their questions wait until
        // something switches them on. The dance area and playFootballTrigger are left as the scene
        // has them.
        footballArea->gameObject()->SetActive(false);
    }
    if (pinhataArea) {
        pinhataArea->actionOnTriggerEnter = [this](engine::GameObject* g) { ShowPinhataQuestion(g); };
        pinhataArea->gameObject()->SetActive(false);
    }
    if (cakeArea) {
        cakeArea->actionOnTriggerEnter = [this](engine::GameObject* g) { ShowCakeQuestion(g); };
        cakeArea->gameObject()->SetActive(false);
    }
    if (danceArea) {
        danceArea->actionOnTriggerEnter = [this](engine::GameObject*) { OnDanceAreaEnter(); };
        danceArea->actionOnTriggerExit = [this](engine::GameObject*) { OnDanceAreaExit(); };
    }
    if (playFootballTrigger) {
        playFootballTrigger->actionOnTriggerEnter = [this](engine::GameObject*) { OnFootballEnter(); };
        playFootballTrigger->actionOnTriggerExit = [this](engine::GameObject*) { OnFootballExit(); };
    }
    SetDancingPeople();
    if (host) host->PlayTimer();
    StartCoroutine(StartRoutine());
    EnableOrientationMan(false);
}

// Builds the party place under world and picks out its pieces by child path. The paths must match
// the prefab's hierarchy: a renamed child leaves its field unset with no message. Without the
// prefab the method returns early, and no walking mesh is baked.
void K6_LIA_PEM::CreatePartyAmbient() {
    const engine::ObjectTemplatePtr party = vfs.Get<engine::ObjectTemplate>("Prefabs/TheParty", true, true);
    if (!party) return;
    engine::GameObject* made = engine::ObjectTemplates::Instantiate(*party, world.get());
    if (!made) return;
    made->transform()->localPosition = engine::Vector3::zero();
    made->transform()->localRotation = engine::Quaternion::identity();
    if (engine::Transform* c = made->transform()->Find("Cake")) cake = c->gameObject();
    if (engine::Transform* p = made->transform()->Find("Pinhata Holder/Rope Axis/Force Holder/pinhata"))
        pinhataScr = p->gameObject()->GetComponent<Pinhata>();
    // Candle names count from 1 and the array from 0: candles[0] comes from Candles/Candle1/Flare.
    // Without a cake the loop doesn't run.
    for (size_t i = 0; i < candles.size() && cake; ++i)
        if (engine::Transform* f = cake->transform()->Find("Candles/Candle" + std::to_string(i + 1) + "/Flare"))
            candles[i] = f->gameObject();
    // The scene's walking mesh, when it has one, is baked from the place.
    if (world)
        if (auto* surface = world->GetComponent<engine::NavMeshSurface>()) surface->BuildNavMesh();
    engine::Transform* part = pinhataScr ? pinhataScr->transform()->Find("intra_pinata_part_1") : nullptr;
    for (const auto& eye : childrenOnPinnataEyesScr)
        if (eye) eye->setTarget(part);
}

void K6_LIA_PEM::LoadResources() {
    if (audioSrc) {
        audioSrc->clip = vfs.Get<engine::AudioClip>(MUSIC);
        audioSrc->loop = true;
    }
    // Cleared so that a repeated call doesn't append a second set. Results are pushed even when
    // null, because Instruction finds a clip by position: dropping a missing clip 5 would make
    // index 6 play clip 7.
    instructionsCompanion.clear();
    for (int i = 0; i < INSTRUCTION_CLIPS; ++i) {
        std::string name = INSTRUCTIONS[static_cast<size_t>(i)];
        // A trailing underscore marks a name to be completed with the pronoun, giving for instance
        // a name ending in no_candies_her. ShowCompanionBanner completes it the same way to find
        // the matching text, so change both together.
        if (name.back() == '_') name += ChildPronoun();
        instructionsCompanion.push_back(vfs.Get<engine::AudioClip>(name));
    }
    if (audioSrc && audioSrc->clip) audioSrc->Play();
}

// Zero for a missing clip, so times built from it shrink to their fixed part: a banner asked for
// LengthOf(clip) + 3 shows for 3 seconds.
float K6_LIA_PEM::LengthOf(const engine::AudioClipPtr& clip) { return clip ? clip->length : 0.0f; }

engine::AudioClipPtr K6_LIA_PEM::Instruction(int index) const {
    if (index >= 0 && index < static_cast<int>(instructionsCompanion.size()) && instructionsCompanion[index])
        return instructionsCompanion[static_cast<size_t>(index)];
    // A missing clip is silent and lasts nothing: the banner still shows its text.
    engine::Debug::LogWarning("<K6_LIA_PEM> no instruction clip " + std::to_string(index) + "; silent");
    return nullptr;
}

void K6_LIA_PEM::SayWithCompanion(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    if (companionScr) companionScr->Say(clip);
}

// The clip's name doubles as the key of its text. The banner is shown before the clip is tested,
// so a missing recording still gives something to read. Callers here pass the clip's length plus 3
// seconds: a 4-second clip gets a 7-second banner.
void K6_LIA_PEM::ShowCompanionBanner(int clipIndex, bool playWithCompanion, float duration, bool showInTop) {
    const engine::AudioClipPtr clip = Instruction(clipIndex);
    std::string name =
        clipIndex >= 0 && clipIndex < INSTRUCTION_CLIPS ? INSTRUCTIONS[static_cast<size_t>(clipIndex)] : "";
    if (!name.empty() && name.back() == '_') name += ChildPronoun();
    lastBannerText = DataManager::GetTextActivities(name);
    bannersShown += 1;
    if (UICompanionMessage* banner = TheBanner()) {
        if (showInTop)
            banner->PutInTop();
        else
            banner->PutInBottom();
        // ShowMessage gets no text, so the text reaches the banner through this call, which has to
        // come first.
        banner->SetDobleLineSize(lastBannerText);
        banner->ShowMessage(duration, false);
    }
    if (!clip) return;
    if (playWithCompanion)
        SayWithCompanion(clip);
    else if (AudioManager::instance)
        AudioManager::instance->PlayClip(clip);
}

// Records the answer on the host once for every card the button carries, both as an option and as
// an attempt. An unknown button id, or no host, records nothing.
void K6_LIA_PEM::RegisterAC(const std::string& btnId, bool correct) {
    const Answer* a = AnswerOf(btnId);
    ActivityManager* host = ActivityManager::instance;
    if (!a || !host) return;
    for (cards c : a->acs) {
        // Any value other than the first two becomes UAC_TDE, so a new member of cards needs its
        // own branch here.
        const std::string slug = c == cards::UAC_TDASE ? "UAC_TDASE" : c == cards::UAC_ASEE ? "UAC_ASEE" : "UAC_TDE";
        host->SetOptionInCard(correct, slug, btnId, false);
        host->AddAttempt(slug, btnId, correct);
    }
}

void K6_LIA_PEM::ValidateAnswer(const std::string& answerID) {
    engine::Debug::Log("Validating Answer");
    // SetNextQuest raises the index to 6 after case 5; the clamp holds a late answer to the last
    // question.
    const int q = std::clamp(currentQuestionsIndex, 0, QUESTIONS - 1);
    const auto& right = BUTTON_ANSWER_IDS_CORRECT[static_cast<size_t>(q)];
    if (std::find(right.begin(), right.end(), answerID) != right.end()) {
        engine::Debug::Log("Correct Answer");
        StartCoroutine(CorrectAnswer(answerID));
    } else {
        engine::Debug::Log("Incorrect Answer");
        StartCoroutine(WrongAnswer(answerID));
    }
}

void K6_LIA_PEM::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    host->NextCongrat();
    if (host->audioCompanion && host->audioCompanion->clip && AudioManager::instance)
        AudioManager::instance->PlayClip(host->audioCompanion->clip);
}

// Takes a right answer from recording to the next question. currentQuestionsIndex must not change
// before SetNextQuest at the end, since the praise and the thanks clip are chosen from it after a
// wait. btnId is taken by value so that the coroutine owns its copy once the caller has returned.
engine::Routine K6_LIA_PEM::CorrectAnswer(std::string btnId) {
    EnableOrientationMan(true);
    RegisterAC(btnId, true);
    // Done before the first wait: a second right answer accepted during the pauses would start
    // another CorrectAnswer and skip a question.
    DisableButtonColliders();
    if (gyroArrowHint) gyroArrowHint->SetActive(false);
    if (currentQuestionsIndex > 0 && AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->Increase();
    if (bubbleDialogueCollider) StartCoroutine(AnimateCorrectAnswer());
    StartCoroutine(DestroyButtons());
    co_await engine::Wait::Seconds(0.5f);
    if (currentQuestionsIndex > 0) {
        PlayCongratsSound();
        co_await engine::Wait::Seconds((host && host->audioCompanion ? LengthOf(host->audioCompanion->clip) : 0.0f) +
                                       1.0f);
        // Thanks clips follow the question order: question 1 uses 17 and question 4 uses 20.
        // Question 5 uses 21 here, then 22 in the block below.
        const int thanks = currentQuestionsIndex + 16;
        ShowCompanionBanner(thanks, true, LengthOf(Instruction(thanks)) + 3.0f);
        // Waits for the voice alone, not for the banner's extra 3 seconds, so the next step begins
        // while the banner is still due to show.
        co_await engine::Wait::Seconds(LengthOf(Instruction(thanks)));
        if (currentQuestionsIndex == 5) {
            co_await engine::Wait::Seconds(1.0f);
            ShowCompanionBanner(22, true, LengthOf(Instruction(22)) + 3.0f);
            co_await engine::Wait::Seconds(LengthOf(Instruction(22)));
        }
    } else {
        co_await engine::Wait::Seconds(4.0f);
    }
    if (companionBubbleDialogueScaleAnim) companionBubbleDialogueScaleAnim->SetAnimToOrigin();
    SetNextQuest();
}

// Leaves currentQuestionsIndex alone, so the same question stays current for another try. The
// advice plays through AudioManager instead of the companion's own voice.
engine::Routine K6_LIA_PEM::WrongAnswer(std::string btnId) {
    RegisterAC(btnId, false);
    if (AudioManager::instance) AudioManager::instance->PlayWrongSound();
    RemovePreviewBtnAnswer();
    co_await engine::Wait::Seconds(0.5f);
    ShowCompanionBanner(WRONG_ANSWER_CLIP, false, LengthOf(Instruction(WRONG_ANSWER_CLIP)) + 3.0f);
}

// Starts what follows the question just answered, so the switch reads the index before it is
// raised: after question 0 it builds question 1 with clip 3, and after question 1 it builds
// question 2 with clip 4.
void K6_LIA_PEM::SetNextQuest() {
    switch (currentQuestionsIndex) {
        case 0: StartCoroutine(CreateDraggableQuestion(1, 3, 0, true)); break;
        case 1: StartCoroutine(CreateDraggableQuestion(2, 4, 0, true)); break;
        case 2:
            StartCoroutine(SetFreeWalk(2));
            if (companionMvmtScr) companionMvmtScr->WalkTo(engine::Vector3(0.33f, 0, -2.53f));
            break;
        case 3:
            StartCoroutine(SetFreeWalk(3));
            // Set before OnFootballEnter is called directly. The trigger's own callback needs a
            // fresh entry to fire, which a companion already inside wouldn't give. The index is
            // still 3 during this call.
            readyToPlayFootball = true;
            OnFootballEnter();
            break;
        case 4: StartCoroutine(AnimateCompanionSharingCandy(4)); break;
        case 5: StartCoroutine(FinishAnimation()); break;
        default: break;
    }
    currentQuestionsIndex += 1;
}

engine::Routine K6_LIA_PEM::CreateDraggableQuestion(int questIndex, int instructionsIndex, int buttonsPositionsIndex,
                                                    bool playClipsWithCompanion) {
    co_await engine::Wait::Seconds(1.0f);
    ShowCompanionBanner(instructionsIndex, playClipsWithCompanion, LengthOf(Instruction(instructionsIndex)) + 3.0f);
    // An out-of-range number falls to the nearest existing set, so threeButtonPositions needs at
    // least one entry. The buttons are started straight after the banner, without waiting for the
    // voice to finish.
    const int set = std::clamp(buttonsPositionsIndex, 0, static_cast<int>(threeButtonPositions.size()) - 1);
    StartCoroutine(
        CreateDraggableButtons(draggableButtonModel, threeButtonPositions[static_cast<size_t>(set)], questIndex));
}

}  // namespace vandoria
