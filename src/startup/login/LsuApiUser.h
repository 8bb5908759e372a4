#pragma once
// The sign-up's two requests: the account (e-mail and password), then the parent's data
// with the first child. Each blocks the scene with the continue button's loader until its
// answer; a failure leaves every field as typed.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class LsuApiUser : public engine::Behaviour {
public:
    void CallPutParentCredentials();
    void CallPutParentPersonal();
    bool busy() const { return busy_; }

private:
    engine::Routine PutParentCredentials();
    engine::Routine PutParentPersonal();
    bool busy_ = false;
};

}  // namespace vandoria
