#pragma once
// The companion's scripted tutorial on the child's first visits to the linguistic world:
// coins, the first activity portal, the passport and the first game portal, in steps that
// survive leaving the scene through the stored phase.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "ui/topbar/WorldOnboardingLink.h"

namespace vandoria {

class CompanionWorldCore;

class CompanionWorldOnBoarding : public engine::Behaviour, public WorldOnboardingLink {
public:
    struct State {
        // A touch on the passport button or the 3D passport may move the tutorial on.
        bool canTouchPassportWinned = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    static inline const std::string AUDIO_FOLDER = "Companion/Sounds/Onboarding/";
    static inline const std::string WORLD_KEY = "LIN";
    static inline const std::string FIRST_ACTIVITY = "PK3_LLV_DVU";
    static inline const engine::Vector3 COIN1_POSITION{-0.5f, 3.0f, 3.5f};
    static inline const engine::Vector3 COIN2_POSITION{-0.5f, 3.0f, 4.5f};
    static inline const engine::Vector3 PORTAL_ACTIVITY_POSITION{-4.5f, 4.0f, 4.4f};
    static inline const engine::Vector3 PRE_PORTAL_GAME_POSITION{-6.0f, 4.0f, 13.0f};
    static inline const engine::Vector3 PORTAL_GAME_POSITION{-6.0f, 4.0f, 17.0f};

    engine::Ref<engine::Transform> coinModel;  // scene
    engine::Ref<engine::Transform> coin1, coin2;
    engine::Ref<engine::GameObject> dummyPortalActivity;
    engine::Ref<engine::GameObject> dummyPrePortalGame;
    engine::Ref<engine::GameObject> dummyPortalGame;
    std::vector<engine::AudioClipPtr> onBoardingAudios;
    engine::Ref<CompanionWorldCore> cwc;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Runs one step to its end.
    engine::Routine LaunchStep(int step);
    // From the passport screens: 2 the passport button, 3 the 3D passport, 4 the grid closed.
    void SetStepOnboarding(int step) override;
    bool canTouchPassportWinned() const override { return state().canTouchPassportWinned; }

    // Shows and says a line; returns its length + 1 s.
    float ActionTalk(const std::string& key);
    // ActionTalk, and points at `object` while the line lasts; returns that time.
    float ActionTalkAndShow(const std::string& key, engine::GameObject* object);
    // Stops, turns to the camera, looks at it and plays `anim`.
    void LookChild(const std::string& anim);

private:
    engine::Routine Step0();
    engine::Routine Step1();
    engine::Routine Step2();
    engine::Routine Step3();
    engine::Routine Step4();
    void WalkTo(engine::GameObject* marker);
    void WalkTo(engine::Transform* marker);
    static engine::GameObject* Marker(const std::string& name, const engine::Vector3& at);

    bool registered_ = false;
};

}  // namespace vandoria
