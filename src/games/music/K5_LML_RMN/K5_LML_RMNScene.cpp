/*
 * Builds the melody game's scene in code for the screen shape it finds at that moment. Build sets
 * the camera up first, because the xylophone's stage and the circles' lane are both placed from
 * its field of view. The canvas follows, where the order among siblings decides what lies on top.
 * Last comes the game object, kept inactive while it is handed references to these parts, then
 * switched on. The two public entry points differ only in the melody set they pass.
 */
#include "games/music/K5_LML_RMN/K5_LML_RMNScene.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/music/K5_LML_RMN/K5_LML_RMN.h"
#include "games/music/K5_LML_RMN/UIMelodyOption.h"
#include "ui/helpers/CentredRect.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Used both for the stage's placement in Build and as the game's baseOrthoSize, so the two work
// from one scale: 2.5 * 1.6 = 4 at aspect 1.6, 1.25 at aspect 0.5.
constexpr float BASE_ORTHO_SIZE = 2.5f;  // the xylophone's scale per unit of aspect
constexpr float TILT = -55.0f;           // the xylophone leans its far end up to the camera
const Color INK(0.23f, 0.23f, 0.29f, 1.0f);
const Color MUSIC(0.91f, 0.24f, 0.99f, 1.0f);

GameObject* Flat(const std::string& name, GameObject* parent, engine::PrimitiveMeshes::Kind type, Vector3 position,
                 Vector3 scale, Color colour) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = position;
    go->transform()->localScale = scale;
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Make(type);
    auto material = std::make_shared<engine::Material>(name, "Unlit/Color");  // flat, whatever the light
    material->SetColor(colour);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
    return go;
}

// min and max are fractions of the parent, not pixels: 0.23 to 0.78 across an 800 wide option
// gives a 440 wide title.
engine::Text* Label(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, int size, Color colour,
                    engine::TextAnchor anchor) {
    RectTransform* rt = RectTransform::CreateFilling(name, parent, min, max);
    return AddBoldLabel(rt, size, colour, anchor);
}

// A round button with a white symbol drawn as text.
GameObject* RoundButton(const std::string& name, RectTransform* parent, Vector2 anchor, const std::string& symbol,
                        Color colour) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(Vector2(150.0f, 150.0f));
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, "UI/Panels/button_green");
    image->type = engine::Image::Type::Sliced;
    image->color = colour;
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    Label("Symbol", rt, Vector2(0, 0), Vector2(1, 1), 72, Color::white(), engine::TextAnchor::MiddleCenter)->text =
        symbol;
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

void Build(K5_LML_RMN::SplitMelody split) {
    PartsTemplate::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();
    // A height of 0 would divide by zero, so the aspect falls back to 1.6. Exactly 1 still counts
    // as wide.
    const float aspect = engine::Screen::height() > 0 ? static_cast<float>(engine::Screen::width()) /
                                                            static_cast<float>(engine::Screen::height())
                                                      : 1.6f;
    const bool portrait = aspect < 1.0f;

    // The camera at the origin looking ahead; wider on a tall screen so the xylophone fits.
    engine::Camera& camera = *parts.camera;
    camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Color(0.96f, 0.91f, 1.0f, 1.0f);
    camera.nearClipPlane = 0.05f;
    camera.fieldOfView = portrait ? 90.0f : 60.0f;
    // The half-heights further down take z as the distance from the camera, which is right only
    // with the camera at the origin looking along z. Moving or turning it would shift the
    // xylophone and the lane from their places on screen.
    camera.transform()->SetPosition(Vector3::zero());
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(50.0f, 30.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;

    // The xylophone's holder on a stage that puts the xylophone, where the game places it
    // for the screen's shape, in the middle of the lower half.
    const float s = BASE_ORTHO_SIZE * aspect;
    // This repeats the placement the game uses, so the two have to change together; otherwise the
    // stage cancels the wrong amount.
    const Vector3 at = portrait ? Vector3(0.0f, -1.8f, 3.0f) : Vector3(0.0f, -6.3f, 10.0f);
    const engine::Quaternion tilt = engine::Quaternion::Euler(TILT, 0.0f, 0.0f);
    // The xylophone's middle relative to its origin, enlarged by s and turned like the holder. The
    // tilt is about x and leaves the x part alone: at aspect 1.6, s is 4 and offset.x is -1.28.
    const Vector3 offset(tilt * glm::vec3(Vector3(-0.32f, -0.4f, 0.34f) * s));
    const Vector3 middle = at + offset;
    // Half the visible height at that depth: z times the tangent of half the field of view, in
    // radians. At 90 degrees this equals z; at 60 it is about 0.577 z.
    const float halfHeight = middle.z * std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    GameObject* stage = GameObject::Create("Xylophone Stage");
    // -offset.x centres the xylophone sideways, 1.28 to the right in the example. In y, middle.y
    // cancels out and leaves it 0.55 of the half-height below the centre. z stays 0, as a shift in
    // depth would make halfHeight wrong.
    stage->transform()->localPosition = Vector3(-offset.x, -0.55f * halfHeight - middle.y, 0.0f);
    GameObject* xiloParent = GameObject::Create("Xylophone Holder", stage);
    xiloParent->transform()->localRotation = tilt;
    for (int i = 0; i < 8; ++i) {
        GameObject* label = GameObject::Create("textn" + std::to_string(i), xiloParent);
        // Lays the label in the holder's tilted plane. The two turns about x add up to 90 - 55 =
        // 35 degrees, so the text leans back instead of standing upright.
        label->transform()->SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
        auto* text = label->AddComponent<engine::TextMesh>();
        text->anchor = engine::TextMesh::Anchor::MiddleCenter;
        text->alignment = engine::TextMesh::Alignment::Center;
        text->fontSize = 48;
        text->characterSize = 0.018f;
        text->color = INK;
    }

    // The circles' lane: across the upper middle on a wide screen (circles coming from the
    // right), down the middle on a tall one; the goal line at its local height 0.
    const float laneZ = portrait ? 6.0f : 10.0f;
    // On a tall screen this is 6, so the line lies 0.05 * 6 = 0.3 below the centre. At aspect 1.6
    // it is about 5.77, which puts the line near the left edge, at x = -0.7 * 5.77 * 1.6, about
    // -6.5.
    const float laneHalf = laneZ * std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    GameObject* lane = GameObject::Create("Lane");
    if (portrait) {
        lane->transform()->localPosition = Vector3(0.0f, -0.05f * laneHalf, laneZ);
        lane->transform()->localScale = Vector3(0.8f, 0.8f, 0.8f);
    } else {
        lane->transform()->localPosition = Vector3(-0.7f * laneHalf * aspect, 0.12f * laneHalf, laneZ);
        // The quarter turn maps the lane's local +y to world +x, so a circle's local height works
        // for both shapes: positive means above the line on a tall screen, right of it on a wide
        // one.
        lane->transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, -90.0f));
    }
    GameObject* container = GameObject::Create("Note Circles", lane);
    // Larger z is farther from the camera, so 0.3 puts the goal bars behind the circles' container
    // at 0, and the marker at 0.4 lies behind the bars.
    GameObject* goalLandscape = Flat("Goal Landscape", lane, engine::PrimitiveMeshes::Kind::Cube, Vector3(0, 0, 0.3f),
                                     Vector3(1.6f, 0.08f, 0.02f), MUSIC);
    GameObject* goalPortrait = Flat("Goal Portrait", lane, engine::PrimitiveMeshes::Kind::Cube, Vector3(0, 0, 0.3f),
                                    Vector3(1.6f, 0.08f, 0.02f), MUSIC);
    GameObject* center = GameObject::Create("Goal Marker", lane);
    center->transform()->localPosition = Vector3(0.0f, 0.0f, 0.4f);
    GameObject* ring = Flat("Ring", center, engine::PrimitiveMeshes::Kind::Cylinder, Vector3::zero(),
                            Vector3(5.5f, 0.1f, 5.5f), Color(0.93f, 0.8f, 1.0f, 1.0f));
    ring->transform()->SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));

    // The melody list: options one under the other below the banner.
    RectTransform* listRoot =
        RectTransform::CreateFilling("Melody List", parts.canvasRect.get(), Vector2(0, 0), Vector2(1, 1));
    auto* group = listRoot->gameObject()->AddComponent<engine::CanvasGroup>();
    listRoot->gameObject()->AddComponent<engine::Image>()->color = Color(0.96f, 0.91f, 1.0f, 0.94f);
    auto* scroll = listRoot->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* viewport = RectTransform::CreateFilling("Viewport", listRoot, Vector2(0, 0), Vector2(1, 1));
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    RectTransform* content = RectTransform::Create("Content", viewport);
    // Anchored and pivoted at the top, so a taller content grows downwards and its first rows stay
    // put.
    content->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    content->SetPivot(Vector2(0.5f, 1.0f));
    content->SetSizeDelta(Vector2(parts.canvasRect->rect().width, parts.canvasRect->rect().height));
    scroll->viewport = viewport;
    scroll->content = content;

    RectTransform* option = RectTransform::Create("Melody Option", parts.canvasRect.get());
    option->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    option->SetPivot(Vector2(0.5f, 1.0f));
    option->SetSizeDelta(Vector2(800.0f, 176.0f));
    auto* panel = option->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(panel, "UI/Panels/pill_white");
    panel->type = engine::Image::Type::Sliced;
    auto* optionButton = option->gameObject()->AddComponent<engine::Button>();
    optionButton->targetGraphic = panel;
    RectTransform* iconRect = RectTransform::CreateFilling("Icon", option, Vector2(0.02f, 0.1f), Vector2(0.2f, 0.9f));
    auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
    icon->preserveAspect = true;
    // Lets a touch on the icon reach the panel behind it, which is the button's graphic.
    icon->raycastTarget = false;
    auto* melodyOption = option->gameObject()->AddComponent<UIMelodyOption>();
    melodyOption->imageIcon = icon;
    melodyOption->textNameMelody =
        Label("Title", option, Vector2(0.23f, 0.1f), Vector2(0.78f, 0.9f), 40, INK, engine::TextAnchor::MiddleLeft);
    melodyOption->textAC = Label("Achievement", option, Vector2(0.78f, 0.1f), Vector2(0.97f, 0.9f), 34, MUSIC,
                                 engine::TextAnchor::MiddleRight);
    option->gameObject()->SetActive(false);

    // Begin and Finish share one spot, so only one of them should be visible at a time.
    GameObject* begin =
        RoundButton("Begin", parts.canvasRect.get(), Vector2(0.5f, 0.62f), ">", Color(0.086f, 0.8f, 0.565f, 1));
    GameObject* finish = RoundButton("Finish", parts.canvasRect.get(), Vector2(0.5f, 0.62f), "OK", MUSIC);

    // The second hint hand, over the xylophone: a copy of the scene's own.
    engine::Ref<UIHandMove> secondary;
    // Copied after the list and buttons exist, so it draws over them as a later sibling. Without a
    // hint hand the game receives an empty reference.
    if (parts.handHint) {
        GameObject* copy = engine::Object::Instantiate(parts.handHint->gameObject(), parts.canvasRect->transform());
        copy->name = "HandHintSecondary";
        secondary = copy->GetComponent<UIHandMove>();
        RectTransform* target = RectTransform::Create("Xylophone Hint Target", parts.canvasRect.get());
        // 0.22 matches the xylophone's middle: 0.55 of the half-height below the centre is (1 -
        // 0.55) / 2 = 0.225 of the height from the bottom.
        target->SetAnchors(Vector2(0.5f, 0.22f), Vector2(0.5f, 0.22f));
        target->SetSizeDelta(Vector2(80.0f, 80.0f));
        if (secondary) secondary->targetInUI = target;
    }

    // The hands over the list and the buttons.
    if (parts.handHint) parts.handHint->transform()->SetAsLastSibling();

    GameObject* voice = GameObject::Create("Melody Names Voice");
    auto* names = voice->AddComponent<engine::AudioSource>();
    names->playOnAwake = false;

    GameObject* go = GameObject::Create(K5_LML_RMN::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<K5_LML_RMN>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->splitSelected = split;
    game->baseOrthoSize = BASE_ORTHO_SIZE;
    game->camera = parts.camera;
    game->xiloParent = xiloParent;
    game->noteCirclesContainer = container;
    game->center = center;
    game->goalPortrait = goalPortrait;
    game->goalLandscape = goalLandscape;
    game->canvasGroupList = group;
    game->melodyOption = option->gameObject();
    game->scrollView = scroll;
    game->viewport = viewport;
    game->content = content;
    game->buttonBeginManual = begin;
    game->buttonFinish = finish;
    game->handHintSecondary = secondary;
    game->audioSource = parts.audioSource;
    game->audioNamesMelodies = names;
    game->banner = parts.banner;
    // The listeners test this reference, so a click that finds it empty does nothing.
    engine::Ref<K5_LML_RMN> self(game);
    begin->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->BeginManual();
    });
    finish->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->Finish();
    });
    // Activation runs Awake, which works on the banner, so this must follow the assignments above.
    go->SetActive(true);
}

}  // namespace

void K5_LML_RMNScene::Build1(engine::Scene) { Build(K5_LML_RMN::SplitMelody::SPLIT_1); }
void K5_LML_RMNScene::Build2(engine::Scene) { Build(K5_LML_RMN::SplitMelody::SPLIT_2); }

}  // namespace vandoria
