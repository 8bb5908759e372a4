#pragma once
// The start routing of the MainApp scene, called when the intro ends or is skipped: a
// parent logged in with an e-mail goes through the synchronisation road to the houses menu
// (straight there without network), anyone else to the login and sign-up scene.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace vandoria {

class MainApp : public engine::Behaviour {
public:
    bool deletePrefs = false;  // developer switch: erase every preference when created
    engine::Ref<engine::Text> textAdviceProcess;

    // Called when created: erases the preferences when deletePrefs is set.
    void Awake() override;

    void Go();
    void UserLoggedWithEmail();
    void UserNotLogged();

    // Routing has started (it happens once per load of the scene).
    bool routed() const { return routed_; }

private:
    bool routed_ = false;
};

}  // namespace vandoria
