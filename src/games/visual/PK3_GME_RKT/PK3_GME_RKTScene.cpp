/*
 * Builds the rocket game's scene in code: camera, lights, rocket container, tail guide, arrow,
 * frame, ribbon object and the game's own interface, added to the shared parts from
 * ActivitySceneBuilder. Small helpers make the meshes, the exhaust and the silent audio sources.
 * Build registers the template builder first, then creates the objects, and last wires them into
 * the game component while the view is inactive. The path, rings, markers and rocket are not made
 * here; the game creates them when play begins.
 */
#include "games/visual/PK3_GME_RKT/PK3_GME_RKTScene.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/visual/PK3_GME_RKT/PK3_GME_RKT.h"
#include "ui/hints/UIHandMove.h"
#include "util/images/BuiltInSprite.h"
#include "util/orientation/OrientationMan.h"
#include "util/scene/PartsTemplate.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;

namespace {

constexpr const char* PLAY_PICTURE = "AssetBundle/Space/images/button_play";

// The exhaust: a stream of warm sparks backwards from the nozzle.
void Exhaust(GameObject* go) {
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = true;
    ps->main.playOnAwake = true;
    ps->main.startLifetime = 0.5f;
    ps->main.startSpeed = 4.0f;
    ps->main.startSize = 0.35f;
    ps->main.startColor = Color(1.0f, 0.6f, 0.15f, 1.0f);
    ps->main.maxParticles = 120;
    // Starts with no sparks; the game's tracking step raises the rate with the rocket's movement.
    ps->emission.rateOverTime = 0.0f;
    ps->shape.angle = 12.0f;
}

// Builder for this game's templates. It adds the exhaust to a child named "particles" that has no
// particle system yet, which is also the name BeginGame searches for on the rocket.
GameObject* BuildPart(const engine::ObjectTemplate& t) {
    GameObject* go = PartsTemplate::Build(t.name, t.data);
    if (!go) return nullptr;
    if (engine::Transform* fx = SceneUtils::GetObject(go->transform(), "particles"))
        if (!fx->gameObject()->GetComponent<engine::ParticleSystem>()) Exhaust(fx->gameObject());
    return go;
}

// A flat ring about the z axis in the xy plane.
json Torus(float major, float minor, int around, int tube) {
    // Vertices are stored tube by tube, so point j of step i has index i * tube + j. With 40 steps
    // of 4 points this gives 160 vertices and 320 triangles.
    json v = json::array(), tris = json::array();
    for (int i = 0; i < around; ++i) {
        const float a = 2.0f * 3.14159265f * i / around;
        for (int j = 0; j < tube; ++j) {
            const float b = 2.0f * 3.14159265f * j / tube;
            const float r = major + minor * std::cos(b);
            v.push_back({r * std::cos(a), r * std::sin(a), minor * std::sin(b)});
        }
    }
    for (int i = 0; i < around; ++i)
        for (int j = 0; j < tube; ++j) {
            // The modulo joins the last step to the first: at i = 39 of 40 the next step is 0, so
            // the ring closes without repeating vertices. The four corners a, b, c, d then form
            // two triangles.
            const int a = i * tube + j, b = ((i + 1) % around) * tube + j;
            const int c = ((i + 1) % around) * tube + (j + 1) % tube, d = i * tube + (j + 1) % tube;
            for (int k : {a, b, c, a, c, d}) tris.push_back(k);
        }
    return {{"name", "frame"}, {"mesh", "own"}, {"vertices", v}, {"triangles", tris}, {"color", {1, 1, 1, 0.8}}};
}

// The arrow pointing up its local y, toward the rocket once turned.
GameObject* Arrow() {
    // The parts lie above the object's origin, so turning it about z swings the arrow around the
    // middle of the view. The head lists its triangle in both windings, so it shows from either
    // side.
    const json parts = {
        {{"name", "shaft"}, {"mesh", "cube"}, {"position", {0, 0.9, 0}}, {"scale", {0.16, 0.6, 0.02}},
         {"color", {1.0, 0.55, 0.1, 1}}},
        {{"name", "head"}, {"mesh", "own"}, {"position", {0, 1.2, 0}}, {"color", {1.0, 0.55, 0.1, 1}},
         {"vertices", {{-0.32, 0, 0}, {0.32, 0, 0}, {0, 0.45, 0}}}, {"triangles", {0, 2, 1, 0, 1, 2}}},
    };
    return PartsTemplate::Build("indicator", {{"parts", parts}});
}

engine::AudioSource* Source(GameObject* go) {
    auto* s = go->AddComponent<engine::AudioSource>();
    // These sources sound on game events, so they must not play by themselves when the scene
    // starts.
    s->playOnAwake = false;
    return s;
}

}  // namespace

void PK3_GME_RKTScene::RegisterTemplates() {
    PartsTemplate::Register();
    // The check lets this be called again without registering the builder twice.
    if (!engine::ObjectTemplates::Has(PART_BUILDER)) engine::ObjectTemplates::Register(PART_BUILDER, BuildPart);
}

void PK3_GME_RKTScene::Build(engine::Scene) {
    RegisterTemplates();
    const ActivityScene parts = ActivitySceneBuilder::Build();

    engine::Camera* camera = parts.camera.get();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0.04f, 0.05f, 0.16f, 1.0f);
    camera->fieldOfView = 60.0f;
    camera->nearClipPlane = 0.1f;
    // Far enough for the background, which by default reaches 24 units.
    camera->farClipPlane = 100.0f;
    GameObject* view = camera->gameObject();
    // The view must sit at the world origin: the game places markers and background by their
    // distance from it, and scales the rocket's position about it.
    view->transform()->SetPosition(Vector3::zero());
    view->transform()->SetEulerAngles(Vector3::zero());
    GameObject* sun = GameObject::Create("Light");
    sun->transform()->SetEulerAngles(Vector3(40.0f, -30.0f, 0.0f));
    sun->AddComponent<engine::Light>()->intensity = 0.8f;
    // A child of the view, so the side facing the player stays lit wherever the view turns, while
    // the other light keeps its direction in the world.
    GameObject* viewLight = GameObject::Create("View Light", view);
    viewLight->transform()->localRotation = engine::Quaternion::Euler(20.0f, 10.0f, 0.0f);
    viewLight->AddComponent<engine::Light>()->intensity = 0.6f;

    // Left outside the view, because the rocket waits at a fixed place in the world until the game
    // captures it and makes the view its parent.
    GameObject* container = GameObject::Create("shipContainer");
    GameObject* tail = GameObject::Create("tailGuide", view);
    GameObject* arrow = Arrow();
    arrow->transform()->SetParent(view->transform(), false);
    // Nearer than the rocket, which flies 20 units away by default, so the arrow is drawn in front
    // of the path.
    arrow->transform()->localPosition = Vector3(0.0f, 0.0f, 8.0f);
    GameObject* frame = PartsTemplate::Build("centerRect", {{"parts", json::array({Torus(2.4f, 0.06f, 40, 4)})}});
    frame->transform()->SetParent(view->transform(), false);
    // The same depth as the game's default worldRadius, so the frame surrounds the captured
    // rocket; changing one calls for changing the other.
    frame->transform()->localPosition = Vector3(0.0f, 0.0f, 20.0f);

    GameObject* ribbon = GameObject::Create("path");
    // Left without a mesh here; GenPath gives it a new one for each path.
    ribbon->AddComponent<engine::MeshFilter>();
    auto* ribbonRenderer = ribbon->AddComponent<engine::MeshRenderer>();
    auto ribbonMaterial = std::make_shared<engine::Material>("path");
    ribbonMaterial->SetColor(Color(0.45f, 0.85f, 1.0f, 1.0f));
    ribbonRenderer->sharedMaterials = {ribbonMaterial};

    GameObject* holder = GameObject::Create("Game Sources");

    // The score, top right.
    RectTransform* scoreRect = RectTransform::Create("score", parts.canvasRect.get());
    scoreRect->SetAnchors(Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f));
    scoreRect->SetSizeDelta(Vector2(200.0f, 90.0f));
    scoreRect->SetAnchoredPosition(Vector2(-120.0f, -150.0f));
    auto* score = scoreRect->gameObject()->AddComponent<engine::Text>();
    score->fontSize = 64;
    score->color = Color(1.0f, 0.85f, 0.25f, 1.0f);
    score->alignment = engine::TextAnchor::MiddleCenter;
    // The text takes no pointer hits, so it does not get in the way of touches.
    score->raycastTarget = false;

    // The play button in the middle.
    RectTransform* rt = RectTransform::Create("Play", parts.canvasRect.get());
    rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(Vector2(200.0f, 200.0f));
    rt->SetAnchoredPosition(Vector2(0.0f, -40.0f));
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, PLAY_PICTURE);
    image->preserveAspect = true;
    auto* play = rt->gameObject()->AddComponent<engine::Button>();
    play->targetGraphic = image;

    // The turn hint.
    RectTransform* hintRect = RectTransform::Create("HintVR", parts.canvasRect.get());
    hintRect->SetAnchors(Vector2(0.5f, 0.7f), Vector2(0.5f, 0.7f));
    hintRect->SetSizeDelta(Vector2(160.0f, 160.0f));
    auto* hintGroup = hintRect->gameObject()->AddComponent<engine::CanvasGroup>();
    // The hint starts fully transparent, and its group lets touches through to what lies beneath.
    hintGroup->alpha = 0.0f;
    hintGroup->blocksRaycasts = false;
    auto* hintImage = hintRect->gameObject()->AddComponent<engine::Image>();
    hintImage->raycastTarget = false;
    BuiltInSprite::Apply(hintImage, "UI/Hints/hand_drag");
    auto* hint = hintRect->gameObject()->AddComponent<UIHintVR>();
    hint->canvasGroup = hintGroup;
    hint->imgHint = hintImage;

    // The hint hand shows a drag across the middle.
    if (parts.handHint) {
        // An empty rectangle serving as the end point of the hand's movement, right of the middle.
        RectTransform* target = RectTransform::Create("HandTo", parts.canvasRect.get());
        target->SetAnchors(Vector2(0.7f, 0.45f), Vector2(0.7f, 0.45f));
        target->SetSizeDelta(Vector2(10.0f, 10.0f));
        parts.handHint->interaction = UIHandMove::MODE_INTERACTION::TOUCH;
        parts.handHint->finalTargetHand = target;
    }

    // Awake hides the arrow and the frame through references assigned below. On an active object
    // it would run as soon as the component was added, find both unset and leave them showing.
    view->SetActive(false);  // its references first, then its creation step
    auto* look = view->AddComponent<OrientationMan>();
    // Keeps the pitch just short of straight up or down.
    look->LimitAngleX = Vector2(-89.0f, 89.0f);
    auto* game = view->AddComponent<PK3_GME_RKT>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->orientation = look;
    // Rings as wide as they are drawn (the template's radius is 1.8 at ringSize 1).
    game->ringScale = 1.8f;
    game->shipContainer = container->transform();
    game->tailGuide = tail->transform();
    game->indicator = arrow->transform();
    game->centerRect = frame->transform();
    game->meshContainer = ribbon;
    game->scoreText = score;
    game->buttonPlay = play;
    game->uiHintVR = hint;
    game->audioSource = parts.audioSource;
    game->correctEffect = parts.correctSound;
    game->wrongEffect = parts.wrongSound;
    // No clip is set here; the game's Start loads the clips for both effects.
    game->ringTakedEffect = Source(holder);
    game->rocketLostEffect = Source(holder);
    engine::Ref<PK3_GME_RKT> self(game);
    // The listener holds a checked reference rather than a bare pointer, so a click after the game
    // component is gone does nothing.
    play->onClick.AddListener([self] {
        if (self) self->BeginGame();
    });
    view->SetActive(true);
}

}  // namespace vandoria
