#pragma once
// The password-recovery requests: the reset e-mail, the recovery link's token and the new
// password. Each answer is shown to the parent; the scene stays blocked until it comes.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class LsuApiPassword : public engine::Behaviour {
public:
    // Seconds between two token validations while the network is missing.
    static constexpr float TOKEN_RETRY_SECONDS = 3.0f;

    void CallRequestRecoverPassword();
    void CallValidateToken();
    void CallUpdatePassword();
    bool busy() const { return busy_; }

private:
    engine::Routine RequestRecover();
    engine::Routine ValidateToken();
    engine::Routine UpdatePassword();
    bool busy_ = false;
};

}  // namespace vandoria
