#pragma once
// The sign-up side of the scene as far as the login needs it: the sign-up views (index 0 the
// entry view, 2 the parent's data, 3 the languages of a first child), their view handler,
// and the check of a logged-in parent's data. The credentials a later sign-up step needs are
// kept here in memory only, never in the stored account or the log.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace vandoria {

class LsuRegister : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::CanvasGroup>> viewsSignUpParent;  // 0 entry .. 8
    // The logged parent has no year of birth: the parent-data view takes the credentials.
    bool needSetData = false;

    struct Credentials {
        std::string email;
        std::string password;
    };

    // Keeps the login's e-mail and password for the parent-data step; the previous ones are wiped.
    void KeepCredentials(std::string email, std::string password);
    // Wipes them (also when the scene ends).
    void ForgetCredentials();
    const Credentials& credentials() const { return credentials_; }

    // The sign-up mode's view handler.
    void SetViewSingUpParent();
    // The logged parent's data: the language and the children step, or the parent-data view.
    void ReviewParentDownloaded();
    // After the first sign-up step's catalogues: the data-saved message, then view 2.
    void RunDataNoSave();
    // The entry view's create-account button.
    void TouchButtonUnderstood();

    void OnDestroy() override { ForgetCredentials(); }

private:
    engine::Routine DataNoSave();
    Credentials credentials_;
};

}  // namespace vandoria
