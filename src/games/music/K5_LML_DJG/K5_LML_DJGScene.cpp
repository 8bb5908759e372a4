/*
 * Builds the DJ stage in code and hands its parts to the game component, with both scene entry
 * points running the same routine for a different mode. The order matters around the camera: it is
 * first put at the play position, the table's world boxes are projected from there into fixed
 * screen rectangles for dropping discs, and only then is it moved to its start position. World
 * objects, the button template and the message bar are made next to the standard activity parts.
 * The game object comes last and stays inactive until its references are filled in, since
 * activating it starts the game.
 */
#include "games/music/K5_LML_DJG/K5_LML_DJGScene.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/base/BarMessageCompanion.h"
#include "companion/CompanionBehavior.h"
#include "companion/CompanionTemplate.h"
#include "companion/expressions/CompanionFixedAnimation.h"
#include "games/music/K5_LML_DJG/DragDiscToDJMixer.h"
#include "games/music/K5_LML_DJG/K5_LML_DJG.h"
#include "games/music/common/DJMixerLight.h"
#include "games/music/common/MusicPlayer.h"
#include "util/assets/VFS.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/PartsTemplate.h"
#include "widgets/camera/AnimateCamera.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* MODELS = "AssetBundle/Models/Disc Jokey/";
// Applied only after the drop areas are measured, so it has no effect on where discs can be
// dropped.
const Vector3 CAMERA_START(0.0f, 2.2f, -9.5f);
// In degrees. The tilt is set before the drop areas are projected and stays the same when the
// camera moves to its start, so changing it shifts those areas too.
constexpr float CAMERA_PITCH = 12.0f;
// The table's top on screen, in world units around its place (0, -0.116, -1.1).
const Vector3 TABLE_MIN(-1.5f, 0.3f, -1.6f), TABLE_MAX(1.5f, 1.05f, -0.6f);
// This box lies inside the table's box on all three axes, so its screen area falls within the
// table's area. Keep it nested when the table's size is changed.
const Vector3 TOP_MIN(-1.3f, 0.95f, -1.5f), TOP_MAX(1.3f, 1.05f, -0.7f);

// Position and scale are local to the parent. Each call makes its own material, so recolouring one
// piece leaves the others as they are.
GameObject* Flat(const std::string& name, GameObject* parent, engine::PrimitiveMeshes::Kind type, Vector3 position,
                 Vector3 scale, Color colour) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = position;
    go->transform()->localScale = scale;
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Make(type);
    auto material = std::make_shared<engine::Material>(name, "Standard");
    material->SetColor(colour);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
    return go;
}

// A transparent screen area over the world box seen from the play position, as anchors.
RectTransform* AreaOver(const std::string& name, RectTransform* canvas, const engine::Camera& camera, Vector3 lo,
                        Vector3 hi, float floorY) {
    // The bounds start inverted, so the first projected corner replaces both of them.
    Vector2 mn(1e9f, 1e9f), mx(-1e9f, -1e9f);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the low or high end of x, y and z, which visits all eight
        // corners. For example, i = 5 (binary 101) gives hi.x, lo.y, hi.z. All eight are needed
        // because perspective can put the screen extremes on different corners.
        const Vector3 p((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const Vector3 s = camera.WorldToScreenPoint(p);
        mn = Vector2(std::min(mn.x, s.x), std::min(mn.y, s.y));
        mx = Vector2(std::max(mx.x, s.x), std::max(mx.y, s.y));
    }
    // At least 1, so a screen size of zero can't cause a division by zero below.
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    // Pixels become fractions of the screen, cut to 0..1. The lower edge is also raised to floorY
    // so the area stays out of the buttons' row: a box starting at 0.25 of the height with floorY
    // 0.36 starts at 0.36.
    RectTransform* rt = RectTransform::CreateFilling(
        name, canvas, Vector2(std::clamp(mn.x / w, 0.0f, 1.0f), std::clamp(std::max(mn.y / h, floorY), 0.0f, 1.0f)),
        Vector2(std::clamp(mx.x / w, 0.0f, 1.0f), std::clamp(mx.y / h, 0.0f, 1.0f)));
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->color = Color(1.0f, 1.0f, 1.0f, 0.0f);  // a drop area, not drawn
    return rt;
}

// The holder carries place, size and rotation, and is returned even if the template did not load.
// Callers therefore have to check the behaviour they look up beneath it.
GameObject* Companion(GameObject* parent, Vector3 at, float scale) {
    auto tmpl = CompanionTemplate::Load("Companion/Templates/Companion");
    GameObject* holder = GameObject::Create("Companion Holder", parent);
    holder->transform()->localPosition = at;
    holder->transform()->localScale = Vector3(scale, scale, scale);
    holder->transform()->localRotation = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);  // facing the camera
    if (tmpl) tmpl->Instantiate(holder);
    return holder;
}

void Build(MusicalStudyCaseType mode) {
    PartsTemplate::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();
    // Used twice: as the lowest edge of the drop areas and, less a small gap, as the top of the
    // buttons' container. Changing it moves both together.
    const float floorOfButtons = 0.36f;  // the buttons' row takes the screen below this

    engine::Camera& camera = *parts.camera;
    camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Color(0.17f, 0.09f, 0.27f, 1.0f);  // a dim stage
    // A portrait screen gets the wider view. This has to be set before the drop areas are
    // measured, because the projection depends on it.
    camera.fieldOfView = engine::Screen::width() < engine::Screen::height() ? 80.0f : 60.0f;
    // Looking down a little, so the table stands above the buttons' row.
    camera.transform()->localRotation = engine::Quaternion::Euler(CAMERA_PITCH, 0.0f, 0.0f);
    camera.transform()->localPosition = K5_LML_DJG::CAMERA_POS_2;  // where the drop areas are measured
    auto* mover = camera.gameObject()->AddComponent<AnimateCamera>();
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles(Vector3(50.0f, 30.0f, 0.0f));
    sun->AddComponent<engine::Light>()->intensity = 1.0f;

    GameObject* world = GameObject::Create("World");
    // The floor reaches past the party's camera, so pulled back it still sees a stage.
    Flat("Stage Floor", world, engine::PrimitiveMeshes::Kind::Cube, Vector3(0.0f, -0.2f, -6.0f),
         Vector3(22.0f, 0.2f, 26.0f), Color(0.36f, 0.2f, 0.5f, 1.0f));
    Flat("Stage Back", world, engine::PrimitiveMeshes::Kind::Cube, Vector3(0.0f, 2.5f, 3.0f),
         Vector3(22.0f, 6.5f, 0.2f), Color(0.25f, 0.13f, 0.38f, 1.0f));
    // The DJ's riser behind the table.
    Flat("DJ Riser", world, engine::PrimitiveMeshes::Kind::Cube, Vector3(0.0f, 0.25f, 0.4f), Vector3(2.0f, 0.5f, 1.2f),
         Color(0.2f, 0.12f, 0.3f, 1.0f));

    // The DJ behind the table's place, two dancers at its sides.
    GameObject* dj = Companion(world, Vector3(0.0f, 0.5f, 0.4f), 1.2f);
    std::vector<engine::Ref<CompanionFixedAnimation>> fans;
    for (float x : {-2.4f, 2.4f}) {
        GameObject* fan = Companion(world, Vector3(x, 0.0f, -1.6f), 0.8f);
        fan->name = "Fan";
        // A dancer without a behaviour stays in the scene but is left out of the list given to the
        // game.
        if (auto* behaviour = fan->GetComponentInChildren<CompanionBehavior>(true)) {
            auto* fixed = behaviour->gameObject()->AddComponent<CompanionFixedAnimation>();
            fixed->fixedAnimation = CompanionAnimations::celebrate;
            fans.push_back(fixed);
        }
    }

    // Stage lights over the table, off until a party.
    std::vector<engine::Ref<DJMixerLight>> lights;
    VFS models(MODELS);
    const engine::SpritePtr beam = models.Get<engine::Sprite>("music_dj_light");
    const Color beams[4] = {Color(0.91f, 0.24f, 0.99f, 0.8f), Color(0.2f, 0.8f, 0.96f, 0.8f),
                            Color(0.96f, 0.78f, 0.0f, 0.8f), Color(0.0f, 0.84f, 0.58f, 0.8f)};
    for (int i = 0; i < 4; ++i) {
        GameObject* light = GameObject::Create("Light " + std::to_string(i + 1), world);
        // Spaces the four lights evenly about the centre, at x = -2.4, -0.8, 0.8 and 2.4.
        light->transform()->localPosition = Vector3(-2.4f + 1.6f * i, 3.3f, 0.8f);
        light->transform()->localScale = Vector3(1.6f, 1.6f, 1.6f);
        auto* sprite = light->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = beam;
        sprite->color = beams[i];
        lights.push_back(light->AddComponent<DJMixerLight>());
        light->SetActive(false);
    }

    GameObject* playerObject = GameObject::Create("Music Player");
    auto* source = playerObject->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->volume = 0.7f;
    auto* musicPlayer = playerObject->AddComponent<MusicPlayer>();
    musicPlayer->audioSource = source;

    // The message bar speaks through the DJ.
    BarMessageCompanion* bar = BarMessageCompanion::Build(parts.canvasRect->transform());
    if (auto* voice = dj->GetComponentInChildren<CompanionBehavior>(true)) bar->companionBehavior = voice;

    // The mixer's drop areas on screen, from the play position.
    RectTransform* tableSpace =
        AreaOver("MixerTableUISpace", parts.canvasRect.get(), camera, TABLE_MIN, TABLE_MAX, floorOfButtons);
    RectTransform* top = AreaOver("MixerTop", parts.canvasRect.get(), camera, TOP_MIN, TOP_MAX, floorOfButtons);
    // Must stay below both area measurements. The areas are stored as anchors and are not measured
    // again here, so they match the table only when the camera is back at the play position.
    camera.transform()->localPosition = CAMERA_START;

    // The top edge is 0.34 of the screen, which leaves a gap of 0.02 below the lowest possible
    // drop area.
    RectTransform* container = RectTransform::CreateFilling(
        "Options Buttons", parts.canvasRect.get(), Vector2(0.1f, 0.03f), Vector2(0.9f, floorOfButtons - 0.02f));
    RectTransform* buttonRect = RectTransform::Create("Disc Button", container);
    auto* face = buttonRect->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(face, "UI/Panels/pill_white");
    face->type = engine::Image::Type::Sliced;
    face->raycastTarget = false;  // touchable once the game enables it
    buttonRect->gameObject()->AddComponent<engine::CanvasGroup>();
    RectTransform* iconRect =
        RectTransform::CreateFilling("Icon", buttonRect, Vector2(0.05f, 0.06f), Vector2(0.95f, 0.94f));
    auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
    icon->preserveAspect = true;
    // The icon covers most of the button, so it is kept from taking touches meant for the face
    // beneath it.
    icon->raycastTarget = false;
    auto* drag = buttonRect->gameObject()->AddComponent<DragDiscToDJMixer>();
    drag->canvas = parts.canvasRaycaster;
    drag->MixerTableUISpace = tableSpace;
    drag->MixerTop = top;
    // Kept inactive because it serves as the template for the record buttons and is not one of the
    // choices itself.
    buttonRect->gameObject()->SetActive(false);

    // Moved to the end of its siblings after the other canvas items are added, so that they don't
    // cover the hint.
    if (parts.handHint) parts.handHint->transform()->SetAsLastSibling();

    GameObject* go = GameObject::Create(mode == MusicalStudyCaseType::TONE ? "K5_LML_DJG2" : "K5_LML_DJG1");
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<K5_LML_DJG>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->musicalStudyCaseType = mode;
    game->animateCamera = mover;
    game->world = world;
    // Null when the DJ's template did not load, as the lookup then finds nothing.
    game->companion = dj->GetComponentInChildren<CompanionBehavior>(true);
    game->fans = fans;
    game->musicPlayer = musicPlayer;
    game->barMessageCompanion = bar;
    game->lights = lights;
    game->optionsButtonsContainer = container;
    game->optionButtonReference = buttonRect->gameObject();
    game->banner = parts.banner;
    // A debug start: the record buttons' layout of a later round (0 to 5) from the first one.
    if (const char* d = std::getenv("VANDORIA_DJG_DIFFICULT"); d && *d) {
        char* end = nullptr;
        const long v = std::strtol(d, &end, 10);
        // The whole text must be a number in range: "3" is taken, while "3x" and "7" leave the
        // default layout.
        if (*end == '\0' && v >= 0 && v <= 5) game->difficult = static_cast<int>(v);
    }
    // Runs the game's Awake, which already uses the banner, so every reference has to be assigned
    // above this line.
    go->SetActive(true);
}

}  // namespace

// The scene argument is not used; the mode alone sets the game object's name and the kind of
// question.
void K5_LML_DJGScene::Build1(engine::Scene) { Build(MusicalStudyCaseType::GENRE); }
void K5_LML_DJGScene::Build2(engine::Scene) { Build(MusicalStudyCaseType::TONE); }

}  // namespace vandoria
