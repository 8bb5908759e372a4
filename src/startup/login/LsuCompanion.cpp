/*
 * Drives the companion's looks and places, and runs the timed welcome and closing sequences of the
 * sign-up. The sequences are coroutines that wait for the cloud's voice clip by its shared length,
 * timeAudioMsg, and look the hub up again after a wait, since the scene may have changed
 * meanwhile. Moves of the companion also move the cloud, so the two stay side by side. Init must
 * record the home place before any move, because the return moves rely on it.
 */
#include "startup/login/LsuCompanion.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "startup/login/LsuBar.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuRegister.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuView.h"
#include "ui/topbar/UIMain.h"

namespace vandoria {

ENGINE_COPYABLE(LsuCompanion);

void LsuCompanion::Init() {
    if (companion) originalPosCompanion = companion->transform()->localPosition;
}

void LsuCompanion::Expression(const std::string& trigger) {
    // Recorded before any check, so it holds the last request even when there is no expressions
    // component or the name is unknown.
    lastExpression = trigger;
    CompanionLoginExpressions* e = companionExpressions.get();
    if (!e) return;
    if (trigger == "idle")
        e->SetIdleAnimation();
    else if (trigger == "hiding_eyes")
        e->SetHidingEyesAnimation();
    else if (trigger == "standing_right_foot")
        e->SetStandingRightFootAnimation();
    else if (trigger == "standing_left_foot")
        e->SetStandingLeftFootAnimation();
    else if (trigger == "celebrate")
        e->SetCelebrateAnimation();
    else if (trigger == "hello")
        e->SetHelloAnimation();
    else if (trigger == "surprised")
        e->SetSurprisedAnimation();
    else if (trigger == "transformation")
        e->SetTransformationAnimation();
    else if (trigger == "anxious")
        e->SetAnxiousAnimation();
    else if (trigger == "waiting_happy")
        e->SetWaitingHappyAnimation();
    else
        engine::Debug::LogWarning("<login><companion> unknown expression " + trigger);
}

void LsuCompanion::ShowCompanion(bool show) {
    if (companion) companion->SetActive(show);
}

void LsuCompanion::ShowCorner(bool show) {
    if (companionCorner) companionCorner->SetActive(show);
}

void LsuCompanion::DisplayCompanionLogin() {
    if (!companion) return;
    engine::Transform* t = companion->transform();
    t->localPosition = originalPosCompanion;
    const engine::Vector3 e = t->localEulerAngles();
    // Pitch is reset and the yaw turned half round; the roll the object already had is kept.
    t->SetLocalEulerAngles({0.0f, -180.0f, e.z});
}

void LsuCompanion::Silence() {
    if (companionBehavior) companionBehavior->Silence();
}

}  // namespace vandoria

namespace vandoria {

// Sign-up sequences.

void LsuCompanion::MoveCompanionUp() {
    if (!companion) return;
    engine::Transform* t = companion->transform();
    engine::Vector3 p = t->localPosition;
    // The height is flipped and shrunk: -1.0 becomes 0.7. A second call would give -0.49, so
    // MoveCompanionOriginalPos has to come between two calls.
    p.y = -0.7f * p.y;
    t->localPosition = p;
    if (LsuManager* h = LsuManager::instance(); h && h->lsuCloud) h->lsuCloud->MoveCloudUp();
}

void LsuCompanion::MoveCompanionOriginalPos() {
    if (companion) companion->transform()->localPosition = originalPosCompanion;
    if (LsuManager* h = LsuManager::instance(); h && h->lsuCloud) h->lsuCloud->MoveCloudOriginalPos();
}

void LsuCompanion::MoveCenterCompanionPos() {
    // A fixed local place, not derived from the recorded one. The cloud goes to its own recorded
    // place, which undoes an earlier move up or to the centre.
    if (companion) companion->transform()->localPosition = {0.0f, -0.7f, 4.3f};
    if (LsuManager* h = LsuManager::instance(); h && h->lsuCloud) h->lsuCloud->MoveCloudOriginalPos();
}

engine::Routine LsuCompanion::RunHiddingAnimation() {
    // The wait lets the current message be heard before the expression changes.
    co_await engine::Wait::Seconds(UICloudMessages::timeAudioMsg);
    Expression("hiding_eyes");
}

engine::Routine LsuCompanion::RunSetNormalCompanion() {
    Expression("transformation");
    co_await engine::Wait::Seconds(0.3f);
}

// With a clip of T seconds, the companion appears at 0.25 s, greets at 0.55 s, the cloud comes in
// at 1.25 s and the view advances at about T + 1.75 s.
engine::Routine LsuCompanion::RunEnterCompanionSignUp() {
    co_await engine::Wait::Seconds(0.25f);
    ShowCompanion(true);
    co_await engine::Wait::Seconds(0.3f);
    if (LsuManager* hub = LsuManager::instance(); hub && hub->lsuUiElements)
        hub->lsuUiElements->SetDisappearCirclesUp();
    Expression("hello");
    co_await engine::Wait::Seconds(0.7f);
    LsuManager* h = LsuManager::instance();
    if (!h) co_return;
    if (h->lsuCloud) {
        h->lsuCloud->Say(UICloudMessages::CloudMsgSignUp::sign_up_companion_welcome);
        // The cloud is put at its starting point below the screen before it is shown; the other
        // way round it could be seen at its old place first.
        h->lsuCloud->MoveCloudEnterCompanion();
        h->lsuCloud->Show(true);
    }
    co_await engine::Wait::Seconds(UICloudMessages::timeAudioMsg + 0.5f);
    h = LsuManager::instance();
    if (!h || !h->lsuView) co_return;
    LsuView& view = *h->lsuView;
    // During the wait the user may have gone on, gone back or switched to the login. Advancing
    // then would skip a view, so the sequence goes on only if view 0 of the sign-up is still
    // current and was reached forward.
    if (view.currentModeView != LsuView::modeView::SIGN_UP || view.currentMoveView != LsuView::movingInView::FORWARD ||
        view.indexView != 0)
        co_return;
    Expression("idle");
    if (h->lsuBar) h->lsuBar->SetVisible(true);
    view.MoveForwardView();
}

// From here to the houses menu the chained coroutines take about 2T + 5.5 s for a clip of T
// seconds: T + 0.5, then 1.0, then T + 0.5, 0.5 and 3.0.
void LsuCompanion::SetUILestStartCompanion() {
    if (DataManager* data = DataManager::instance) {
        data->LogScreen("sign_up_lets_start");
        data->LogEvent("sign_up_step", "sign_up_lets_start", "");
    }
    Expression("celebrate");
    // The logged state is set before the top bar is refreshed, so the refresh already works with
    // it.
    DataManager::SetUserLogged(1);
    if (ViewManager::instance)
        if (auto* top = dynamic_cast<UIMain*>(ViewManager::instance->uIMain.get())) top->RefreshUIMain();
    MoveCenterCompanionPos();
    if (LsuManager* h = LsuManager::instance(); h && h->lsuView) h->lsuView->DisplayButtonBack(false);
    StartCoroutine(RunBeginLestStart());
}

engine::Routine LsuCompanion::RunBeginLestStart() {
    co_await engine::Wait::Seconds(UICloudMessages::timeAudioMsg + 0.5f);
    StartCoroutine(RunLestStart());
}

engine::Routine LsuCompanion::RunLestStart() {
    LsuManager* h = LsuManager::instance();
    if (h && h->lsuCloud) {
        h->lsuCloud->Show(true);
        h->lsuCloud->Say(UICloudMessages::CloudMsgSignUp::sign_up_companion_lets_start);
    }
    co_await engine::Wait::Seconds(1.0f);
    h = LsuManager::instance();
    if (!h) co_return;
    if (h->lsuRegister && h->lsuRegister->viewLestStart) {
        engine::CanvasGroup* cg = h->lsuRegister->viewLestStart.get();
        // The fade is started without being awaited, so the bar is hidden and the logo sequence
        // begins while it is still running.
        StartCoroutine(ViewManager::FadeOutCanvasGroup(cg, 0.5f));
        cg->interactable = cg->blocksRaycasts = true;
    }
    if (h->lsuBar) h->lsuBar->SetVisible(false);
    StartCoroutine(DisplayLogoAndGoToMenu());
}

engine::Routine LsuCompanion::DisplayLogoAndGoToMenu() {
    Expression("transformation");
    co_await engine::Wait::Seconds(UICloudMessages::timeAudioMsg + 0.5f);
    ShowCompanion(false);
    LsuManager* h = LsuManager::instance();
    // The cloud leaves together with the companion; the logo follows half a second later, on an
    // emptied view.
    if (h && h->lsuCloud) h->lsuCloud->Show(false);
    co_await engine::Wait::Seconds(0.5f);
    h = LsuManager::instance();
    if (h && h->lsuRegister && h->lsuRegister->logoFinalView) h->lsuRegister->logoFinalView->SetActive(true);
    co_await engine::Wait::Seconds(3.0f);
    if (ViewManager::instance) {
        // The background sound is asked for before the scene load, and a top bar of another type
        // is simply passed over.
        if (auto* top = dynamic_cast<TopBarLink*>(ViewManager::instance->uIMain.get())) top->PlaySoundBackground();
        ViewManager::instance->LoadScene(SCENE::MenuHouses);
    }
}

}  // namespace vandoria
