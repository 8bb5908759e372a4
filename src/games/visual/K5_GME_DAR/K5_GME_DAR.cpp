/*
 * Runs the painting game: it loads the tools, reads the pointer each frame and places strokes,
 * stars or shapes in front of the camera. Start leaves painting off until StartDrawing; from then
 * on Update decides whether the touch belongs to a control or to the painting, and passes it to
 * the current tool. The fields inputActive and screenTouchPosition carry the touch from Update to
 * the tools. While a finger paints or holds a shape, HoldView keeps the view still, and painting_
 * and touching3D together decide when Update may free it.
 */
#include "games/visual/K5_GME_DAR/K5_GME_DAR.h"

#include <cstdio>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/LocalClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/visual/K5_GME_DAR/DAR_Shape.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/effects/TwoFingerScaler.h"
#include "ui/hints/UIHintVR.h"
#include "util/orientation/InputUtils.h"
#include "util/orientation/NoGyro.h"

namespace vandoria {

ENGINE_COPYABLE(K5_GME_DAR);

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {

const char* const SHAPES[] = {"Models/Shapes/cube", "Models/Shapes/pyramid", "Models/Shapes/sphere"};

// "yyyy-MM-dd_HH-mm-ss" on the local clock.
std::string Stamp() {
    const engine::LocalDateTime t = engine::LocalClock::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

void Show(const engine::Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void K5_GME_DAR::Awake() {
    LearningActivity::Awake();
    instance = this;
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    // Without a DataManager the device counts as having no AR, so the plain view is shown.
    const bool ar = DataManager::instance && DataManager::instance->ARSupported();
    for (auto& go : noAR) Show(go, !ar);
    for (auto& go : AR) Show(go, ar);
    Show(controlsContainer, false);
    ControlHandler(nullptr);
}

void K5_GME_DAR::OnDestroy() {
    // The pointer is cleared only if it still names this game, so a newer one that has taken over
    // is kept.
    if (instance == this) instance = nullptr;
    // The lock is static and outlives the scene; left set, it would still be in force in the next
    // scene that uses the driver.
    if (painting_ || touching3D) NoGyro::locked = false;
}

void K5_GME_DAR::Start() {
    LearningActivity::Start();
    const std::string lang = LangName();
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS(folder, "AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    }
    shapes.clear();
    // A model that fails to load leaves an empty entry, which Create3D skips.
    for (const char* path : SHAPES) shapes.push_back(vfs.Get<engine::ObjectTemplate>(path));
    if (!strokeTemplate) strokeTemplate = vfs.Get<engine::ObjectTemplate>("Prefabs/stroke");
    if (!starTemplate) starTemplate = vfs.Get<engine::ObjectTemplate>("Prefabs/stars");
    if (!cameraClick) cameraClick = vfs.Get<engine::AudioClip>("sounds/camera");
    LoadIcons();
    Show(photoShutterAnimation, false);
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        ActivityManager::isGame = true;
        host->DisplayButtonExitFirst();
        ActivityManager::activityIntelligence = "VIS";
        host->LoadInfoIntelligenceSimulate(CODE, true);
        host->InitAttemps(CODE, true);
    }
    instructionsCompanion = {vfs.Get<engine::AudioClip>(INTRO)};
    // With no slider this only switches painting off; the brush keeps its colour.
    SetColor(nullptr);
    OnClickButton(firstButtonSelected.get());
    if (host) host->PlayTimer();
}

void K5_GME_DAR::LoadIcons() {
    const std::pair<const char*, engine::Ref<engine::Image>*> icons[] = {
        {"icon_paint_space_tool_camera", &btnPhoto},
        {"icon_paint_space_tool_color_palette", &btnPalette},
        {"icon_paint_space_tool_pencil", &btnPen},
        {"icon_paint_space_tool_shape_circle", &btnShapeCircle},
        {"icon_paint_space_tool_shape_cube", &btnShapeCube},
        {"icon_paint_space_tool_shape_pyramid", &btnShapePyramid},
        {"icon_paint_space_tool_shape_rectangle", &btnShapeRectangle},
        {"icon_paint_space_tool_shape_sphere", &btnShapeSphere},
        {"icon_paint_space_tool_shape_triangle", &btnShapeTriangle},
        {"icon_paint_space_tool_shapes", &btnShape},
        {"icon_paint_space_tool_star", &btnStar},
    };
    for (const auto& [name, image] : icons) {
        engine::SpritePtr sprite = vfs.Get<engine::Sprite>(std::string("UI/") + name);
        if (sprite && *image) (*image)->sprite = sprite;
    }
}

// Controls.

void K5_GME_DAR::StartDrawing() {
    if (uiHintVR) uiHintVR->Show();
    isDrawing = true;
    if (playButton) playButton->gameObject()->SetActive(false);
    Show(controlsContainer, true);
    // Create3D selects the cube and switches to shapes, so the pen must be set after it. In the
    // other order the first touch would place a cube instead of a stroke.
    Create3D("cube");
    SetMode("PEN");
    StartCoroutine(PlayIntroPait());
}

engine::Routine K5_GME_DAR::PlayIntroPait() {
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    const engine::AudioClipPtr clip = instructionsCompanion.empty() ? nullptr : instructionsCompanion[0];
    if (audioSource) {
        audioSource->clip = clip;
        if (clip) audioSource->Play();
    }
    if (!clip) engine::Debug::Log("NULL");
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(INTRO));
        banner->ShowMessage(Length(clip) + 3.0f);
    }
    co_await engine::Wait::Seconds(Length(clip));
}

// An unknown name keeps the current mode, and NONE cannot be chosen here.
void K5_GME_DAR::SetMode(const std::string& mode) {
    if (mode == "PEN")
        drawMode = DRAWMODE::PEN;
    else if (mode == "SHAPE")
        drawMode = DRAWMODE::SHAPE;
    else if (mode == "STAR")
        drawMode = DRAWMODE::STAR;
}

// Picks a model by its template's name and turns painting on in shape mode, closing the panel the
// choice came from. Asking for "cone" finds nothing, so the earlier model stays, yet shape mode is
// still set.
void K5_GME_DAR::Create3D(const std::string& name) {
    SetPaintedAC();
    bool found = false;
    for (const auto& t : shapes)
        if (t && t->name == name) {
            currentShape = t;
            found = true;
        }
    // A name without a model keeps the shape in use.
    if (!found) engine::Debug::Log("<K5_GME_DAR> no shape " + name);
    ControlHandler(nullptr);
    drawMode = DRAWMODE::SHAPE;
    isDrawing = true;
}

// Choosing a colour suspends painting, so dragging the handle leaves no marks; the scene's pen,
// star and palette buttons restore it through Interaction.
void K5_GME_DAR::SetColor(engine::Slider* slider) {
    isDrawing = false;
    if (!slider) return;
    brushCurrentColor = colorPalette.Evaluate(slider->value());
    if (colorHandle) colorHandle->color = brushCurrentColor;
}

void K5_GME_DAR::ColorControl(bool show) {
    if (show)
        ControlHandler(controlsColor.get());
    else
        ControlHandler(nullptr);
}

// Closing both panels first means that at most one is open; null just closes them.
void K5_GME_DAR::ControlHandler(GameObject* panel) {
    Show(controlsColor, false);
    Show(controlsShape, false);
    if (panel) panel->SetActive(true);
}

// The added 1 makes a tam of 0 the stroke's normal width, and 0.5 one and a half times it.
void K5_GME_DAR::SetSize(float tam) { brushSize = tam + 1.0f; }

void K5_GME_DAR::Interaction(bool enabled) { isDrawing = enabled; }

void K5_GME_DAR::OnClickButton(engine::Button* button) {
    if (!button || !indicator) return;
    indicator->SetParent(button->transform(), false);
    indicator->SetAnchoredPosition(Vector2(0, 0));
}

// Painting.

bool K5_GME_DAR::InputUITouched() {
    // A finger counts wherever touches come (a touch screen on a desktop too).
    if (Input::touchCount() > 0)
        return engine::EventSystem::current().IsPointerOverGameObject(Input::GetTouch(0).fingerId);
    return InputUtils::IsPointerOverGameObject();
}

void K5_GME_DAR::HoldView(bool hold) {
    if (noGyro) noGyro->SetEnabled(!hold);
    // Locked, the driver also forgets the drag it followed, so it does not jump when freed.
    NoGyro::locked = hold;
}

void K5_GME_DAR::Update() {
    const bool ar = DataManager::instance && DataManager::instance->ARSupported();
    // A driver that appears after Start is still found: the search runs in the first ten frames
    // (attempts 0 to 9) and is then given up, which spares a lasting search each frame.
    if (!ar && !noGyro && noGyroAttempts <= 9) {
        for (auto& go : noAR)
            if (go)
                if (auto* driver = go->GetComponentInChildren<NoGyro>(true)) noGyro = driver;
        noGyroAttempts += 1;
    }
    const bool held = Input::GetMouseButton(0);
    // Where the press began decides the whole touch: a finger that starts on a button and slides
    // off it paints nothing until it is lifted and pressed again.
    if (Input::GetMouseButtonDown(0)) pressOnControl_ = InputUITouched();
    if (!held) {
        // A touch that ended over a control still ends its stroke and its shape.
        trailCreated = false;
        shapeCreated = false;
        pressOnControl_ = false;
    }
    // The driver is freed once no finger is left, so the lift's frame turns nothing either.
    if (painting_ && !held && Input::touchCount() == 0 && !Input::GetMouseButtonUp(0)) {
        // If a shape is still held, the view stays locked; ShapeReleased sets painting_ again, and
        // a later frame frees it.
        painting_ = false;
        if (!touching3D) HoldView(false);
    }
    if (InputUITouched() || pressOnControl_ || !isDrawing) {
        // The emitter must be stopped here too, because this early return skips DrawWithStar.
        if (!held && currentParticlesPen) currentParticlesPen->Stop();
        return;
    }
    inputActive = held;
    if (inputActive) {
        screenTouchPosition = Input::mousePosition();
        // While a finger paints, its drag does not turn the view.
        if (!painting_ && drawMode != DRAWMODE::NONE) {
            painting_ = true;
            HoldView(true);
        }
    }
    // The tool runs on frames without a press as well; that is how it notices the release.
    switch (drawMode) {
        case DRAWMODE::PEN: DrawWithPen(); break;
        case DRAWMODE::STAR: DrawWithStar(); break;
        case DRAWMODE::SHAPE: DrawWithShape(); break;
        case DRAWMODE::NONE: break;
    }
}

Vector3 K5_GME_DAR::HandleTouchPosition(float extra) const {
    engine::Camera* cam = engine::Camera::main();
    // The depth is counted from the camera: with a pointer z of 0, strokes and stars lie 30 away
    // and shapes, with their extra 2, at 32.
    const Vector3 s(screenTouchPosition.x, screenTouchPosition.y, screenTouchPosition.z + zDistFromPlayer + extra);
    return cam ? cam->ScreenToWorldPoint(s) : s;
}

void K5_GME_DAR::DrawWithPen() {
    SetPaintedAC();
    const Vector3 p = HandleTouchPosition(0);
    if (inputActive)
        CreateStrokeTrail(p);
    else
        trailCreated = false;
}

// The first held frame creates the stroke object and later ones only move it; the trail renderer
// draws the path it leaves behind.
void K5_GME_DAR::CreateStrokeTrail(const Vector3& position) {
    SetPaintedAC();
    if (!trailCreated) {
        trailCreated = true;
        // Cleared first, so a failed creation does not drag the previous stroke along; the flag
        // above also stops a retry on every frame.
        currentTrailDraw = nullptr;
        GameObject* go = strokeTemplate ? engine::ObjectTemplates::Instantiate(*strokeTemplate) : nullptr;
        if (go) {
            go->transform()->SetPosition(position);
            if (auto* trail = go->GetComponentInChildren<engine::TrailRenderer>()) {
                trail->widthMultiplier = brushSize;
                trail->startColor = brushCurrentColor;
                trail->endColor = brushCurrentColor;
                currentTrailDraw = trail;
            }
        }
    }
    if (currentTrailDraw) currentTrailDraw->transform()->SetPosition(position);
}

void K5_GME_DAR::DrawWithStar() {
    SetPaintedAC();
    const Vector3 p = HandleTouchPosition(0);
    if (inputActive) {
        // Each held frame places another emitter, and currentParticlesPen follows the newest, the
        // one the release stops.
        GameObject* go = starTemplate ? engine::ObjectTemplates::Instantiate(*starTemplate) : nullptr;
        if (!go) return;
        go->transform()->SetPosition(p);
        go->transform()->SetRotation(engine::Quaternion::identity());
        currentParticlesPen = go->GetComponentInChildren<engine::ParticleSystem>();
    } else if (currentParticlesPen) {
        currentParticlesPen->Stop();
    }
}

void K5_GME_DAR::DrawWithShape() {
    // While a placed shape is dragged, the same touch must not add a new one.
    if (touching3D) return;
    SetPaintedAC();
    const Vector3 p = HandleTouchPosition(2);
    if (inputActive)
        CreateShape(p);
    else
        shapeCreated = false;
}

void K5_GME_DAR::CreateShape(const Vector3& position) {
    if (shapeCreated || !currentShape) return;
    // Set before the instantiation, so each press makes one attempt, even if it fails.
    shapeCreated = true;
    GameObject* go = engine::ObjectTemplates::Instantiate(*currentShape);
    if (!go) return;
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(engine::Quaternion::identity());
    // The mesh parts of the shape share one colour; without a ViewManager the model keeps its own.
    if (ViewManager::instance) {
        const engine::Color c = ViewManager::instance->GetColor(false, false);
        for (auto* r : go->GetComponentsInChildren<engine::MeshRenderer>())
            if (auto m = r->material()) m->SetColor(c);
    }
    // A model that brings its own DAR_Shape is not given a second, which would handle each press
    // twice.
    if (!go->GetComponent<DAR_Shape>()) go->AddComponent<DAR_Shape>();
}

void K5_GME_DAR::ShapeTouched(engine::Transform* shape) {
    HoldView(true);
    touching3D = true;
    TwoFingerScaler::ScaleTransform = shape;
}

void K5_GME_DAR::ShapeReleased() {
    // Freed by the frame step once no finger is left.
    painting_ = true;
    touching3D = false;
    TwoFingerScaler::ScaleTransform = nullptr;
}

// The painting tools call this again and again, but played is static, so only the first call
// passes, even after the game is left and opened again.
void K5_GME_DAR::SetPaintedAC() {
    if (played) return;
    played = true;
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    if (host->coins) host->coins->coinsTotalWon = 5;
    host->SetOptionInCard(true, CARD, LABEL_PAINTED_3D, false);
    host->AddAttempt(CARD, LABEL_PAINTED_3D, true);
}

// The picture.

void K5_GME_DAR::TakePicture() {
    engine::Debug::Log(" - TakePicture()");
    StartCoroutine(TakePictureCR());
}

// The pauses order the effect: 0.1 seconds lets a frame without controls be drawn, 0.5 lets the
// picture be taken before the shutter shows, and 1.5 is the shutter's time on screen. The controls
// are thus away for about 2.1 seconds.
engine::Routine K5_GME_DAR::TakePictureCR() {
    Show(controlsContainer, false);
    co_await engine::Wait::Seconds(0.1f);
    engine::Gallery::SaveScreenshot("vandoria_3d_art_" + Stamp(), "Vandoria", "png");
    co_await engine::Wait::Seconds(0.5f);
    Show(photoShutterAnimation, true);
    if (photoShutterAnimation)
        if (auto* anim = photoShutterAnimation->GetComponent<engine::Animation>()) anim->Play();
    if (audioSource && cameraClick) audioSource->PlayOneShot(cameraClick);
    co_await engine::Wait::Seconds(1.5f);
    if (photoShutterAnimation)
        if (auto* anim = photoShutterAnimation->GetComponent<engine::Animation>()) anim->Stop();
    Show(photoShutterAnimation, false);
    Show(controlsContainer, true);
}

}  // namespace vandoria
