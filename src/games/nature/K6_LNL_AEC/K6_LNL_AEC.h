#pragma once
// Ecosystems: the child travels through five ecosystems and, in each, picks among two to
// four animal buttons the animal that lives there. A right choice brings the animal into the
// landscape and a Next button; every second Next a fact about the place just left; between
// two questions the camera flies to the next place (K6_LNL_AEC_Travel.cpp).
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/ColorGradient.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/GlobalFog.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

#include "activity/base/LearningActivity.h"
#include "games/nature/K6_LNL_AEC/EcosystemAnimal.h"
#include "ui/buttons/SimpleButton.h"
#include "ui/effects/FadingUI.h"
#include "util/assets/VFS.h"
#include "widgets/camera/AnimateCamera.h"
#include "widgets/camera/CameraGradientUtils.h"

namespace vandoria {

class K6_LNL_AEC : public LearningActivity {
public:
    enum class cards { UAC_RACDS = 0, UAC_RACSA = 1, UAC_RACSE = 2, UAD_RACMA = 3, UAC_RACPO = 4 };
    static std::string CardName(cards c);

    static constexpr const char* CODE = "K6_LNL_AEC";
    static constexpr int INTRO_CLIP_INDEX = 0;
    static constexpr int QUESTION_1_CLIP_INDEX = 1;
    static inline const std::string INTRO_CLIP = "companion_intro_help_me_find_ecosystem_animal";
    static inline const std::string QUESTION_1_CLIP = "companion_what_animal_live_this_place";
    // The draw can fill at most this many questions (five, then one per other ecosystem).
    static constexpr int MAX_QUESTIONS = 9;

    // One answer button: its anchors in the buttons' container.
    struct Slot {
        engine::Vector2 min, max;
    };
    using Layout = std::vector<Slot>;

    std::string INFO_INTELLIGENCE_SIMULATE = CODE;
    static inline int questionsToPlay = 9;
    std::vector<EcosystemAnimal> allOptions;
    std::vector<std::string> tipsDeserts, tipsSavanna, tipsJungle, tipsPolar, tipsMarine;
    Layout twoButtons, threeButtons, fourButtons;
    std::vector<Layout> optionsByDifficult;
    int difficult = 0;
    // Debug switch: the first question's ecosystem (-1: any), set by the scene from
    // VANDORIA_AEC_FIRST ("JUNGLE" ...).
    int debugFirstEcosystem = -1;

    // Game state.
    std::vector<EcosystemAnimal> optionsToPlay;
    static inline EcosystemAnimal currentOption, previousOption;
    std::vector<engine::Ref<SimpleButton>> inGameButtons;
    engine::Ref<SimpleButton> correctButton;
    float timeInstructionName = 0.0f;
    float timeTips = 0.0f;
    bool playTips = true;
    VFS vfs, builtIn;

    // Scene.
    engine::Ref<engine::Button> buttonNext;
    engine::Ref<FadingUI> nextButtonFading;
    engine::Ref<engine::GameObject> optionsButtonsContainer;
    engine::Ref<engine::GameObject> optionButtonReference;
    engine::Ref<engine::AudioSource> audioSource;

    // Travel and scenery (scene-set).
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<AnimateCamera> animateCamera;
    engine::Ref<CameraGradientUtils> gradientUtils;
    engine::ColorGradient DESERT_SKY_GRADIENT, JUNGLE_SKY_GRADIENT, UNDERWATER_SKY_GRADIENT, BEACH_SKY_GRADIENT,
        SABANNA_SKY_GRADIENT, TUNDRA_SKY_GRADIENT;
    engine::Ref<engine::Animator> cameraAnimator;
    engine::Ref<engine::GlobalFog> globalFog;
    engine::Ref<engine::DepthOfField> depthOfField;
    engine::Ref<engine::Transform> plane;
    // Fetched at set-up.
    engine::ObjectTemplatePtr birdPrefab;
    engine::AudioClipPtr travelSound;
    // Travel state.
    engine::Ref<engine::GameObject> currentEcosystem, nextEcosystem;
    engine::Ref<engine::Transform> nextEcosystemTransform;
    std::string nextEcosystemAssetName;
    float nextEcoYPos = 0.0f;
    engine::ColorGradient nextEcoSkyGradient;
    engine::MaterialPtr planeMaterial;
    engine::Vector3 nextEcosystemInitPosition{0.0f, 0.0f, -200.0f};
    engine::Vector3 nextEcosystemTravelPosition{0.0f, 0.0f, 0.0f};

    static inline const engine::Vector3 CAMERA_POS_1{0.0f, 0.66f, 5.476575f};
    static inline const engine::Vector3 CAMERA_POS_2{0.0f, 7.0f, 5.476575f};
    static constexpr float travelDuration = 4.0f;
    static constexpr float FOG_DENSITY = 3.5f;
    static constexpr float JUNGLE_FOG_HEIGHT = 6.5f;
    static constexpr float UNDERWATER_APERTURE = 0.6f;

    K6_LNL_AEC();
    // Creation step: the banner white, the count bounded, the sound player and Next's fade.
    void Awake() override;
    // Set-up when the scene starts: locator, bird, questions, host, clips, intro, first place.
    void Start() override;

    void PrepareOptionsToPlay();
    void SetNewOption();
    void PlayCongratsSound();
    void RunInstructionAndNameEcosystem();
    void SelectTipsEcosystem();
    void PlayTipsEcosystem(const std::vector<std::string>& tips);
    void CorrectAnswer();
    void WrongAnswer();
    // The Next button's press.
    void OnNext();
    const std::vector<std::string>& TipsOf(Ecosystem e) const;

    // Travel and scenery.
    void SetFirstEcosystem();
    void CleanPreviousEcosystem();
    void SetNextEcosystemValues();
    void InstantiateNextEcosystem();
    void SetPlaneMaterial();
    void PlayEcosystemSound();
    void SetEcosystemPostEffects();
    void SetSkyGradient();
    void CreateBirds();
    void ShowFog(float fogHeight);
    void RemoveFog();
    void SetDepthOfField(float aperture);
    void SetEcosystem();

    engine::Routine PlayIntro();
    engine::Routine PlayNewOptionSound();
    engine::Routine PlayInstructionAndNameEcosystem();
    engine::Routine CreateButtonOptions();
    engine::Routine AnimateCorrectAnswer();
    engine::Routine AnimateWrongAnswer();
    engine::Routine ContinueNextOption();
    engine::Routine TravelToNextEcosystem();
    engine::Routine AnimateCameraTravel();
    engine::Routine ShowFogEffect(float fogHeight);
    engine::Routine RemoveFogEffect();
    engine::Routine SetDepthOfFieldEffect(float aperture);

    // For tests: the flight's progress (0 to 1, -1 when not flying) and whether a question
    // is being presented or answered.
    float travelProgress = -1.0f;
    bool buttonsReady = false;

private:
    void CreateAnimal();
    engine::AudioClipPtr Clip(const std::string& name);
    // Stops a hint still waiting to move, so it does not come after the answer.
    void StopHint();
    engine::Coroutine fogRoutine, dofRoutine, hintRoutine;
};

}  // namespace vandoria
