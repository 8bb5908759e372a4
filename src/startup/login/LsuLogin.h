#pragma once
// The login side of the scene: the login form, the recovery e-mail, the check-your-mail
// view and the new-password view (login mode 1 to 4), their fields and buttons.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "ui/helpers/UIInputField.h"

namespace vandoria {

class LsuManager;
class UIButtonContinue;

class LsuLogin : public engine::Behaviour {
public:
    // How long the check-your-mail view stays before the login form comes back.
    static constexpr float CHECK_MAIL_SECONDS = 7.25f;

    struct State {
        bool needUpdatePassword = false;  // a request from other code to show the recovery view
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline bool& needUpdatePassword = state().needUpdatePassword;

    std::vector<engine::Ref<engine::CanvasGroup>> viewsLogin;  // 0 entry .. 4 new password
    engine::Ref<engine::RectTransform> rectButtonLogin, rectButtonLogIn, rectButtonSend, rectButtonUpdatePassword;
    engine::Ref<UIButtonContinue> buttonContinueLogIn, buttonContinueSend, buttonContinuePassword;
    engine::Ref<engine::Text> textButtonContinueLogin;
    engine::Ref<engine::Text> textCountryName;  // the stored country's name
    engine::Ref<engine::CanvasGroup> canvasGroupCheckmark, canvasGroupCheckmarkCircle;
    engine::Ref<UIInputField> inputLoginEmail, inputLoginEmailRecover;
    engine::Ref<UIInputFieldPassword> inputLoginPassword, inputLoginNewPasswordOne, inputLoginNewPasswordTwo;
    bool comeFromUpdatePassword = false;

    void Init();

    // The entry view's log-in button (direct: at once, else after the corner companion hid).
    void TouchButtonLogin(bool direct = false);
    // A direct log-in link: the current entry view goes, the login form comes at once.
    void TouchSingIn();
    // The log-in link of sign-up view 1: back to login mode, the login form at once.
    void TouchSingInFromRegister();
    void ReviewLoginEmail();
    void ReviewLoginPassword();
    void ContinueLogin();
    void TouchButtonLoginAccount();
    void TouchForgetPassword();
    void ReviewLoginEmailRecover();
    void TouchButtonLoginSendEmailRecover();
    void ContinueRecoverProcess();
    void ValidatedTokenRecover();
    void ReviewLoginPasswordOne();
    void ReviewLoginPasswordTwo();
    void ContinuePassword();
    void TouchButtonLoginUpdatePassword();
    void SetViewForgetPassword();
    void CleanLoginInputFieldEmailPassword();
    void ShowCheckmark(bool show);
    // The stored country's name on its label; nothing when no country is stored.
    void ShowCountryName();
    // The login mode's view handler.
    void SetViewLogin();
    // The login button goes inert, the companion celebrates, then the houses menu.
    void DisplayAwesomeLetsPlay();
    // The login button's label back to its text, its loader off.
    void ResetLoginButton();

private:
    LsuManager* hub() const;
    engine::Routine DisplayCheckmarkRecoverPassword();
    engine::Routine RunAwesomeLetsPlay();
    void BackToLoginForm();
    engine::Coroutine checkMail_;
};

}  // namespace vandoria
