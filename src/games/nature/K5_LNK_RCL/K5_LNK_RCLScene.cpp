/*
 * Builds the beach scene in code: the standard parts come from ActivitySceneBuilder, and
 * everything specific to this activity is created around them and then handed to one K5_LNK_RCL
 * component. The container holder, the float point and the veil are children of the camera object,
 * so they move with the view, while the companion and the light stand free in the world. The game
 * object stays inactive while its references and sizes are filled in, and activating it is the
 * last step. The arrow template is built by a function registered here under a name, so
 * registration comes before anything else in Build.
 */
#include "games/nature/K5_LNK_RCL/K5_LNK_RCLScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/base/SourceVoice.h"
#include "games/nature/K5_LNK_RCL/Arrow25D.h"
#include "games/nature/K5_LNK_RCL/K5_LNK_RCL.h"
#include "games/nature/K5_LNK_RCL/RecyclerCompanion.h"
#include "util/images/BuiltInSprite.h"
#include "util/orientation/OrientationMan.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* ARROW_BUILDER = "K5_LNK_RCL/Arrow";
constexpr const char* COMPANION_CONTROLLER = "AssetBundle/RecycleAssets/Animators/RecyclerCompanion";

// Makes a new material on each call, so a caller may change the one it gets back without
// recolouring any other solid. No collider is added here, so the shape is only something to see.
GameObject* Solid(const std::string& name, GameObject* parent, engine::PrimitiveMeshes::Kind kind, Vector3 at,
                  Vector3 size, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    go->transform()->localScale = size;
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Make(kind);
    auto m = std::make_shared<engine::Material>(name);
    m->SetColor(color);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterials = {m};
    return go;
}

// A flat arrow along +Z, one unit long at rest; its blend shape "stretch" adds a unit of
// length per 100 of weight, moving the head and leaving the tail.
engine::MeshPtr ArrowMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    // shaft and the front edge of the quad are both at z 0, so at rest the quad has no depth and
    // only the head triangle shows, 0.04 long.
    const float w = 0.012f, h = 0.03f, shaft = 0.0f, head = 0.04f;
    mesh->vertices = {{-w, 0, shaft}, {w, 0, shaft}, {w, 0, 0.0f}, {-w, 0, 0.0f},
                      {-h, 0, 0.0f},  {h, 0, 0.0f},  {0, 0, head}};
    // The three triangles wind the same way, so the quad and the head face the same side.
    // Reversing one would turn it away from the others.
    mesh->triangles = {0, 2, 1, 0, 3, 2, 4, 6, 5};
    // One delta per vertex, in the order of the vertex list. The first two, the tail, stay put;
    // the other five move 0.01 along Z, which opens the shaft and carries the head without
    // deforming it.
    mesh->AddBlendShapeFrame(
        "stretch", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0.01f}, {0, 0, 0.01f}, {0, 0, 0.01f}, {0, 0, 0.01f}, {0, 0, 0.01f}});
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    return mesh;
}

// Builder for the arrow template. The mesh is made on the first call and shared by every arrow,
// while the material is new each time. Scale and offset can be set in the template's data; without
// them, or without a data object, the component gets 100 and -4 or keeps its own defaults.
GameObject* BuildArrow(const engine::ObjectTemplate& t) {
    GameObject* go = GameObject::Create(t.name);
    GameObject* shape = GameObject::Create("arrow", go);
    auto* skin = shape->AddComponent<engine::SkinnedMeshRenderer>();
    static const engine::MeshPtr mesh = ArrowMesh();
    skin->sharedMesh = mesh;
    auto m = std::make_shared<engine::Material>("arrow", "Unlit/Color");
    m->SetColor(Color(1.0f, 1.0f, 1.0f, 0.9f));
    // Above the veil's queue of 3000, so the arrow is drawn after the veil and is not tinted by
    // it.
    m->renderQueue = 3100;
    skin->sharedMaterials = {m};
    auto* arrow = go->AddComponent<Arrow25D>();
    arrow->target = skin;
    if (t.data.is_object()) {
        arrow->scale = t.data.value("scale", 100.0f);
        arrow->offset = t.data.value("offset", -4.0f);
    }
    return go;
}

}  // namespace

void K5_LNK_RCLScene::RegisterTemplates() {
    PartsTemplate::Register();
    // The check makes a repeated call harmless, since Build registers again each time it runs.
    if (!engine::ObjectTemplates::Has(ARROW_BUILDER)) engine::ObjectTemplates::Register(ARROW_BUILDER, BuildArrow);
}

void K5_LNK_RCLScene::Build(engine::Scene) {
    RegisterTemplates();
    const ActivityScene parts = ActivitySceneBuilder::Build();

    // The camera at a child's eye height, looking a little down the beach.
    GameObject* main = parts.camera->gameObject();
    main->transform()->SetPosition(Vector3(0.0f, 1.2f, 0.0f));
    main->transform()->SetEulerAngles(Vector3(14.0f, 0.0f, 0.0f));
    parts.camera->backgroundColor = Color(0.55f, 0.8f, 0.97f, 1.0f);
    parts.camera->nearClipPlane = 0.05f;
    auto* look = main->AddComponent<OrientationMan>();
    look->LimitAngleX = engine::Vector2(-20.0f, 60.0f);

    // The row of containers and where a raised piece floats, before the camera.
    GameObject* holder = GameObject::Create("Containers Holder", main);
    // The float point below shares this x and depth and sits 0.25 higher, so a raised piece hangs
    // over the middle of the row. A change to one offset usually needs the same change to the
    // other.
    holder->transform()->localPosition = Vector3(0.0f, -0.19f, 0.7f);
    GameObject::Create("ContLine", holder);
    GameObject* up = GameObject::Create("Trash Up", main);
    up->transform()->localPosition = Vector3(0.0f, 0.06f, 0.7f);
    // Behind the raised piece, a light veil over the beach while the piece waits.
    GameObject* pane = Solid("Transparent Plane", main, engine::PrimitiveMeshes::Kind::Quad, Vector3(0, 0, 1.0f),
                             Vector3(4.0f, 3.0f, 1.0f), Color(1.0f, 1.0f, 1.0f, 0.18f));
    // Solid gave this pane a material of its own, so switching its shader and queue here affects
    // nothing else. The pane lies at depth 1.0, behind the row and the raised piece at 0.7, so it
    // veils the beach but not them.
    engine::MaterialPtr veil = pane->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    veil->shaderName = "Unlit/Transparent";
    veil->renderQueue = 3000;
    pane->SetActive(false);
    GameObject* island = GameObject::Create("Light Island");
    island->transform()->SetEulerAngles(Vector3(50.0f, -30.0f, 0.0f));
    island->AddComponent<engine::Light>()->intensity = 0.6f;

    // The companion: a round body with a right arm that carries the pieces.
    GameObject* companion = GameObject::Create("Companion");
    GameObject* model = GameObject::Create("Model", companion);
    GameObject* controller = GameObject::Create("body_controller", model);
    // The eyes are children of the body and take on its scale: a width of 0.22 becomes 0.11. The
    // arm hangs from the controller instead, so resizing the body does not stretch it.
    GameObject* body = Solid("body", controller, engine::PrimitiveMeshes::Kind::Sphere, Vector3(0, 0.35f, 0),
                             Vector3(0.5f, 0.55f, 0.5f), Color(0.0f, 0.835f, 0.576f, 1.0f));
    Solid("eye_left", body, engine::PrimitiveMeshes::Kind::Sphere, Vector3(-0.16f, 0.18f, 0.42f),
          Vector3(0.22f, 0.22f, 0.12f), Color::white());
    Solid("eye_right", body, engine::PrimitiveMeshes::Kind::Sphere, Vector3(0.16f, 0.18f, 0.42f),
          Vector3(0.22f, 0.22f, 0.12f), Color::white());
    GameObject* arm = Solid("arm_right", controller, engine::PrimitiveMeshes::Kind::Capsule,
                            Vector3(0.28f, 0.45f, 0.12f), Vector3(0.09f, 0.14f, 0.09f), Color(0.0f, 0.6f, 0.42f, 1.0f));
    auto* animator = companion->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(COMPANION_CONTROLLER));
    auto* voiceSource = companion->AddComponent<engine::AudioSource>();
    voiceSource->playOnAwake = false;
    auto* voice = companion->AddComponent<SourceVoice>();
    voice->source = voiceSource;
    auto* recycler = companion->AddComponent<RecyclerCompanion>();
    recycler->walk_vel = 1.5f;
    recycler->max_rot_vel = 240.0f;
    recycler->distance_threshold = 0.1f;

    // The look-around hint: a drag picture in the sky that lets touches through.
    engine::RectTransform* hintRect = engine::RectTransform::Create("HintVR", parts.canvasRect.get());
    // Both anchors are the same point, so the size delta below is the full size, 160 by 160, and
    // does not stretch with the canvas.
    hintRect->SetAnchors(engine::Vector2(0.5f, 0.8f), engine::Vector2(0.5f, 0.8f));
    hintRect->SetSizeDelta(engine::Vector2(160.0f, 160.0f));
    auto* hintGroup = hintRect->gameObject()->AddComponent<engine::CanvasGroup>();
    // Invisible until something raises the alpha. The group and the image both have raycasts
    // turned off, so the hint takes no touches whether it is shown or not.
    hintGroup->alpha = 0.0f;
    hintGroup->blocksRaycasts = false;
    auto* hintImage = hintRect->gameObject()->AddComponent<engine::Image>();
    hintImage->raycastTarget = false;
    BuiltInSprite::Apply(hintImage, "UI/Hints/hand_drag");
    auto* hint = hintRect->gameObject()->AddComponent<UIHintVR>();
    hint->canvasGroup = hintGroup;
    hint->imgHint = hintImage;

    // The drag hint's two ends, placed by the game on the raised piece and its container.
    if (parts.handHint) {
        for (const char* name : {"HandFrom", "HandTo"}) {
            engine::RectTransform* end = engine::RectTransform::Create(name, parts.handHint->transform());
            end->SetSizeDelta(engine::Vector2(10.0f, 10.0f));
            // The name is wrapped in a string because comparing two char pointers would compare
            // addresses, not text.
            if (std::string(name) == "HandFrom")
                parts.handHint->firstTargetHand = end;
            else
                parts.handHint->finalTargetHand = end;
        }
    }

    GameObject* go = GameObject::Create(K5_LNK_RCL::CODE);
    // Every assignment down to the activation must stay between the two SetActive calls, or Awake
    // would run with empty references and default sizes.
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<K5_LNK_RCL>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->main = main;
    game->comp = recycler;
    game->companionBehavior = voice;
    game->avatarProfile = companion;
    game->armRight = arm;
    game->container_parent = holder;
    game->trash_up = up;
    game->transparent_plane = pane;
    game->lightIsland = island;
    game->correct_sound = parts.correctSound;
    game->incorrect_sound = parts.wrongSound;
    game->audioSource = parts.audioSource;
    game->uiHintVR = hint;
    // Sizes for this beach: pieces about a hand across, the raised one before the row.
    game->residue_size = 0.18f;
    game->r2d_size = 0.05f;
    // Passed to each piece's SSSCollider as min_radius when a level is generated, as residue_size
    // is used for the piece's scale. Both must therefore be set before the first call of
    // SetResidueTypes.
    game->min_residue_hl_screen = 0.05f;
    go->SetActive(true);
}

}  // namespace vandoria
