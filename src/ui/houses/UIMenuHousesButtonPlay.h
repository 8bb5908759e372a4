#pragma once
// The play button under the carousel: opens what the centre house leads to (its world, the
// pet scene or the pet selection screen) one second after a white wash.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UIMenuHouses;

class UIMenuHousesButtonPlay : public engine::Behaviour {
public:
    enum class TO_LOAD : int { World = 0, PetView = 1, Selector = 2, Companion = 3 };

    struct State {
        engine::Ref<UIMenuHousesButtonPlay> instance;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline engine::Ref<UIMenuHousesButtonPlay>& instance = state().instance;

    engine::Ref<UIMenuHouses> uIMenuHouses;
    engine::AudioClipPtr sound;
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::Image> whitePanel;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::Text> textButton;
    bool changeFieldOfView = false;
    engine::Color panelColor1 = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color panelColor2 = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    float durationFOV = 0.9f;
    float duration = 0.3f;
    float smoothness = 0.02f;
    TO_LOAD nextStepToLoad = TO_LOAD::World;
    // An opening is under way: further presses are ignored until it is done.
    bool openingPending = false;

    // Called when the component exists: becomes instance.
    void Awake() override { instance = this; }
    // Called before the first update: the main camera and the press sound's source.
    void Start() override;
    // Called when enabled / disabled: starts / stops UpdateCR.
    void OnEnable() override;
    void OnDisable() override;

    void Touch();
    void RefreshTextButton();
    // The white panel at rest; the pet selection screen calls it when it closes.
    void ResetWhitePanel();
    engine::Routine WaitAndPlayScene();
    engine::Routine LerpColor();
    // The wash back to transparent, the top bar back, presses taken again.
    engine::Routine FadeBack();
    // What `step` opens is there to open.
    static bool CanOpen(TO_LOAD step);
    engine::Routine LerpFOV();

private:
    engine::Routine UpdateCR();
    engine::Coroutine updateCR_;
};

const char* ToString(UIMenuHousesButtonPlay::TO_LOAD value);

}  // namespace vandoria
