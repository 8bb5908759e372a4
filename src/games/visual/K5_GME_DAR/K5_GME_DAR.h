#pragma once
// Space painting, a free game: the child paints in the space in front of the view with light
// strokes, bursts of stars and solid shapes (cube, pyramid, sphere) that can be dragged and
// pinched; the camera button saves a picture to the gallery. Without augmented reality the
// view turns with the device (or by drags on a device without sensors). No rounds and no
// finish screen: the child leaves by the exit button. The first painting action of an
// application run records the card "UAC_PDAR" and sets 5 coins, once.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/ColorGradient.h"
#include "engine/math/Math.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include "activity/base/LearningActivity.h"
#include "util/assets/VFS.h"

namespace vandoria {

class NoGyro;
class UIHintVR;

class K5_GME_DAR : public LearningActivity {
public:
    enum class DRAWMODE { NONE = 0, PEN = 1, STAR = 2, SHAPE = 3 };
    enum class cards { UAC_PDAR = 0 };

    static constexpr const char* CODE = "K5_GME_DAR";
    static constexpr const char* CARD = "UAC_PDAR";
    static inline const std::string LABEL_PAINTED_3D = "3d_painted";
    static constexpr const char* INTRO = "companion_intro_paint_in_surrounding";
    static constexpr const char* folder = "AssetBundle/K5_GME_DAR/";

    // The running game, and whether this application run already granted the card.
    struct State {
        K5_GME_DAR* instance = nullptr;
        bool played = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline K5_GME_DAR*& instance = state().instance;
    static inline bool& played = state().played;

    DRAWMODE drawMode = DRAWMODE::NONE;
    engine::Color brushCurrentColor{1.0f, 0.0f, 0.0f, 1.0f};
    float brushSize = 1.0f;
    float zDistFromPlayer = 30.0f;
    bool isDrawing = false;
    bool inputActive = false;
    engine::Vector3 screenTouchPosition;
    bool trailCreated = false;
    bool shapeCreated = false;
    bool touching3D = false;
    engine::Ref<engine::TrailRenderer> currentTrailDraw;
    engine::Ref<engine::ParticleSystem> currentParticlesPen;
    engine::ObjectTemplatePtr currentShape;
    std::vector<engine::ObjectTemplatePtr> shapes;  // "Models/Shapes/cube", "pyramid", "sphere"
    engine::Ref<NoGyro> noGyro;
    int noGyroAttempts = 0;
    VFS vfs;

    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> AR, noAR;
    engine::ColorGradient colorPalette;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::GameObject> controlsContainer, controlsShape, controlsColor;
    engine::Ref<engine::RectTransform> indicator;
    engine::Ref<engine::Button> firstButtonSelected;
    engine::Ref<engine::GameObject> photoShutterAnimation;
    engine::Ref<engine::Image> colorHandle;
    engine::Ref<engine::Image> btnPen, btnStar, btnPalette, btnShape, btnPhoto, btnShapeCircle, btnShapeCube,
        btnShapePyramid, btnShapeRectangle, btnShapeSphere, btnShapeTriangle;
    engine::ObjectTemplatePtr strokeTemplate, starTemplate;
    engine::AudioClipPtr cameraClick;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<UIHintVR> uiHintVR;

    // Called when the scene object is created: the instance, the banner white, the AR or
    // plain group, the controls hidden.
    void Awake() override;
    // Set-up when the scene starts: the locator, the shapes, the icons, the host, the first
    // tool marked.
    void Start() override;
    // Every frame: the drag driver looked for, then painting with the current tool unless
    // the pointer is over a control or painting is off.
    void Update() override;
    void OnDestroy() override;

    // Bound to the controls.
    void StartDrawing();
    void SetMode(const std::string& mode);
    void Create3D(const std::string& name);
    void SetColor(engine::Slider* slider);
    void ColorControl(bool show);
    void SetSize(float tam);
    void Interaction(bool enabled);
    void OnClickButton(engine::Button* button);
    void TakePicture();
    void ControlHandler(engine::GameObject* panel);

    void DrawWithPen();
    void DrawWithStar();
    void DrawWithShape();
    void CreateStrokeTrail(const engine::Vector3& position);
    void CreateShape(const engine::Vector3& position);
    // The world point under the last held pointer, zDistFromPlayer + extra in front of the view.
    engine::Vector3 HandleTouchPosition(float extra) const;
    static bool InputUITouched();
    void SetPaintedAC();

    engine::Routine PlayIntroPait();
    engine::Routine TakePictureCR();

    // A shape's press and release: the drag driver held or freed, the pinch target.
    void ShapeTouched(engine::Transform* shape);
    void ShapeReleased();

private:
    void LoadIcons();
    // Holds the drag driver still (a finger paints or holds a shape) or frees it.
    void HoldView(bool hold);
    bool pressOnControl_ = false;  // the touch held now began on a control
    bool painting_ = false;        // a painting touch holds the drag driver off
};

}  // namespace vandoria
