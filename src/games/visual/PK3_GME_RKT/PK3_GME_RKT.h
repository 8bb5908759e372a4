#pragma once
// The rocket, a free game: the view sits at the centre of a sphere of space and turns with
// the device (or a finger's drags); a rocket hangs in the middle of the view and the child
// steers it along a path of numbered markers, a drawn ribbon and rings. Three levels flown
// twice; the rings caught in won flights are the coins.
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "activity/base/LearningActivity.h"
#include "games/visual/PK3_GME_RKT/RocketParts.h"
#include "ui/hints/UIHintVR.h"
#include "util/assets/VFS.h"

namespace vandoria {

class OrientationMan;

class PK3_GME_RKT : public LearningActivity {
public:
    using Ring = PK3_GME_RKT_Parts::Ring;
    using BgObject = PK3_GME_RKT_Parts::BgObject;

    static constexpr const char* CODE = "PK3_GME_RKT";
    static constexpr const char* CARD = "UAC_FRKT";
    static constexpr const char* CONCEPT = "Follow";
    enum class cards { UAC_FRKT = 0 };

    struct Level {
        int emptyMinStep = 1;
        int emptyMaxStep = 3;
        float curvatureMax = 0.2f;
        int numSegments = 10;
        float ringSize = 0.5f;
        Level() = default;
        Level(int mn, int mx, float c, int n, float r)
            : emptyMinStep(mn), emptyMaxStep(mx), curvatureMax(c), numSegments(n), ringSize(r) {}
    };
    std::vector<Level> levels;

    // Game state.
    int score = 0, lastScore = 0, nextLevel = 0;
    bool beganGame = false, shipCaptured = false, shipPaused = false;
    int segmentIndex = 0;
    engine::Vector3 lmo, lastTGp;

    // Flight control.
    float captureAngleCos = 0.06f;
    float indicatorAngleCos = 0.1f;
    float maxEmissionRate = 100.0f;
    float movRange = 3.0f;
    float tailRadius = 1.0f;

    // Path generation.
    float worldRadius = 20.0f;
    float segmentLength = 1.0f;
    float curvatureMax = 0.2f;
    int numSegments = 10;
    int splineSubdivs = 10;
    float curving = 0.5f;
    int minEmptyPathInterval = 1, maxEmptyPathInterval = 3;
    float pathThickness = 0.1f;
    float ringOffset = 1.1f;
    float ringSpam = 1.6f;
    float ringScale = 0.1f;
    float ringRotation = 20.0f;
    float ringSize = 1.0f;
    float numScale = 1.0f;
    float defaultTolerance = 0.1f;
    float bgObjectsDistance = 20.0f, bgObjectsVar = 4.0f;
    float bgRotFactor = 0.2f, bgRotTFactor = 0.2f;
    int bgObjectsCount = 12;

    // Path state.
    std::vector<engine::Vector3> pos;
    std::vector<engine::Ref<Ring>> rings;
    std::vector<engine::Ref<engine::Renderer>> numberCircles;
    std::vector<engine::Ref<engine::GameObject>> tmpObjects;
    float maxError = 2.0f;
    int ringN = 16;
    float ringRadius = 0.1f;

    // Templates.
    engine::Ref<engine::GameObject> numberCircleTemplate;
    engine::ObjectTemplatePtr ringTemplate;
    std::vector<engine::ObjectTemplatePtr> bgTemplates;
    engine::Ref<engine::Transform> shipPivot;
    engine::Ref<engine::ParticleSystem> exhaust;

    // Scene.
    engine::Color colorNormal{1, 1, 1, 0.8f}, colorRight{0.3f, 0.95f, 0.45f, 1}, colorWrong{1, 0.3f, 0.3f, 1};
    engine::Color numberCircleNormalColor{0.25f, 0.55f, 1.0f, 1}, numberCirclePassedColor{1.0f, 0.8f, 0.2f, 1};
    engine::Ref<engine::Transform> shipContainer, tailGuide, indicator, centerRect;
    engine::Ref<engine::GameObject> meshContainer;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<UIHintVR> uiHintVR;
    engine::Ref<OrientationMan> orientation;
    engine::Ref<engine::AudioSource> audioSource, correctEffect, wrongEffect, ringTakedEffect, rocketLostEffect;
    VFS vfs;

    PK3_GME_RKT();
    // Called when created: the banner white, the screen kept on, the arrow and frame hidden.
    void Awake() override;
    // Called before the first frame: host, locator, clips, background, timer, hint hand.
    void Start() override;
    // After every other update: the tracking step.
    void LateUpdate() override;

    void BeginGame();
    void NewLevel();
    void Right();
    void Wrong();
    void AddScore() { score += 1; }
    void GenPath();
    void CreateSpaceBackground();

    void PrepareInstructions();
    void PrepareSoundsEffects();
    void PlayIntro();
    void PlayFollowLine();
    void PlayCorrect();
    void PlayWrong();
    void PlayEffectRingTaked();
    void PlayEffectRocketLost();

    // Whether a ring (centre R, normal N, catch radius r) is caught by the movement from
    // S - m to S.
    static bool RingCaught(const engine::Vector3& S, const engine::Vector3& m, const engine::Vector3& R,
                           const engine::Vector3& N, float r);
    // The tail guide's next position: `tailRadius` from C toward G, or G when they meet.
    static engine::Vector3 TailStep(const engine::Vector3& C, const engine::Vector3& G, float tailRadius);
    // Whether a routine of the end of a flight runs.
    bool flightEnding() const { return ending_; }

private:
    engine::Routine RightCR();
    engine::Routine WrongCR();
    engine::Routine PlayCongrats(float t);
    void Track();
    void SetIndicatorShown(bool shown);
    void SetCenterColor(const engine::Color& c);
    void ShowScore();
    engine::Transform* View() { return transform(); }
    bool vrHintShown_ = false;
    bool ending_ = false;
};

}  // namespace vandoria
