#pragma once
// The login request of the login form, and what its answer starts.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class LsuApiLogin : public engine::Behaviour {
public:
    // Blocks the scene, probes the network and sends the form's e-mail and password.
    void CallLogin();
    // The answer has not come yet.
    bool busy() const { return busy_; }

private:
    engine::Routine Login();
    bool busy_ = false;
};

}  // namespace vandoria
