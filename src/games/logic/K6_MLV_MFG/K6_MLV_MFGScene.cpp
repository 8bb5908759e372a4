/*
 * Builds the dot-to-dot scene in code and hands every piece to the game object at the end. Build
 * works in one pass: cameras and light, the backdrop, the figures, then the interface, and last
 * the K6_MLV_MFG component whose fields are filled from what was made before. Each figure is an
 * instantiated template whose JSON settings ReadShape copies into its MFG_Shape. Figures and game
 * are both kept inactive while they are set up, because waking them is what starts their own code.
 */
#include "games/logic/K6_MLV_MFG/K6_MLV_MFGScene.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/rounds/RoundLocator.h"
#include "companion/game/Companion_System_Common.h"
#include "companion/joystick/JoyStick.h"
#include "core/bundles/ABManager.h"
#include "core/view/ViewManager.h"
#include "games/logic/K6_MLV_MFG/K6_MLV_MFG.h"
#include "games/logic/K6_MLV_MFG/MFG_Shape.h"
#include "util/assets/VFS.h"
#include "util/images/BuiltInSprite.h"
#include "util/orientation/OrientationMan.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;

namespace {

// Splits 0xRRGGBB into channels between 0 and 1, with alpha fixed at 1. For example 0xF6C600 gives
// 246/255, 198/255 and 0, about (0.96, 0.78, 0).
Color Hex(unsigned rgb) {
    return Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f);
}

// A missing key and a value of another type both give the fallback, so text or a fraction such as
// 2.5 counts as absent.
int Int(const json& d, const char* key, int fallback) {
    auto it = d.find(key);
    return it != d.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// A missing key and a value that is not text both come back as an empty string, so callers cannot
// tell the two apart.
std::string Str(const json& d, const char* key) {
    auto it = d.find(key);
    return it != d.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A white rounded panel with a centred label.
engine::Text* Label(RectTransform* parent, const std::string& name, int size, Color colour) {
    // The label is stretched over its whole parent and starts without text; the caller sets it, or
    // keeps the returned pointer so that the game can.
    RectTransform* rt = RectTransform::CreateFilling(name, parent, Vector2(0, 0), Vector2(1, 1));
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->fontSize = size;
    text->fontStyle = engine::FontStyle::Bold;
    text->color = colour;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return text;
}

}  // namespace

// Both early returns come before the first write, so a refused figure keeps its default fields.
// After them, bad values are bounded or dropped one by one and the result is still true. The shape
// must already sit on its instantiated figure, since the dots are counted from its children.
bool K6_MLV_MFGScene::ReadShape(const json& data, MFG_Shape& shape) {
    if (!data.is_object()) return false;
    auto it = data.find("shape");
    if (it == data.end() || !it->is_object()) return false;
    const json& d = *it;
    const int dots = shape.dotCount();
    // The clamp keeps the cast inside EASY to HARD: a 7 in the data becomes HARD, a -1 becomes
    // EASY.
    shape.difficulty = static_cast<MFG_Shape::DIF>(std::clamp(Int(d, "difficulty", 0), 0, 2));
    shape.shapename = Str(d, "shapename");
    shape.acCard = Str(d, "acCard");
    shape.idShape = Str(d, "idShape");
    // A chain of 12 dots has 11 links, so a goal of 20 is cut to 11. The inner max keeps the upper
    // bound at 0 for a figure without dots, because std::clamp needs its bounds in order.
    shape.goal = std::clamp(Int(d, "goal", 0), 0, std::max(0, dots - 1));
    // Dot numbers in the data start at 1 and child indexes at 0, so 3 means GetChild(2). Anything
    // else, such as 0 or 13 in a figure of 12, gives null.
    auto Dot = [&](const json& n) -> engine::Transform* {
        if (!n.is_number_integer()) return nullptr;
        const int k = n.get<int>();
        return k >= 1 && k <= dots ? shape.transform()->GetChild(k - 1) : nullptr;
    };
    shape.autoDots.clear();
    if (auto a = d.find("autoDots"); a != d.end() && a->is_array())
        for (const json& pair : *a) {
            if (!pair.is_array() || pair.size() != 2) continue;
            engine::Transform* f = Dot(pair[0]);
            engine::Transform* t = Dot(pair[1]);
            // A pair is kept only when both ends exist: in a figure of 12 dots, [1, 15] is dropped
            // and the pairs around it stay.
            if (f && t) shape.autoDots.emplace_back(f, t);
        }
    // Break points stay numbers instead of becoming transforms, because MFG_Shape::Join compares
    // them with a sphere's num, which starts at 1 too.
    shape.dotBreakPoints.clear();
    if (auto b = d.find("dotBreakPoints"); b != d.end() && b->is_array())
        for (const json& n : *b)
            if (n.is_number_integer() && n.get<int>() >= 1 && n.get<int>() <= dots)
                shape.dotBreakPoints.push_back(n.get<int>());
    return true;
}

void K6_MLV_MFGScene::Build(engine::Scene) {
    PartsTemplate::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();
    VFS content;
    // Figures and the sphere template are both fetched through this one object. With an ABManager
    // they come from bundles, otherwise from the game's own folder.
    if (ABManager::instance) {
        content.useAB = true;
        content.AddLocation("/");
    } else {
        content.AddLocation("AssetBundle/K6_MLV_MFG/");
    }

    // The non-AR view: the scene camera, turned by the device on phones.
    engine::Camera& camera = *parts.camera;
    camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Hex(0xFFF4C2);
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.05f;
    // At the origin and unturned, the camera looks along +z. The backdrop's fixed position relies
    // on this start.
    camera.transform()->SetPosition(Vector3::zero());
    camera.transform()->SetRotation(engine::Quaternion::identity());
    GameObject* noAr = camera.gameObject();
    noAr->AddComponent<OrientationMan>();
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles(Vector3(40.0f, 30.0f, 0.0f));
    sun->AddComponent<engine::Light>()->intensity = 1.0f;

    // The AR group: its camera is the device.
    GameObject* arGroup = GameObject::Create("AR Group");
    GameObject* arCamera = GameObject::Create("AR Camera", arGroup);
    arCamera->tag = "MainCamera";
    auto* arLens = arCamera->AddComponent<engine::Camera>();
    arLens->clearFlags = engine::Camera::ClearFlags::SolidColor;
    arLens->backgroundColor = Hex(0xDDEEFF);
    arLens->fieldOfView = 60.0f;
    arLens->nearClipPlane = 0.05f;
    // The group is switched off at once, so its camera does not draw beside the scene camera. The
    // game receives it as arGroup.
    arGroup->SetActive(false);
    GameObject* pcCamera = GameObject::Create("PC Camera");

    // The backdrop that catches the finger between spheres.
    GameObject* plane = GameObject::Create("Plane");
    // MFG_Shape::Init puts a figure 1.2 ahead of the camera, or 1.0 with AR, so with the camera at
    // the origin the plane lies behind it at 1.6. A 60 degree view spans about 0.92 to each side
    // of its centre at that depth, far less than the 10 the box reaches.
    plane->transform()->SetPosition(Vector3(0.0f, 0.0f, 1.6f));
    auto* planeBox = plane->AddComponent<engine::BoxCollider>();
    planeBox->size = Vector3(20.0f, 20.0f, 0.01f);

    // The figures of the scene's list, each hidden until it is put up.
    GameObject* figures = GameObject::Create("Figures");
    std::vector<engine::Ref<MFG_Shape>> shapes;
    // Template names count from mfg_figure_1. A template that is not found is skipped without a
    // gap, so the list may be shorter than FIGURES: without figure 3, figure 4 sits at index 2.
    for (int i = 1; i <= FIGURES; ++i) {
        const std::string name = "mfg_figure_" + std::to_string(i);
        auto t = content.Get<engine::ObjectTemplate>(name);
        if (!t) continue;
        GameObject* go = engine::ObjectTemplates::Instantiate(*t, figures->transform());
        if (!go) continue;
        // Must come before AddComponent. The shape then wakes only when Init activates the figure,
        // after ReadShape has filled shapename, which Awake uses to name the container.
        go->SetActive(false);
        auto* shape = go->AddComponent<MFG_Shape>();
        if (!ReadShape(t->data, *shape)) {
            engine::Debug::LogWarning("<K6_MLV_MFG> figure without its settings " + name);
            // A figure refused here is destroyed and never reaches the list, so the game gets only
            // figures whose settings were read.
            engine::Destroy(go);
            continue;
        }
        shapes.emplace_back(shape);
    }

    // The swipe hand of the first figure, in the world.
    GameObject* hand = GameObject::Create("Hand Sprite");
    hand->transform()->localScale = Vector3::one() * 0.06f;
    hand->AddComponent<engine::SpriteRenderer>()->sprite = BuiltInSprite::Load("UI/Hints/hand_drag");
    hand->SetActive(false);

    GameObject* sparkle = GameObject::Create("Particle Ok");
    auto* particles = sparkle->AddComponent<engine::ParticleSystem>();
    // Nothing plays until the game asks for it. One play releases 24 particles at time 0 and no
    // more, as the rate is 0; each lives 0.5 seconds and flies about 0.15 units at speed 0.3.
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = 0.3f;
    particles->main.startLifetime = 0.5f;
    particles->main.startSpeed = 0.3f;
    particles->main.startSize = 0.015f;
    particles->main.startColor = Hex(0xF6C600);
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts = {{0.0f, 24}};
    particles->shape.angle = 180.0f;

    // The interface: the non-AR canvas, the name panel, the Next button, the joystick.
    RectTransform* canvas = parts.canvasRect.get();
    RectTransform* noArCanvas = RectTransform::CreateFilling("NoAR Canvas", canvas, Vector2(0, 0), Vector2(1, 1));
    RectTransform* namePanel = RectTransform::Create("Shape Name", canvas);
    // Both anchors are the same point, so the size delta is the panel's full size, 420 by 100,
    // centred at a tenth of the canvas height. Next, the joystick and the hint are placed in the
    // same way.
    namePanel->SetAnchors(Vector2(0.5f, 0.1f), Vector2(0.5f, 0.1f));
    namePanel->SetSizeDelta(Vector2(420.0f, 100.0f));
    auto* namePicture = namePanel->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(namePicture, "UI/Panels/button_white");
    namePicture->type = engine::Image::Type::Sliced;
    // The panel and its text both ignore the pointer, so a drag that passes over the name is not
    // caught by them.
    namePicture->raycastTarget = false;
    engine::Text* nameText = Label(namePanel, "Text", 44, Hex(0x3B3B4A));

    RectTransform* next = RectTransform::Create("Next", canvas);
    next->SetAnchors(Vector2(0.9f, 0.12f), Vector2(0.9f, 0.12f));
    next->SetSizeDelta(Vector2(140.0f, 140.0f));
    auto* nextPicture = next->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(nextPicture, "UI/Panels/button_green");
    nextPicture->type = engine::Image::Type::Sliced;
    auto* nextButton = next->gameObject()->AddComponent<engine::Button>();
    nextButton->targetGraphic = nextPicture;
    Label(next, "Symbol", 64, Color::white())->text = ">>";

    RectTransform* joyBase = RectTransform::Create("Joystick", canvas);
    joyBase->SetAnchors(Vector2(0.12f, 0.2f), Vector2(0.12f, 0.2f));
    joyBase->SetSizeDelta(Vector2(200.0f, 200.0f));
    auto* basePicture = joyBase->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(basePicture, "UI/Panels/button_white");
    basePicture->color = Color(1.0f, 1.0f, 1.0f, 0.7f);
    // Only the knob is there to be grabbed; the base lets the pointer through. MFG_Shape::Update
    // reads the stick through JoyStick::instance, so the figures need no reference to it.
    basePicture->raycastTarget = false;
    RectTransform* knob = RectTransform::Create("Knob", joyBase);
    knob->SetSizeDelta(Vector2(90.0f, 90.0f));
    auto* knobPicture = knob->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(knobPicture, "UI/Panels/button_green");
    auto* stick = knob->gameObject()->AddComponent<JoyStick>();
    stick->analogSensitivity = true;
    stick->BindDragEvents();
    // The look-around hint of the phones.
    RectTransform* hintRect = RectTransform::Create("HintVR", canvas);
    hintRect->SetAnchors(Vector2(0.5f, 0.75f), Vector2(0.5f, 0.75f));
    hintRect->SetSizeDelta(Vector2(160.0f, 160.0f));
    auto* hintGroup = hintRect->gameObject()->AddComponent<engine::CanvasGroup>();
    // Starts invisible and never blocks the pointer, whatever its alpha becomes later.
    hintGroup->alpha = 0.0f;
    hintGroup->blocksRaycasts = false;
    auto* hintImage = hintRect->gameObject()->AddComponent<engine::Image>();
    hintImage->raycastTarget = false;
    BuiltInSprite::Apply(hintImage, "UI/Hints/hand_drag");
    auto* hintVR = hintRect->gameObject()->AddComponent<UIHintVR>();
    hintVR->canvasGroup = hintGroup;
    hintVR->imgHint = hintImage;
    if (parts.handHint) {
        parts.handHint->targetInUI = knob;
        // Done after the other canvas children are made, so that the hint hand is drawn above its
        // siblings. The first push of the joystick hides it, in MFG_Shape::Update.
        parts.handHint->transform()->SetAsLastSibling();
    }

    GameObject* go = GameObject::Create(K6_MLV_MFG::CODE);
    // The game stays inactive while its fields are assigned below, so it does not wake with half
    // of them empty.
    go->SetActive(false);
    auto* voice = go->AddComponent<engine::AudioSource>();
    voice->playOnAwake = false;
    auto* companion = go->AddComponent<Companion_System_Common>();
    auto* line = go->AddComponent<engine::LineRenderer>();
    auto* game = go->AddComponent<K6_MLV_MFG>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->companion = companion;
    game->lineForDrag = line;
    game->shapes = shapes;
    // This width sets more than the lines: each sphere takes four times it as its scale, here
    // 0.08.
    game->lineWidth = 0.02f;
    // One material is shared by all the segments MFG_Shape::Line makes; their colours come from
    // each line's start and end colour.
    game->lineMaterial = std::make_shared<engine::Material>("mfg_line", "Unlit/Color");
    game->lineDragStart = Hex(0x6C7EFF);
    game->lineDragEnd = Hex(0x32CBF4);
    game->lineConnectStart = Hex(0xF6C600);
    game->lineConnectEnd = Hex(0xFF9F1C);
    game->dotIncomplete = Color::white();
    game->dotDrag = Hex(0xF6C600);
    game->dotComplete = Hex(0x00D593);
    game->dotError = Hex(0xFF8A65);
    // May be null when the template is not found; CreateSpheres then returns without making
    // spheres.
    game->numberSphere = content.Get<engine::ObjectTemplate>("NumberSphere");
    game->planeRaycast = plane->transform();
    game->particleOk = particles;
    game->audioSource = parts.audioSource;
    game->audioCorrect = parts.correctSound ? parts.correctSound->clip : nullptr;
    game->audioWrong = parts.wrongSound ? parts.wrongSound->clip : nullptr;
    game->UIObjectName = namePanel->gameObject();
    game->UITextShapeName = nameText;
    game->nextButton = next->gameObject();
    game->arGroup = arGroup;
    game->arFakeCamera = noAr;
    game->arFakeCanvas = noArCanvas->gameObject();
    game->arJoy = joyBase->gameObject();
    game->pcCamera = pcCamera;
    game->uiHandMoveSprite = hand;
    game->uiHintVR = hintVR;
    game->isMobile = !ViewManager::IsDesktop();
    // The button lives on the canvas, apart from the game object. The listener holds a Ref and
    // tests it, so a press after the game is destroyed does nothing.
    engine::Ref<K6_MLV_MFG> self(game);
    nextButton->onClick.AddListener([self] {
        if (self) self->NextStage();
    });
    // Has to stay the last step: this wakes the game, and every field above must be set by then.
    go->SetActive(true);
}

}  // namespace vandoria
