#pragma once
// The hub of the LoginSignUpAccount scene, on the scene object "Canvas": it holds the step
// components (on its own object) and the request components (on its first child), starts
// them in order, shows the entry view and follows the deep-link requests each frame.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "backend/records/Parent.h"

namespace vandoria {

class LsuApiBaseItems;
class LsuApiIntelligences;
class LsuApiLanguage;
class LsuApiLogin;
class LsuApiPassword;
class LsuApiSchool;
class LsuApiUser;
class LsuBar;
class LsuCampaign;
class LsuCloud;
class LsuCompanion;
class LsuInputs;
class LsuKeyboard;
class LsuLanguage;
class LsuLogin;
class LsuRegister;
class LsuUiElements;
class LsuUserData;
class LsuView;

class LsuManager : public engine::Behaviour {
public:
    struct State {
        engine::Ref<LsuManager> instance;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The hub of the loaded scene.
    static LsuManager* instance() { return state().instance.get(); }

    // Step components (own object).
    engine::Ref<LsuBar> lsuBar;
    engine::Ref<LsuCampaign> lsuCampaign;
    engine::Ref<LsuCloud> lsuCloud;
    engine::Ref<LsuCompanion> lsuCompanion;
    engine::Ref<LsuInputs> lsuInputs;
    engine::Ref<LsuKeyboard> lsuKeyboard;
    engine::Ref<LsuLanguage> lsuLanguage;
    engine::Ref<LsuLogin> lsuLogin;
    engine::Ref<LsuRegister> lsuRegister;
    engine::Ref<LsuUiElements> lsuUiElements;
    engine::Ref<LsuUserData> lsuUserData;
    engine::Ref<LsuView> lsuView;
    // Request components (first child).
    engine::Ref<LsuApiBaseItems> lsuApiBaseItems;
    engine::Ref<LsuApiIntelligences> lsuApiIntelligences;
    engine::Ref<LsuApiLanguage> lsuApiLanguage;
    engine::Ref<LsuApiLogin> lsuApiLogin;
    engine::Ref<LsuApiPassword> lsuApiPassword;
    engine::Ref<LsuApiSchool> lsuApiSchool;
    engine::Ref<LsuApiUser> lsuApiUser;

    // The parent record the sign-up views build; empty until a view or the chain sets it.
    std::optional<Parent> parent;

    // Layout sizes in canvas units, and the screen.
    float wButtonNormal = 200.0f, hButtonNormal = 44.0f, wInputField = 200.0f, hInputField = 35.0f;
    float sColorOption = 28.0f, hAdvice = 12.0f;
    float width = 0.0f, height = 0.0f;
    bool isTablet = false;
    // The scene has been initialised and shows its entry view.
    bool started = false;

    // Called when created: becomes the instance and collects its components.
    void Awake() override;
    // Called before the first frame: the start routine.
    void Start() override;
    // Called every frame: at most one deep-link follow-up.
    void Update() override;
    void OnDestroy() override;

    // Shows the scene and, unless a password change from a link is under way, the entry view.
    void StartLoginSignUpProcess();

private:
    engine::Routine Run();
};

}  // namespace vandoria
