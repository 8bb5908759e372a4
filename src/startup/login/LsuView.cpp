/*
 * Moves the login and sign-up scene between views, using an index into the current mode's list of
 * canvas groups. A move changes indexView and currentMoveView first, then Handle calls the mode's
 * own step, which can swap the two views through CommonHideShow. Views() picks the list from
 * currentModeView at the time of the call, so a view of the old mode has to be hidden before the
 * mode changes. Touches switch at once while the alpha fades, and fades_ holds at most one
 * coroutine per group.
 */
#include "startup/login/LsuView.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "core/Links.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "startup/login/LsuBar.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuCompanion.h"
#include "startup/login/LsuLogin.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuRegister.h"
#include "startup/login/LsuUiElements.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/topbar/UIMain.h"

using engine::Debug;

namespace vandoria {

ENGINE_COPYABLE(LsuView);

namespace {
const std::vector<engine::Ref<engine::CanvasGroup>> kNoViews;

void SetTouches(engine::CanvasGroup* cg, bool on) {
    cg->interactable = on;
    cg->blocksRaycasts = on;
}
}  // namespace

LsuManager* LsuView::hub() const { return LsuManager::instance(); }

void LsuView::Init() { indexView = 0; }

void LsuView::Start() { DisplayButtonBack(false); }

// Gives an empty list when the hub or the mode's step is missing, so callers need only their range
// check.
const std::vector<engine::Ref<engine::CanvasGroup>>& LsuView::Views() const {
    LsuManager* h = hub();
    if (!h) return kNoViews;
    if (currentModeView == modeView::LOGIN) return h->lsuLogin ? h->lsuLogin->viewsLogin : kNoViews;
    return h->lsuRegister ? h->lsuRegister->viewsSignUpParent : kNoViews;
}

void LsuView::StopFade(engine::CanvasGroup* cg) {
    auto it = fades_.find(cg);
    if (it == fades_.end()) return;
    StopCoroutine(it->second);
    fades_.erase(it);
}

// Stops the group's earlier fade first, as two routines would otherwise drive the same alpha. The
// entry stays in fades_ until the next StopFade for that group.
void LsuView::Fade(engine::CanvasGroup* cg, engine::Routine routine) {
    StopFade(cg);
    fades_[cg] = StartCoroutine(std::move(routine));
}

void LsuView::HideView(int n, bool hideFast) {
    const auto& views = Views();
    if (n < 0 || n >= static_cast<int>(views.size()) || !views[static_cast<std::size_t>(n)]) {
        Debug::LogWarning("<view><move> = HideView: NULL view");
        return;
    }
    engine::CanvasGroup* cg = views[static_cast<std::size_t>(n)].get();
    // Touches go off before the fade, so a view that is fading out takes no more taps and IsShown
    // is already false.
    SetTouches(cg, false);
    if (hideFast) {
        // A fade still running would write over the alpha set here.
        StopFade(cg);
        cg->alpha = 0.0f;
    } else {
        Fade(cg, ViewManager::FadeOutCanvasGroup(cg, 0.5f));
    }
}

void LsuView::ShowView(int n, bool fadeEffect) {
    const auto& views = Views();
    if (n < 0 || n >= static_cast<int>(views.size()) || !views[static_cast<std::size_t>(n)]) {
        Debug::LogWarning("<view><move> = ShowView: NULL view");
        return;
    }
    engine::CanvasGroup* cg = views[static_cast<std::size_t>(n)].get();
    SetTouches(cg, true);
    if (fadeEffect) {
        cg->alpha = 0.0f;
        Fade(cg, ViewManager::FadeInCanvasGroup(cg, 1.0f));
    } else {
        StopFade(cg);
        cg->alpha = 1.0f;
    }
}

bool LsuView::IsShown(int n) const {
    const auto& views = Views();
    if (n < 0 || n >= static_cast<int>(views.size()) || !views[static_cast<std::size_t>(n)]) return false;
    return views[static_cast<std::size_t>(n)]->interactable;
}

// FORWARD at index 3 hides 2 and shows 3; BACK at index 2 hides 3 and shows 2. BYINDEX changes
// nothing here, since the index alone does not tell which view was left.
void LsuView::CommonHideShow() {
    if (currentMoveView == movingInView::FORWARD) {
        HideView(indexView - 1);
        ShowView(indexView);
    } else if (currentMoveView == movingInView::BACK) {
        HideView(indexView + 1);
        ShowView(indexView);
    }
}

void LsuView::Handle() {
    LsuManager* h = hub();
    if (!h) return;
    if (currentModeView == modeView::LOGIN) {
        if (h->lsuLogin) h->lsuLogin->SetViewLogin();
    } else if (h->lsuRegister) {
        h->lsuRegister->SetViewSingUpParent();
    }
}

void LsuView::MoveForwardView() {
    ++indexView;
    currentMoveView = movingInView::FORWARD;
    Handle();
}

void LsuView::MoveBackView() {
    // Index 0 is the entry view, with nothing before it.
    if (indexView <= 0) return;
    currentMoveView = movingInView::BACK;
    if (currentModeView == modeView::LOGIN) DisplayButtonContinue(false);
    --indexView;
    Handle();
}

void LsuView::MoveViewByIndex(int i) {
    indexView = i;
    currentMoveView = movingInView::BYINDEX;
    Handle();
}

void LsuView::DisplayButtonBack(bool show) {
    if (buttonBack) buttonBack->SetActive(show);
}

void LsuView::DisplayButtonContinue(bool show) {
    if (buttonContinue) buttonContinue->gameObject()->SetActive(show);
}

// Resets only what surrounds the entry view; the index and the views' own visibility stay as they
// are. The buttons go first because they do not need the hub.
void LsuView::ShowEntryLook() {
    LsuManager* h = hub();
    DisplayButtonBack(false);
    DisplayButtonContinue(false);
    if (!h) return;
    if (h->lsuCompanion) h->lsuCompanion->ShowCompanion(false);
    if (h->lsuCloud) h->lsuCloud->Show(false);
    if (h->lsuBar) {
        h->lsuBar->SetVisible(false);
        h->lsuBar->SetTarget(0.0f);
    }
    if (h->lsuCompanion) h->lsuCompanion->ShowCorner(true);
    if (h->lsuUiElements) {
        h->lsuUiElements->SetIdleCircle();
        h->lsuUiElements->ShowPreviews(true);
        h->lsuUiElements->EnablePreviews(true);
    }
}

void LsuView::HideInitialViewIntro() {
    LsuManager* h = hub();
    currentMoveView = movingInView::FORWARD;
    HideView(0);
    if (!h) return;
    if (h->lsuUiElements) {
        h->lsuUiElements->EnablePreviews(false);
        h->lsuUiElements->SetDisappearCirclesUp();
    }
    if (h->lsuCompanion) {
        h->lsuCompanion->DisplayCompanionLogin();
        h->lsuCompanion->ShowCorner(false);
        h->lsuCompanion->ShowCompanion(true);
    }
    if (h->lsuCloud) h->lsuCloud->Show(true);
}

engine::Routine LsuView::HideCompanionCorner() {
    if (LsuManager* h = hub(); h && h->lsuCompanion) h->lsuCompanion->ShowCorner(false);
    if (currentModeView != modeView::LOGIN) co_return;
    co_await engine::Wait::Seconds(0.5f);
    // The hub is looked up again after the wait, as it may have gone meanwhile.
    if (LsuManager* h = hub(); h && h->lsuUiElements) h->lsuUiElements->SetDisappearCirclesUp();
    co_await engine::Wait::Seconds(0.5f);
    MoveForwardView();
}

// The mode is set first because both the coroutine and HideView(0) read it. The entry view starts
// to hide at once, and the coroutine takes the index from 0 to 1 after its two waits of 0.5 s.
void LsuView::SetViewLoginUser() {
    currentModeView = modeView::LOGIN;
    StartCoroutine(HideCompanionCorner());
    currentMoveView = movingInView::FORWARD;
    HideView(0);
    if (LsuManager* h = hub(); h && h->lsuUiElements) h->lsuUiElements->EnablePreviews(false);
}

void LsuView::SetViewParentPersonal() {
    // Done while the old mode still holds, as Views() would otherwise look the index up in the
    // sign-up list.
    HideView(indexView);
    currentModeView = modeView::SIGN_UP;
    // MoveForwardView adds one, so the machine lands on sign-up view 2, the parent's data.
    indexView = 1;
    MoveForwardView();
    if (LsuManager* h = hub(); h && h->lsuUiElements) h->lsuUiElements->DisableInteraction(false);
}

void LsuView::GoToPlayAnim() {
    // The flag is set before the bar is refreshed, and both happen even without a hub.
    DataManager::SetUserLogged(1);
    if (ViewManager::instance)
        if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain)) bar->RefreshUIMain();
    LsuManager* h = hub();
    if (!h) return;
    if (h->lsuCompanion) h->lsuCompanion->Expression("celebrate");
    if (h->lsuLogin) h->lsuLogin->DisplayAwesomeLetsPlay();
}

}  // namespace vandoria
