/*
 * Assembles the coding scene's objects in code and wires them to one CodingManager, which Build
 * returns. Tiles, coin, portal parts, characters and prizes are made as templates under one parent
 * that is switched off at the end; the board creator and the manager keep references to them. The
 * fall trigger, the editor and the coin counter are live objects handed to the manager. Components
 * are added first and wired afterwards, so nothing that runs inside AddComponent can count on
 * these fields.
 */
#include "games/logic/common/coding/CodingScene.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include "companion/movement/CharacterMovementSimple.h"
#include "games/logic/common/coding/CodingEditor.h"
#include "games/logic/common/coding/CodingPortal.h"
#include "games/logic/common/coding/CodingTile.h"
#include "widgets/scene/ActionOnTrigger.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* COIN_CLIP = "AssetBundle/S1G7_MLV_PR/sounds/coin_pickup";
constexpr const char* TRANSPORT_CLIP = "AssetBundle/S1G7_MLV_PR/sounds/teleporter";

// Gives a visible part only: mesh and renderer, with no collider, so callers add the physics they
// need. Each call makes its own material, so recolouring one shape's material leaves the other
// shapes alone.
GameObject* Shape(const std::string& name, GameObject* parent, engine::MeshPtr mesh, Color color, Vector3 at,
                  Vector3 scale) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->localPosition = at;
    g->transform()->localScale = scale;
    g->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    g->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return g;
}

// A tile: a solid slab whose top is at the tile's height, and above it the trigger that
// tells the run the character came in.
GameObject* Tile(const std::string& name, GameObject* parent, Color color, float width) {
    GameObject* g = GameObject::Create(name, parent);
    auto* slab = g->AddComponent<engine::BoxCollider>();
    // Height 0.4 centred at -0.2 puts the top exactly at the object's origin, where the
    // characters' feet stand.
    slab->size = Vector3(width, 0.4f, width);
    slab->center = Vector3(0, -0.2f, 0);
    auto* trigger = g->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    // Kept narrower than the tile so that it fires near the middle. It reaches 0.2 from the centre
    // and the character's capsule has radius 0.25, so on a straight walk they meet 0.45 from the
    // centre, while a character standing one unit away is clear of it.
    trigger->size = Vector3(0.4f, 1.2f, 0.4f);
    trigger->center = Vector3(0, 0.8f, 0);
    g->AddComponent<ActionOnTrigger>();
    g->AddComponent<CodingTile>();
    Shape("Slab", g, engine::PrimitiveMeshes::Cube(), color, Vector3(0, -0.2f, 0),
          Vector3(width * 0.96f, 0.4f, width * 0.96f));
    return g;
}

// The capsule is 1 high and centred at 0.5, so the object's origin is at the feet. The eyes sit at
// z 0.2 and show which way the character faces.
GameObject* Character(const std::string& name, GameObject* parent, Color color) {
    GameObject* g = GameObject::Create(name, parent);
    auto* body = g->AddComponent<engine::Rigidbody>();
    // Keeps physics contacts from tipping the capsule over while it walks.
    body->constraints = engine::RigidbodyConstraints::FreezeRotation;
    auto* capsule = g->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.25f;
    capsule->height = 1.0f;
    capsule->center = Vector3(0, 0.5f, 0);
    auto* movement = g->AddComponent<CharacterMovementSimple>();
    // Clicks must not move the character; the editor's run sends it from cell to cell with WalkTo.
    movement->listenClicks = false;
    movement->rb = body;
    movement->speed = 2.0f;
    Shape("Body", g, engine::PrimitiveMeshes::Capsule(), color, Vector3(0, 0.5f, 0), Vector3(0.5f, 0.5f, 0.5f));
    Shape("Eyes", g, engine::PrimitiveMeshes::Sphere(), Color::white(), Vector3(0, 0.8f, 0.2f),
          Vector3(0.25f, 0.12f, 0.1f));
    return g;
}

}  // namespace

CodingManager* CodingScene::Build(const ActivityScene& parts) {
    engine::Camera* camera = parts.camera.get();
    camera->orthographic = true;
    camera->orthographicSize = CodingWorldCreator::MIN_ORTHOGRAPHIC_SIZE;
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0.87f, 0.94f, 1.0f, 1.0f);
    camera->transform()->SetEulerAngles(Vector3(50, 0, 0));
    camera->nearClipPlane = 0.1f;
    // The board's background loop plays on the camera.
    if (!camera->GetComponent<engine::AudioSource>())
        camera->gameObject()->AddComponent<engine::AudioSource>()->playOnAwake = false;
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(50, 30, 0));
    light->AddComponent<engine::Light>()->intensity = 1.0f;

    GameObject* templates = GameObject::Create("Templates");
    const Color logic(0.965f, 0.776f, 0.0f, 1);
    // The order matches the board's cell codes "1" to "4", so code n sits at index n - 1. The
    // portal below also relies on index 1 being the end tile.
    std::vector<engine::Ref<GameObject>> tiles = {
        Tile("CodingStartTile", templates, Color(0.3f, 0.75f, 0.4f, 1), 1.0f),
        Tile("CodingEndTile", templates, Color(0.55f, 0.4f, 0.85f, 1), 1.0f),
        Tile("CodingCubeTile", templates, logic, 1.0f),
        Tile("CodingNarrowTile", templates, Color(0.98f, 0.62f, 0.1f, 1), 0.7f),
    };
    // A child of the end tile's template, so the portal belongs to that tile and to none of the
    // others.
    GameObject* portal = GameObject::Create("Portal", tiles[1].get());
    auto* portalAnim = portal->AddComponent<CodingPortal>();
    portalAnim->portalMeshRdr = Shape("Ring", portal, engine::PrimitiveMeshes::Cylinder(), Color(0.7f, 0.6f, 1.0f, 1),
                                      Vector3(0, 0.02f, 0), Vector3(0.8f, 0.02f, 0.8f))
                                    ->GetComponent<engine::MeshRenderer>();
    // Thin light lines rising from the ring, and short sparks flashing up along them.
    portalAnim->minY = 0.1f;
    portalAnim->maxY = 1.6f;
    portalAnim->speed = Vector3(0, 0.6f, 0);
    portalAnim->lineModel = Shape("PortalLine", templates, engine::PrimitiveMeshes::Cube(),
                                  Color(1.0f, 0.95f, 0.55f, 0.9f), Vector3::zero(), Vector3(0.7f, 0.05f, 0.05f));
    GameObject* spark = GameObject::Create("PortalSpark", templates);
    Shape("Flash", spark, engine::PrimitiveMeshes::Cube(), Color(1.0f, 1.0f, 1.0f, 1.0f), Vector3::zero(),
          Vector3(0.04f, 0.02f, 0.04f));
    portalAnim->sparkModel = spark;
    GameObject* coin = Shape("Coin", templates, engine::PrimitiveMeshes::Cylinder(), Color(1.0f, 0.8f, 0.1f, 1),
                             Vector3::zero(), Vector3(0.4f, 0.05f, 0.4f));
    coin->AddComponent<engine::SphereCollider>()->isTrigger = true;
    coin->AddComponent<ActionOnTrigger>();

    GameObject* world = GameObject::Create("Coding");
    auto* creator = world->AddComponent<CodingWorldCreator>();
    creator->cam = camera;
    creator->tiles = tiles;
    creator->coinPrefab = coin;
    auto* manager = world->AddComponent<CodingManager>();
    manager->worldCreator = creator;
    // The flash where the character shows up or vanishes, and the board's two sounds.
    GameObject* flash = GameObject::Create("TransporterParticles", world);
    auto* particles = flash->AddComponent<engine::ParticleSystem>();
    particles->main.loop = false;
    particles->main.playOnAwake = false;
    particles->main.duration = 0.3f;
    particles->main.startLifetime = 0.6f;
    particles->main.startSpeed = 2.5f;
    particles->main.startSize = 0.12f;
    particles->main.startColor = Color(0.85f, 0.8f, 1.0f, 0.9f);
    // No steady stream, just one burst of 40 at time 0 for each play. At speed 2.5 and lifetime
    // 0.6 a particle travels about 1.5 units before it goes.
    particles->emission.rateOverTime = 0;
    particles->emission.bursts = {{0.0f, 40}};
    particles->shape.angle = 60.0f;
    particles->shape.radius = 0.3f;
    creator->transporterParticles = particles;
    manager->coinPickup = engine::LoadAudioClip(COIN_CLIP);
    manager->teleporter = engine::LoadAudioClip(TRANSPORT_CLIP);
    const Color bodies[] = {Color(0.42f, 0.5f, 1.0f, 1), Color(1.0f, 0.39f, 0.76f, 1)};
    // Character and prize with the same index share a colour and go into one CodingPlayer, which
    // keeps the pair together.
    for (int i = 0; i < 2; ++i) {
        CodingPlayer p;
        p.player = Character("Character " + std::to_string(i), templates, bodies[i]);
        p.prize = Shape("Prize " + std::to_string(i), templates, engine::PrimitiveMeshes::Sphere(), bodies[i],
                        Vector3::zero(), Vector3(0.5f, 0.5f, 0.5f));
        manager->players.push_back(p);
    }
    // Switching off the parent hides every template at once and leaves their own active flags as
    // they were. Anything added under this parent is inactive too, so live objects must be created
    // elsewhere.
    templates->SetActive(false);

    GameObject* fall = GameObject::Create("Destroyer");
    // Close under the board: a character stepping off at the last block must reach it
    // within the second before the run's own carry-back takes it.
    fall->transform()->SetPosition(Vector3(0, -3, 0));
    // Centred at y -3 and 2 high, the box spans -4 to -2. Feet leaving the board at y 0 reach its
    // top after about 0.64 s under a gravity of 9.81, which is within that second.
    auto* net = fall->AddComponent<engine::BoxCollider>();
    net->isTrigger = true;
    net->size = Vector3(400, 2, 400);
    manager->destroyer = fall->AddComponent<ActionOnTrigger>();

    manager->sequenceControl = CodingEditor::Build(parts.canvasRect.get(), parts.canvasRaycaster);
    engine::RectTransform* counter = engine::RectTransform::CreateFilling(
        "Coins", parts.canvasRect.get(), engine::Vector2(0.7f, 0.9f), engine::Vector2(0.98f, 0.98f));
    auto* text = counter->gameObject()->AddComponent<engine::Text>();
    text->text = "Coins: 0";
    text->fontSize = 28;
    text->fontStyle = engine::FontStyle::Bold;
    // The counter lies over the board, so it must not catch pointer events.
    text->raycastTarget = false;
    text->alignment = engine::TextAnchor::MiddleRight;
    text->color = Color(0.2f, 0.2f, 0.25f, 1);
    manager->coins = text;
    return manager;
}

}  // namespace vandoria
