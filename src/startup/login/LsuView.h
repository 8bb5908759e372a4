#pragma once
// The view machine of the login and sign-up scene: two lists of views (login 0-4, sign-up
// 0-8, index 0 the shared entry view), the current index and how it was reached, the back
// and continue buttons, and the moves between views.
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace vandoria {

class LsuManager;
class UIButtonContinue;

class LsuView : public engine::Behaviour {
public:
    enum class modeView { LOGIN = 0, SIGN_UP = 1 };
    enum class movingInView { FORWARD = 0, BACK = 1, BYINDEX = 2 };

    modeView currentModeView = modeView::LOGIN;
    movingInView currentMoveView = movingInView::FORWARD;
    int indexView = 0;
    engine::Ref<UIButtonContinue> buttonContinue;  // shared by the sign-up views
    engine::Ref<engine::GameObject> buttonBack;

    void Init();
    // Called before the first frame: the back button is hidden.
    void Start() override;

    // The current mode's views.
    const std::vector<engine::Ref<engine::CanvasGroup>>& Views() const;
    void HideView(int n, bool hideFast = false);
    void ShowView(int n, bool fadeEffect = true);
    // View n of the current mode is shown (interactable).
    bool IsShown(int n) const;

    void MoveForwardView();
    void MoveBackView();
    void MoveViewByIndex(int i);
    void TouchButtonBack() { MoveBackView(); }
    void DisplayButtonBack(bool show);
    void DisplayButtonContinue(bool show);

    // The entry view's look (at start, and when a back step reaches index 0).
    void ShowEntryLook();
    // Leaves the entry view for a login view reached from outside the entry flow.
    void HideInitialViewIntro();
    // Enters the login form from the entry view: the corner companion hides, then forward.
    void SetViewLoginUser();
    // Sends a logged-in parent without a year of birth to the sign-up's parent-data view.
    void SetViewParentPersonal();
    // The end of a successful login: the celebration, then the houses menu.
    void GoToPlayAnim();

    // The corner companion hides; in login mode the machine moves forward 1 s later.
    engine::Routine HideCompanionCorner();

    // The view handlers' common part: the view left is hidden, the one reached shown.
    void CommonHideShow();

private:
    LsuManager* hub() const;
    void Handle();
    void Fade(engine::CanvasGroup* cg, engine::Routine routine);
    void StopFade(engine::CanvasGroup* cg);
    std::map<engine::CanvasGroup*, engine::Coroutine> fades_;
};

}  // namespace vandoria
