#pragma once
// The plant life cycle: in 21 fixed steps the companion walks the child through a plant's
// four stages; at eight of them the child picks what the plant needs on a bar of four
// options (water, soil, seed, sun) and drags the tool that brings it onto the pot, or
// watches the sun cross the sky; at three steps night falls and the plant, shaped at random
// at set-up (K5_LNL_CVP_Shape.cpp), grows by a planned length.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include "activity/base/LearningActivity.h"
#include "games/nature/K5_LNL_CVP/Plant.h"
#include "ui/hints/UIHandMove.h"
#include "util/assets/VFS.h"

namespace vandoria {

class K5_LNL_CVP : public LearningActivity {
public:
    static constexpr const char* CODE = "K5_LNL_CVP";
    static constexpr const char* INTRO = "companion_intro_help_me_shape_cycle_plant";
    static constexpr const char* SPRITES_BUNDLE = "scenes/activity/k5_lnl_cvp/sprites";
    static constexpr const char* SOUNDS_BUNDLE = "scenes/activity/k5_lnl_cvp/sounds";
    static constexpr const char* PREFABS_BUNDLE = "scenes/activity/k5_lnl_cvp/prefabs";
    static constexpr const char* BUILT_IN = "AssetBundle/K5_LNL_CVP/Plant Cycle/";

    // Step actions; 1 to 4 are also the option buttons' ids.
    static constexpr int STAGE = -1;
    static constexpr int RESULT = -2;
    static constexpr int WATER = 1;
    static constexpr int SOIL = 2;
    static constexpr int SEED = 3;
    static constexpr int SUN = 4;
    static constexpr int WAIT = 5;

    struct Step {
        int action = STAGE;
        std::string messageId;  // text key and voice clip
        bool displayBanner = false;
        std::string achievementCardID;
        std::string conceptID;
    };
    enum class cards { UAC_IECVPT = 0, UAC_IECVPS = 1, UAC_IECVPA = 2, UAC_IECVSO = 3 };
    static std::string CardName(cards c);
    // The 21 steps.
    static std::vector<Step> DefaultSteps();

    class Soil;

    // Tuning.
    float tipDuration = 3;
    float messageWaitTime = 1.3f;
    float shovelRelaseWaitTime = 1;
    float waterRelaseWaitTime = 1;
    float sunDuration = 2;
    float nightDuration = 2;
    float dnSpeed = 1;
    float soilGrowRate = 14;
    engine::Color daySkyColor{0, 0, 1, 1};
    engine::Color nightSkyColor{0, 0, 0, 1};
    float clockSpeed = 0;  // from the scene

    // The plant's shape.
    int growSteps = 5;
    float stepHeight = 1;
    float maxTallDeviation = 0.3f;
    float tallRandom = 0.6f;
    float tallSiz = 0.06f;
    float maxOverGrow = 1;
    int minLeaves = 3, maxLeaves = 4;
    float minLeavesPos = 1, maxLeavesPos = 3;
    float leavesTSize = 0.03f;
    int leaveSub = 3;
    float leaveStep = 0.4f;
    float leaveRandom = 0.3f;
    float rootStep = 0.3f;
    int rootLevels = 3;
    int rootsSub = 2;
    float rootRandSub = 0.5f;
    float rootSpread = 0.7f;

    // State.
    std::vector<Step> steps = DefaultSteps();
    int stepid = 0;
    Step currentStep;
    bool freeOption = false;
    int expectedOption = 0;
    int gi = 0;
    std::vector<float> growAmounts;
    std::vector<engine::AudioClipPtr> optionsClips;
    VFS audioLoader;
    engine::Ref<Plant> plant, roots;
    engine::Ref<engine::GameObject> bud;
    engine::Ref<Soil> soil;
    engine::Ref<engine::GameObject> backdrop;
    engine::Ref<engine::GameObject> sun, moon;
    engine::Ref<engine::ParticleSystem> sunParticles;
    engine::Vector3 sunStartPos, moonStartPos;
    engine::Ref<engine::Transform> toolOrigin, toolTarget, seedTarget, plantBase;
    engine::ObjectTemplatePtr seedPrefab, shovelPrefab, waterDropperPrefab, budPrefab, leavePrefab;
    engine::ObjectTemplatePtr bgPrefab, tallTemplate, rootsTemplate;
    engine::AudioClipPtr shovelClip, waterClip, clockClip, sunClip, growClip, seedClip;
    bool finished = false;        // the finish view was asked for
    engine::Coroutine barFadeIn;  // the option bar's fade-in, stopped by a right choice
    engine::Coroutine tapHintDelay;  // the tap hint's start, stopped by any choice

    // Scene.
    engine::Ref<engine::Camera> bgCam;
    engine::Ref<engine::AudioSource> companionAudio;
    engine::Ref<engine::CanvasGroup> cgOptionsBar;
    engine::Ref<engine::Image> seedImage, soilImage, waterImage, sunImage;
    engine::Ref<engine::AudioSource> audioRight, audioWrong, audioEffect, audioEffect2;
    engine::Ref<UIHandMove> handHintDrag;

    // Creation step: the banner white.
    void Awake() override;
    // Set-up when the scene starts, in place of the base's.
    void Start() override;
    // Called each frame: the bud looks at the main camera.
    void Update() override;

    void NextStep();
    void FinishStep() { NextStep(); }
    // Bound to the four option buttons (ids 1 to 4).
    void SelectOption(int id);
    // The banner with the text of `id` and its clip; the clip's length (1 when missing).
    float PlayMessage(const std::string& id, bool stay);
    void PlayBlockingMessage(const std::string& id, std::function<void()> callback, bool hide);
    void ShowSun();
    void ShowMoon(float growAmount);
    void ShowShovel();
    void ShowSeed();
    void ShowWaterDropper();
    void DisplayDragnHandHint();

    // The plant's shape (K5_LNL_CVP_Shape.cpp): the roots under `plantBase`, the main stem
    // through the backdrop's "tallh" markers with its leaves and bud, and `growAmounts`.
    void BuildRoots();
    void BuildStem();
    void AddRoots(Plant::TallSpec& desc, engine::Vector3 v, int level);

    engine::Routine SunCR();
    engine::Routine MoonCR(float g);
    engine::Routine ToolCR(engine::Ref<engine::GameObject> tool, engine::Vector3 target, float releaseTime,
                           engine::AudioClipPtr clip, bool destroyAtEnd, std::function<void()> callback, bool loop);
    engine::Routine PlayBlockingMessageCR(std::string id, std::function<void()> callback, bool hide);

    // The sun or moon on its half circle about the backdrop's origin, from its start position.
    static engine::Vector3 OnArc(const engine::Vector3& start, float angle);

private:
    void LoadAssets();
    engine::ObjectTemplatePtr Template(const std::string& name);
    engine::GameObject* Copy(const engine::ObjectTemplatePtr& t);
    engine::Routine PlayLater(engine::Ref<engine::AudioSource> source, engine::AudioClipPtr clip, float delay,
                              bool loop);
    void SetState(int state);
    void SetSky(const engine::Color& c);
};

}  // namespace vandoria
