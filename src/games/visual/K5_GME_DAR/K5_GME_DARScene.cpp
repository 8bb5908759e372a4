/*
 * Builds the whole painting scene in code: the plain view and its AR counterpart, the tool column
 * with its shape row, the colour slider, the shutter, the turn hint, the pinch scaler and the
 * game. The game object is created inactive, filled with references to these parts and activated
 * at the end, so its Awake finds them in place. Listeners on the buttons and the slider pass each
 * press or change to the game, which does the painting and opens or closes the panels.
 */
#include "games/visual/K5_GME_DAR/K5_GME_DARScene.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Slider.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/visual/K5_GME_DAR/DAR_Templates.h"
#include "games/visual/K5_GME_DAR/K5_GME_DAR.h"
#include "ui/effects/TwoFingerScaler.h"
#include "ui/hints/UIHintVR.h"
#include "util/images/BuiltInSprite.h"
#include "util/orientation/OrientationMan.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

const std::string UI = "AssetBundle/K5_GME_DAR/UI/";
const Color NIGHT(0.06f, 0.07f, 0.20f, 1.0f);
const Color GREY(0x8B / 255.0f, 0x8B / 255.0f, 0x8B / 255.0f, 1.0f);

// The painting colours along the slider; tools/art/space_painting_content.py draws the same
// keys on the slider's strip.
engine::ColorGradient Palette() {
    engine::ColorGradient g;
    const std::pair<float, uint32_t> keys[] = {{0.0f, 0xFF3B3B}, {0.15f, 0xFF9A1F}, {0.3f, 0xFFE02E},
                                               {0.45f, 0x2FD35A}, {0.6f, 0x2EC8F0}, {0.75f, 0x3B5BFF},
                                               {0.9f, 0xB04BFF}, {1.0f, 0xFFFFFF}};
    // Splits each 0xRRGGBB value into components from 0 to 1: 0xFF9A1F gives 255, 154 and 31,
    // which is about 1.0, 0.60 and 0.12.
    for (const auto& [t, rgb] : keys)
        g.keys.push_back({t, Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                                   1.0f)});
    return g;
}

RectTransform* Placed(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    // Equal anchors pin the rectangle to one point of its parent, so the size is absolute and does
    // not stretch with the screen.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// A negative radius asks for a fully round shape and is stored as 0; a panel with touches false
// lets presses through to what lies behind.
engine::RoundedImage* Panel(GameObject* go, Color fill, float radius, bool touches) {
    auto* image = go->AddComponent<engine::RoundedImage>();
    image->color = fill;
    image->round = radius < 0;
    image->radius = radius < 0 ? 0.0f : radius;
    image->raycastTarget = touches;
    return image;
}

// A tool button: its image takes the icon at set-up.
engine::Button* ToolButton(const std::string& name, engine::Transform* parent, Vector2 at, engine::Image** image) {
    RectTransform* rt = Placed(name, parent, Vector2(0.5f, 0.5f), at, Vector2(92, 92));
    *image = rt->gameObject()->AddComponent<engine::Image>();
    (*image)->preserveAspect = true;
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = *image;
    return button;
}

// The shutter: a dark iris closing to the middle of the screen and opening again.
GameObject* Shutter(engine::Transform* canvas) {
    RectTransform* root = RectTransform::CreateFilling("PhotoShutter", canvas, Vector2(0, 0), Vector2(1, 1));
    auto* flash = root->gameObject()->AddComponent<engine::Image>();
    flash->color = Color(1, 1, 1, 0.35f);
    // The overlay must not take touches while it is shown.
    flash->raycastTarget = false;
    RectTransform* iris = Placed("Iris", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(1600, 1600));
    auto* irisImage = iris->gameObject()->AddComponent<engine::Image>();
    irisImage->raycastTarget = false;
    BuiltInSprite::Apply(irisImage, UI + "shutter_iris");
    // The iris, 1600 units wide, shrinks from 2560 to 1600 in a quarter of a second and grows back
    // by 0.5. The path must match the child's name above, or nothing moves.
    auto clip = engine::AnimationClip::FromJson(R"({"name": "shutter", "length": 0.5, "wrapMode": "Once",
        "curves": [{"path": "Iris", "property": "localScale",
                    "keys": [[0, 1.6, 1.6, 1], [0.25, 1, 1, 1], [0.5, 1.6, 1.6, 1]]}]})");
    auto* anim = root->gameObject()->AddComponent<engine::Animation>();
    // Showing the object does not start the clip; TakePictureCR plays it explicitly.
    anim->playAutomatically = false;
    if (clip) anim->AddClip(clip, "shutter");
    return root->gameObject();
}

}  // namespace

void K5_GME_DARScene::Build(engine::Scene) {
    // The effect builder has to be registered before the game's Start loads the stroke and star
    // templates.
    DAR_Templates::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();
    RectTransform* canvas = parts.canvasRect.get();

    // The view without AR: the main camera, turned by the device or by drags.
    GameObject* noAR = GameObject::Create("noAR");
    engine::Camera* camera = parts.camera.get();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = NIGHT;
    camera->fieldOfView = 60.0f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 200.0f;
    GameObject* view = camera->gameObject();
    // As a child of noAR, the camera goes off with its group when the game's Awake picks the AR
    // view.
    view->transform()->SetParent(noAR->transform(), false);
    view->transform()->SetPosition(Vector3::zero());
    view->transform()->SetEulerAngles(Vector3::zero());
    // This light belongs to neither group, so it shines in both views; the one below is fixed to
    // the camera and turns with it.
    GameObject* sun = GameObject::Create("Light");
    sun->transform()->SetEulerAngles(Vector3(35.0f, -25.0f, 0.0f));
    sun->AddComponent<engine::Light>()->intensity = 0.9f;
    GameObject* viewLight = GameObject::Create("View Light", view);
    viewLight->transform()->localRotation = engine::Quaternion::Euler(15.0f, 10.0f, 0.0f);
    viewLight->AddComponent<engine::Light>()->intensity = 0.5f;
    // The AR group: a plain camera where the room would show.
    GameObject* ar = GameObject::Create("AR");
    GameObject* arView = GameObject::Create("AR Camera", ar);
    // The tag marks this as a main camera, the kind that painting and dragging look up through
    // Camera::main().
    arView->tag = "MainCamera";
    auto* arCamera = arView->AddComponent<engine::Camera>();
    arCamera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    arCamera->backgroundColor = NIGHT;
    arCamera->farClipPlane = 200.0f;
    // Off until the game's Awake chooses, so the two cameras are not live together.
    ar->SetActive(false);

    // The Play button in the middle.
    RectTransform* playRect = Placed("Play", canvas, Vector2(0.5f, 0.5f), Vector2(0, -40), Vector2(200, 200));
    auto* playImage = playRect->gameObject()->AddComponent<engine::Image>();
    playImage->preserveAspect = true;
    BuiltInSprite::Apply(playImage, UI + "button_play");
    auto* play = playRect->gameObject()->AddComponent<engine::Button>();
    play->targetGraphic = playImage;

    // The tool column on the right.
    RectTransform* column =
        Placed("Controls", canvas, Vector2(1.0f, 0.5f), Vector2(-84, -20), Vector2(128, 5 * 112 + 24));
    // Five buttons at a pitch of 112 plus a margin of 24 make the column 584 high. The panel
    // itself takes touches, so a finger between two buttons counts as on a control and paints
    // nothing.
    Panel(column->gameObject(), Color(1, 1, 1, 0.92f), 36.0f, true);
    engine::Image *pen, *star, *shape, *palette, *photo;
    engine::Button* bPen = ToolButton("btnPen", column, Vector2(0, 224), &pen);
    engine::Button* bStar = ToolButton("btnStar", column, Vector2(0, 112), &star);
    engine::Button* bShape = ToolButton("btnShape", column, Vector2(0, 0), &shape);
    engine::Button* bPalette = ToolButton("btnPalette", column, Vector2(0, -112), &palette);
    engine::Button* bPhoto = ToolButton("btnPhoto", column, Vector2(0, -224), &photo);
    RectTransform* ring = Placed("indicator", column, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(112, 112));
    auto* ringImage = ring->gameObject()->AddComponent<engine::Image>();
    // The ring lies over the chosen button, so it must let presses through.
    ringImage->raycastTarget = false;
    BuiltInSprite::Apply(ringImage, UI + "indicator_ring");

    // The shape row left of the column, at the shapes button.
    RectTransform* shapeRow = Placed("controlsShape", column, Vector2(0.0f, 0.5f), Vector2(-190, 0), Vector2(340, 116));
    // The row is a child of the column, so hiding the controls for a picture hides it as well.
    Panel(shapeRow->gameObject(), Color(1, 1, 1, 0.92f), 36.0f, true);
    engine::Image *cube, *pyramid, *sphere, *circle, *rectangle, *triangle;
    engine::Button* bCube = ToolButton("btnShapeCube", shapeRow, Vector2(-108, 0), &cube);
    engine::Button* bPyramid = ToolButton("btnShapePyramid", shapeRow, Vector2(0, 0), &pyramid);
    engine::Button* bSphere = ToolButton("btnShapeSphere", shapeRow, Vector2(108, 0), &sphere);
    // The flat shapes have no model: their buttons stay hidden.
    for (auto [name, image] : {std::pair{"btnShapeCircle", &circle}, std::pair{"btnShapeRectangle", &rectangle},
                               std::pair{"btnShapeTriangle", &triangle}})
        ToolButton(name, shapeRow, Vector2(0, 0), image)->gameObject()->SetActive(false);

    // The colour slider along the bottom.
    RectTransform* colours = Placed("controlsColor", canvas, Vector2(0.5f, 0.0f), Vector2(-60, 96), Vector2(640, 64));
    RectTransform* back = RectTransform::CreateFilling("Background", colours, Vector2(0, 0), Vector2(1, 1));
    auto* backImage = back->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(backImage, UI + "colour_strip");
    RectTransform* area = RectTransform::CreateFilling("Handle Slide Area", colours, Vector2(0, 0), Vector2(1, 1));
    // The insets of 40 are half the handle's 80, so at either end the handle stops flush with the
    // strip instead of hanging over it. The 640 wide strip leaves 560 of travel.
    area->SetOffsetMin(Vector2(40, 0));
    area->SetOffsetMax(Vector2(-40, 0));
    RectTransform* handle = RectTransform::Create("Handle", area);
    handle->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
    handle->SetSizeDelta(Vector2(80, 80));
    Panel(handle->gameObject(), Color::white(), -1.0f, true);
    RectTransform* handleColour =
        RectTransform::CreateFilling("HandleColor", handle, Vector2(0.16f, 0.16f), Vector2(0.84f, 0.84f));
    // Red matches the brush colour the game starts with; SetColor repaints it later.
    engine::RoundedImage* colourHandle = Panel(handleColour->gameObject(), Color(1, 0, 0, 1), -1.0f, false);
    auto* slider = colours->gameObject()->AddComponent<engine::Slider>();
    slider->handleRect = handle;
    slider->targetGraphic = backImage;

    // Created after the controls, so that it is drawn over them; the game's Start hides it.
    GameObject* shutter = Shutter(canvas);

    // The turn hint.
    RectTransform* hintRect = Placed("HintVR", canvas, Vector2(0.5f, 0.62f), Vector2(0, 0), Vector2(160, 160));
    auto* hintGroup = hintRect->gameObject()->AddComponent<engine::CanvasGroup>();
    // The hint starts invisible, and its group lets touches through, so it does not get in the way
    // of painting.
    hintGroup->alpha = 0.0f;
    hintGroup->blocksRaycasts = false;
    auto* hintImage = hintRect->gameObject()->AddComponent<engine::Image>();
    hintImage->raycastTarget = false;
    BuiltInSprite::Apply(hintImage, "UI/Hints/hand_drag");
    auto* hint = hintRect->gameObject()->AddComponent<UIHintVR>();
    hint->canvasGroup = hintGroup;
    hint->imgHint = hintImage;

    GameObject* pinch = GameObject::Create("PinchScaling");
    pinch->AddComponent<TwoFingerScaler>()->maxClampScale = Vector3(4.0f, 4.0f, 4.0f);

    GameObject* go = GameObject::Create(K5_GME_DAR::CODE);
    go->SetActive(false);  // its references first, then its creation step
    // Switched off while the component is added, so its limits and hint are in place before it
    // starts to run.
    view->SetActive(false);
    auto* look = view->AddComponent<OrientationMan>();
    look->LimitAngleX = Vector2(-80.0f, 80.0f);
    look->uiHintVR = hint;
    view->SetActive(true);
    auto* game = go->AddComponent<K5_GME_DAR>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->AR = {ar};
    game->noAR = {noAR};
    game->colorPalette = Palette();
    game->playButton = play;
    game->controlsContainer = column->gameObject();
    game->controlsShape = shapeRow->gameObject();
    game->controlsColor = colours->gameObject();
    game->indicator = ring;
    game->firstButtonSelected = bPen;
    game->photoShutterAnimation = shutter;
    game->colorHandle = colourHandle;
    game->btnPen = pen;
    game->btnStar = star;
    game->btnShape = shape;
    game->btnPalette = palette;
    game->btnPhoto = photo;
    game->btnShapeCube = cube;
    game->btnShapePyramid = pyramid;
    game->btnShapeSphere = sphere;
    game->btnShapeCircle = circle;
    game->btnShapeRectangle = rectangle;
    game->btnShapeTriangle = triangle;
    game->audioSource = parts.audioSource;
    game->uiHintVR = hint;

    // The listeners hold these checked references instead of bare pointers, so a press after the
    // game is gone does nothing.
    engine::Ref<K5_GME_DAR> self(game);
    engine::Ref<engine::Slider> colourSlider(slider);
    play->onClick.AddListener([self] {
        if (self) self->StartDrawing();
    });
    // Shared by pen and star: it sets the mode, closes open panels, turns painting back on in case
    // choosing a colour had stopped it, and moves the ring. The mode is kept as a bare pointer, so
    // it must be a string literal or live as long as the button.
    auto tool = [self](engine::Button* b, const char* mode) {
        engine::Ref<engine::Button> button(b);
        b->onClick.AddListener([self, button, mode] {
            if (!self) return;
            self->SetMode(mode);
            self->ControlHandler(nullptr);
            self->Interaction(true);
            self->OnClickButton(button.get());
        });
    };
    tool(bPen, "PEN");
    tool(bStar, "STAR");
    engine::Ref<engine::Button> shapeButton(bShape), paletteButton(bPalette);
    bShape->onClick.AddListener([self, shapeButton] {
        if (!self) return;
        // The state is read first, because ControlHandler closes both panels before opening one.
        // The mode does not change here; it becomes SHAPE when Create3D gets a chosen model.
        const bool open = self->controlsShape && self->controlsShape->activeSelf();
        self->ControlHandler(open ? nullptr : self->controlsShape.get());
        self->OnClickButton(shapeButton.get());
    });
    // The names must equal the template names that Create3D compares.
    for (auto [b, name] : {std::pair{bCube, "cube"}, std::pair{bPyramid, "pyramid"}, std::pair{bSphere, "sphere"}})
        b->onClick.AddListener([self, name = std::string(name)] {
            if (self) self->Create3D(name);
        });
    bPalette->onClick.AddListener([self, paletteButton] {
        if (!self) return;
        const bool open = self->controlsColor && self->controlsColor->activeSelf();
        self->ColorControl(!open);
        // Closing the colours gives painting back.
        if (open) self->Interaction(true);
        self->OnClickButton(paletteButton.get());
    });
    // The value passed in is ignored, since SetColor reads the slider itself.
    slider->onValueChanged.AddListener([self, colourSlider](float) {
        if (self) self->SetColor(colourSlider.get());
    });
    bPhoto->onClick.AddListener([self] {
        if (self) self->TakePicture();
    });
    // Activation runs Awake, which picks the view group and hides the controls, so it must come
    // after the references above are set.
    go->SetActive(true);
}

}  // namespace vandoria
