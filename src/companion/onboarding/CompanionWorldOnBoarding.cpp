/*
 * Plays the tutorial as five coroutine steps that talk, point, walk the companion and wait for
 * fixed times. Start runs only for the "LIN" world while the tutorial is not completed; it loads
 * the clips, makes the position markers and launches the step of the stored phase. Step0 ends by
 * setting phase 1, Step1 opens the passport button, and the passport screens then bring on steps 2
 * to 4 through SetStepOnboarding. The companion, banner, top bar and links may each be absent, in
 * which case their part is passed over and the timing goes on.
 */
#include "companion/onboarding/CompanionWorldOnBoarding.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/host/ActivityManager.h"
#include "companion/CompanionBehavior.h"
#include "companion/hints/HintSystemManager.h"
#include "companion/onboarding/OnboardingLinks.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldAnimation.h"
#include "companion/world/CompanionWorldAudio.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/topbar/UIMain.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionWorldOnBoarding);

using engine::Debug;
using engine::GameObject;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {

// Gives null both without a view manager and when the banner is of another type, so callers test
// the result.
UICompanionMessage* Banner() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}

UIMain* TopBar() {
    return ViewManager::instance ? dynamic_cast<UIMain*>(ViewManager::instance->uIMain.get()) : nullptr;
}

// Takes a pointer to the member, so one function serves both the coin and the passport highlight.
void SetFocus(engine::Ref<engine::GameObject> ViewManager::*field, bool on) {
    if (ViewManager::instance)
        if (GameObject* g = (ViewManager::instance->*field).get()) g->SetActive(on);
}

// Starts a hint hand of the top bar after `seconds` whole seconds.
void ShowHand(engine::Ref<UIHandMove> UIMain::*field, int seconds) {
    // The routine is started on the hand itself, so it belongs to the hand and not to the
    // tutorial; a hand that is not active is left alone.
    if (UIMain* bar = TopBar())
        if (UIHandMove* hand = (bar->*field).get(); hand && hand->isActiveAndEnabled())
            hand->StartCoroutine(hand->ShowHandHint(seconds));
}

void HideHand(engine::Ref<UIHandMove> UIMain::*field) {
    if (UIMain* bar = TopBar())
        if (UIHandMove* hand = (bar->*field).get()) hand->HideHand();
}

}  // namespace

GameObject* CompanionWorldOnBoarding::Marker(const std::string& name, const Vector3& at) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    return g;
}

void CompanionWorldOnBoarding::Awake() { cwc = CompanionWorldCore::instance; }

void CompanionWorldOnBoarding::OnDestroy() {
    // registered_ is set only by a Start that went past its checks, so a tutorial that never ran
    // does not clear another one's registration. The link is tested because the world may go
    // first.
    if (registered_ && OnboardingLinks::world) OnboardingLinks::world->SetCompanionWorldOnBoarding(nullptr);
}

void CompanionWorldOnBoarding::Start() {
    OnboardingWorldLink* world = OnboardingLinks::world;
    std::string intelligence = world ? world->slugIntelligenceWorld() : std::string();
    // The loaded file's intelligence is asked only when the manager's key is empty. With no world
    // link the string stays empty, differs from "LIN" and ends Start here.
    if (intelligence.empty() && world) intelligence = world->worldDataIntelligence();
    if (DataManager::ONBOARDING_COMPLETED_APP != 0 || intelligence != WORLD_KEY) return;

    const std::string folder = AUDIO_FOLDER + std::string(LanguageName(DataManager::lang));
    for (const std::string& path : engine::Resources::List(folder))
        if (auto clip = engine::LoadAudioClip(path)) onBoardingAudios.push_back(std::move(clip));
    // The markers are bare objects at fixed positions, made before the step is launched because
    // the steps walk and point to them.
    coin1 = Marker("coin1", COIN1_POSITION)->transform();
    coin2 = Marker("coin2", COIN2_POSITION)->transform();
    dummyPortalActivity = Marker("dummyPortalActivity", PORTAL_ACTIVITY_POSITION);
    dummyPrePortalGame = Marker("dummyPrePortalGame", PRE_PORTAL_GAME_POSITION);
    dummyPortalGame = Marker("dummyPortalGame", PORTAL_GAME_POSITION);
    if (world) {
        world->SetCompanionWorldOnBoarding(this);
        registered_ = true;
    }

    // Without a stored phase the tutorial begins at 0. The steps set no phase but 1, so leaving
    // during the passport part brings the child back to Step1.
    const int step = engine::PlayerPrefs::GetInt(DataManager::ONBOARDING_PHASE, 0);
    DataManager::ONBOARDING_PHASE_APP = step;
    StartCoroutine(LaunchStep(step));
}

void CompanionWorldOnBoarding::SetStepOnboarding(int step) {
    Debug::LogWarning("<onboarding> = SetStepOnboarding() " + std::to_string(step));
    // A running step is not stopped. Step1 may still be in its closing wait when step 2 begins,
    // but nothing follows that wait.
    StartCoroutine(LaunchStep(step));
}

// Starts the line and returns at once; the caller does the waiting with the result. A 3.5 s clip
// shows the message for 3.5 s and returns 4.5, which leaves a second of quiet before the next
// action. Without the audio part the length counts as 1, so 2 is returned.
float CompanionWorldOnBoarding::ActionTalk(const std::string& key) {
    UICompanionMessage* banner = Banner();
    if (banner) banner->SetLinesByLeght(DataManager::GetTextCompanion(key));
    float t = 1.0f;
    if (cwc && cwc->m_companionWorldAudio) {
        cwc->m_companionWorldAudio->PlaySound(key, onBoardingAudios, false);
        t = cwc->m_companionWorldAudio->GetAudioLength();
    }
    if (banner) banner->ShowMessage(t);
    return t + 1.0f;
}

float CompanionWorldOnBoarding::ActionTalkAndShow(const std::string& key, GameObject* object) {
    const float t = ActionTalk(key);
    // The hint gets the returned time, so it lasts through the extra second as well.
    if (HintSystemManager::instance && object) HintSystemManager::instance->OnBoardingHint(object->transform(), t);
    return t;
}

void CompanionWorldOnBoarding::LookChild(const std::string& anim) {
    if (!cwc) return;
    engine::Camera* camera = cwc->GetCamera();
    // The walk is ended before the turn towards the camera. Without a camera the turn is skipped,
    // but the animation still plays.
    if (cwc->m_companionWorldAgent) cwc->m_companionWorldAgent->DisableAgent();
    if (camera) {
        cwc->LookAtAxis(camera->transform()->position());
        if (cwc->m_companionBehavior) cwc->m_companionBehavior->LookTo(camera->transform());
    }
    if (cwc->m_companionWorldAnimation) cwc->m_companionWorldAnimation->AnimateHandler(anim);
}

void CompanionWorldOnBoarding::WalkTo(GameObject* marker) {
    if (marker) WalkTo(marker->transform());
}

// Only sends the companion off: nothing here reports arrival, so the steps allow a fixed time for
// the walk.
void CompanionWorldOnBoarding::WalkTo(engine::Transform* marker) {
    if (marker && cwc && cwc->m_companionWorldAgent)
        cwc->m_companionWorldAgent->SetAgentDestination(marker->position(), nullptr, 0.0f);
}

engine::Routine CompanionWorldOnBoarding::LaunchStep(int step) {
    // Checked only on entry, so Step4 can mark the tutorial completed and still run to its end. A
    // step asked for after completion just gives back the agent and the citizens' voices.
    if (DataManager::ONBOARDING_COMPLETED_APP != 0) {
        Debug::LogWarning("<onboarding> = Onboarding is ready completed");
        if (cwc && cwc->m_companionWorldAgent) cwc->m_companionWorldAgent->EnableAgent();
        if (OnboardingLinks::world) OnboardingLinks::world->SetEnableVoices(true);
        co_return;
    }
    Debug::LogWarning("<onboarding> = LaunchStep() " + std::to_string(step) + " ONBOARDING_COMPLETED_APP " +
                      std::to_string(DataManager::ONBOARDING_COMPLETED_APP));
    if (UICompanionMessage* banner = Banner()) {
        banner->SetBannerWhite();
        banner->PutInBottom();
    }
    // Awaiting the step makes this routine last as long as the step does. Any other number leaves
    // only the banner restyled.
    switch (step) {
        case 0: co_await Step0(); break;
        case 1: co_await Step1(); break;
        case 2: co_await Step2(); break;
        case 3: co_await Step3(); break;
        case 4: co_await Step4(); break;
        default: break;
    }
}

engine::Routine CompanionWorldOnBoarding::Step0() {
    co_await Wait::Seconds(2.0f);
    Debug::Log("<onboarding> - Welcome");
    LookChild("salute");
    // The call starts the speech and its result is the length of the wait, so the next action
    // follows the spoken line.
    co_await Wait::Seconds(ActionTalk("companion_onboarding_hello"));
    Debug::Log("<onboarding> - Coins");
    co_await Wait::Seconds(ActionTalkAndShow("companion_onboarding_pick_coins", coin1 ? coin1->gameObject() : nullptr));
    WalkTo(coin1.get());
    co_await Wait::Seconds(2.0f);
    LookChild("celebrate");
    // The coin highlight stays on through both coin lines and the walk between them, until it is
    // put out below.
    SetFocus(&ViewManager::focusEffectCoins, true);
    co_await Wait::Seconds(ActionTalk("companion_onboarding_coin_buy"));
    WalkTo(coin2.get());
    co_await Wait::Seconds(2.0f);
    LookChild("celebrate");
    co_await Wait::Seconds(ActionTalk("companion_onboarding_we_have_coins"));
    SetFocus(&ViewManager::focusEffectCoins, false);
    Debug::Log("<onboarding> - Enter in portal activity");
    co_await Wait::Seconds(ActionTalkAndShow("companion_onboarding_portal_activity", dummyPortalActivity.get()));
    WalkTo(dummyPortalActivity.get());
    // Set right after the walk begins, without waiting for its end, so entering the portal on the
    // way already counts. Leaving earlier repeats Step0 from the start.
    DataManager::SetOnboardingPhase(1);
}

engine::Routine CompanionWorldOnBoarding::Step1() {
    Debug::Log("<onboarding> - Celebrate firts activity");
    const Vector3 portal =
        dummyPortalActivity ? dummyPortalActivity->transform()->position() : PORTAL_ACTIVITY_POSITION;
    if (cwc) {
        engine::NavMeshAgent* agent = cwc->m_companionWorldAgent ? cwc->m_companionWorldAgent->GetAgent() : nullptr;
        // An agent keeps its own position on the mesh, so it is warped along with the transform;
        // otherwise the two would disagree and the agent could pull the companion back.
        if (agent && agent->isActiveAndEnabled()) agent->Warp(portal);
        cwc->transform()->SetPosition(portal);
    }
    co_await Wait::Seconds(1.5f);
    // Steps aside from the portal: from x -4.5 to -2.5, with height and depth unchanged.
    if (cwc && cwc->m_companionWorldAgent)
        cwc->m_companionWorldAgent->SetAgentDestination(portal + Vector3(2, 0, 0), nullptr, 1.5f);
    co_await Wait::Seconds(3.5f);
    const float t = ActionTalk("companion_onboarding_first_completed");
    LookChild("celebrate");
    SetFocus(&ViewManager::focusEffectPassport, true);
    // Raised while the line is still being spoken, so the child need not wait for its end to touch
    // the button.
    state().canTouchPassportWinned = true;
    // The cast drops the fraction: a time of 4.5 brings the hand after 4 s, slightly before the
    // line's full time is over.
    ShowHand(&UIMain::uIHandTouchPassportButton, static_cast<int>(t));
    co_await Wait::Seconds(t);
}

engine::Routine CompanionWorldOnBoarding::Step2() {
    // Lowered at once, so a second touch cannot start this step again beside it.
    state().canTouchPassportWinned = false;
    Debug::Log("<onboarding> - Passport button touched, display passport 3D");
    HideHand(&UIMain::uIHandTouchPassportButton);
    SetFocus(&ViewManager::focusEffectPassport, false);
    if (PassportBookLink* book = OnboardingLinks::passportBook) {
        book->ResetAllStartsEmpty();
        book->SetIconActivity(ActivityManager::GetIconInActivityManager(FIRST_ACTIVITY));
        book->SetColorCoverByIntelligence(WORLD_KEY);
    }
    if (UIMain* bar = TopBar()) bar->DisplayPassportOnboarding(true);
    co_await Wait::Seconds(0.3f);
    // Fetched anew because the book may have gone during the wait. Its stars were emptied above,
    // so the count runs up from 0; without an activity manager it stays at 0.
    if (PassportBookLink* book = OnboardingLinks::passportBook) {
        int stars = 0;
        if (ActivityManager::instance)
            stars = ActivityManager::GetStartsByPercentage(ActivityManager::instance->GetPercentageOfActivity(
                FIRST_ACTIVITY, WORLD_KEY, std::string(LanguageName(DataManager::lang))));
        book->AnimateStars(0, stars);
    }
    co_await Wait::Seconds(ActionTalk("companion_onboarding_passport"));
    co_await Wait::Seconds(0.5f);
    co_await Wait::Seconds(ActionTalk("companion_onboarding_passport_use_1"));
    co_await Wait::Seconds(0.5f);
    co_await Wait::Seconds(ActionTalk("companion_onboarding_passport_use_2"));
    // Raised again only after all three lines, so a touch on the 3D passport cannot cut the
    // explanation short.
    state().canTouchPassportWinned = true;
    ShowHand(&UIMain::uIHandTouchPassport, 0);
}

engine::Routine CompanionWorldOnBoarding::Step3() {
    Debug::Log("<onboarding> - Passport 3D touch, hide passport 3D and display grid");
    state().canTouchPassportWinned = false;
    HideHand(&UIMain::uIHandTouchPassport);
    if (UIMain* bar = TopBar()) bar->DisplayPassportOnboarding(false);
    ViewManager::SetColorsIntelligences();
    if (ViewManager::instance) ViewManager::instance->ShowWindowsPassport(true);
    ShowHand(&UIMain::uIHandMovePassportGridClose, 0);
    // Nothing is awaited in this step; co_return is what makes it a coroutine that LaunchStep can
    // await like the others.
    co_return;
}

engine::Routine CompanionWorldOnBoarding::Step4() {
    Debug::Log("<onboarding> - Need close Grid");
    HideHand(&UIMain::uIHandMovePassportGridClose);
    if (ViewManager::instance) ViewManager::instance->ShowWindowsPassport(false);
    co_await Wait::Seconds(1.0f);
    co_await Wait::Seconds(ActionTalk("companion_onboarding_explore"));
    WalkTo(dummyPrePortalGame.get());
    // Time for the walk to the spot before the game portal; the companion is then halted there to
    // speak before it goes on.
    co_await Wait::Seconds(6.0f);
    if (cwc && cwc->m_companionWorldAgent) cwc->m_companionWorldAgent->DisableAgent();
    co_await Wait::Seconds(ActionTalkAndShow("companion_onboarding_portal_game", dummyPortalGame.get()));
    WalkTo(dummyPortalGame.get());
    // Marked before the last wait, so leaving the scene during the final walk still counts as
    // having finished.
    DataManager::SetOnboardingCompleted(1);
    co_await Wait::Seconds(2.0f);
    DataManager::SetOnboardingPhase(1);
    DataManager::SetHintTouchHub(1);
    DataManager::SetHintDragHub(1);
    if (UIMain* bar = TopBar()) bar->HideSkipTutorialButton();
}

}  // namespace vandoria
