#pragma once
// The 3D dot-to-dot: a figure of numbered spheres floats before the camera and the child
// joins 1 to 2, 2 to 3 and so on by dragging, each join leaving a line. A finished figure is
// named, the companion congratulates and the Next button brings the next one; from the
// fifth figure on a joystick turns it. Augmented reality, a device-turned view or the
// desktop's still view, chosen when the game is created.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

#include "activity/base/LearningActivity.h"
#include "companion/game/Companion_System_Common.h"
#include "companion/game/VFSClipLocator.h"
#include "games/logic/K6_MLV_MFG/MFG_NumberSphere.h"
#include "games/logic/K6_MLV_MFG/MFG_Shape.h"
#include "ui/hints/UIHintVR.h"
#include "util/assets/VFS.h"

namespace vandoria {

class K6_MLV_MFG : public LearningActivity {
public:
    static constexpr const char* CODE = "K6_MLV_MFG";
    static constexpr const char* INTRO = "companion_intro_connectdots_surrounding";
    static constexpr const char* USE_JOYSTICK = "companion_connectdots_use_joystick";
    static constexpr const char* FOLLOW_ORDER = "companion_connectdots_follow_order";
    static constexpr int HARD_FIGURES = 3;
    static constexpr int JOYSTICK_LEVEL = 5;

    struct State {
        K6_MLV_MFG* instance = nullptr;  // the running game
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline K6_MLV_MFG*& instance = state().instance;

    std::vector<engine::Ref<MFG_Shape>> shapes;  // play order once created
    int level = 0;
    int levelGoal = 9;
    int joinTotal = 0, joinCount = 0;
    std::vector<engine::Ref<MFG_NumberSphere>> mfgList;
    engine::Ref<MFG_NumberSphere> from, to;
    engine::Ref<engine::Transform> objectHit;
    bool startPointFound = false, lineJoined = false, badConnected = false;
    bool loading = true;
    engine::Ref<engine::LineRenderer> lineForDrag;
    float lineWidth = 0.01f;
    engine::MaterialPtr lineMaterial;
    engine::Color lineDragStart{1, 1, 1, 1}, lineDragEnd{1, 1, 1, 1};
    engine::Color lineConnectStart{1, 1, 1, 1}, lineConnectEnd{1, 1, 1, 1};
    engine::Color dotIncomplete{1, 1, 1, 1}, dotDrag{1, 1, 0, 1}, dotComplete{0, 1, 0, 1}, dotError{1, 0, 0, 1};
    engine::ObjectTemplatePtr numberSphere;
    int layers = ~(1 << 2);
    engine::Ref<engine::Transform> planeRaycast;
    engine::Ref<engine::ParticleSystem> particleOk;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr audioCorrect, audioWrong;
    std::vector<engine::AudioClipPtr> audioShapes;  // by play order
    engine::Ref<engine::GameObject> UIObjectName;
    engine::Ref<engine::Text> UITextShapeName;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> arGroup, arFakeCamera, arFakeCanvas, arJoy, pcCamera;
    engine::Ref<engine::Camera> cameraNoAr;
    engine::Ref<UIHintVR> uiHintVR;
    engine::Ref<engine::GameObject> uiHandMoveSprite;
    float handMoveSpriteTime = 0.0f;
    bool isMobile = false;
    VFS vfs;

    engine::Ref<Companion_System_Common> companion;
    bool arSupported = false;  // the AR check's answer when created

    // Called when created: the play order, the cap and the presentation.
    void Awake() override;
    void OnDestroy() override;
    // Called before the first update: the start routine.
    void Start() override;
    // Each frame: the drag.
    void Update() override;

    void NewGame(bool congrats);
    void NextStage();
    void GameComplete();
    void Restore();
    void BadConnect();
    void PlayShapeName();
    // The figure being played, or null.
    MFG_Shape* current() const;

    engine::Routine StartRoutine();
    engine::Routine NewGameCR(bool congrats);
    engine::Routine ReEnable();
    engine::Routine HandHintSwipe();

    // The play order of a scene's figures: every EASY and NORMAL one in list order, then
    // HARD_FIGURES of the HARD ones drawn by the engine's random numbers.
    static std::vector<engine::Ref<MFG_Shape>> PlayOrder(const std::vector<engine::Ref<MFG_Shape>>& list);

private:
    std::shared_ptr<VFSClipLocator> clips_;
    void Present();
    bool Pressed(engine::Vector2& at) const;
    void Attempt(bool ok);
};

}  // namespace vandoria
