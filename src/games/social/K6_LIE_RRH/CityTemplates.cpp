/*
 * Builds the city's props out of coloured primitives and registers each builder under a key, so
 * that a template lookup ends in a call that gets nothing but the object's name. Shape makes the
 * visible parts, while colliders, bodies and behaviours are added by hand on the roots or on
 * chosen parts. Wheelchair also calls Ring, whose linked trigger nodes become the path a helper
 * walks round the chair. Totem and Zeppelin come back switched off, so their user must activate
 * them. References between parts are wired here, while the behaviours look up their remaining
 * components themselves when they start.
 */
#include "games/social/K6_LIE_RRH/CityTemplates.h"

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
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
#include "engine/scene/Player.h"

#include "companion/movement/CharacterMovementSimple.h"
#include "games/social/K6_LIE_RRH/CompanionOnWheelchair.h"
#include "games/social/K6_LIE_RRH/GameobjectNode.h"
#include "games/social/K6_LIE_RRH/TotemController.h"
#include "util/behaviours/RotationByVelocity.h"
#include "widgets/scene/ActionOnMouseClick.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* WHEELCHAIR_ANIMATOR = "AssetBundle/K6_LIE_RRH/animators/wheelchair";

// Unpacks 0xRRGGBB into channels from 0 to 1 with full alpha: 0x32CBF4 gives 50, 203 and 244, so
// about 0.20, 0.80 and 0.96. Bits above the low 24 are ignored.
Color Rgb(unsigned v) {
    return Color(((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1.0f);
}

}  // namespace

void CityTemplates::Register() {
    const std::pair<const char*, GameObject* (*)(const std::string&)> builders[] = {
        {"K6_LIE_RRH/Totem", Totem},
        {"K6_LIE_RRH/Wheelchair", Wheelchair},
        {"K6_LIE_RRH/Zeppelin", Zeppelin},
        {"K6_LIE_RRH/StreetRamp", StreetRamp}};
    // Keys already present are skipped, so Register can be called again, and a builder registered
    // earlier under the same key stays in place.
    for (const auto& [key, fn] : builders)
        if (!engine::ObjectTemplates::Has(key))
            engine::ObjectTemplates::Register(key, [fn](const engine::ObjectTemplate& t) { return fn(t.name); });
}

GameObject* CityTemplates::Shape(const std::string& name, engine::Transform* parent, const char* kind, unsigned rgb,
                                 Vector3 at, Vector3 scale) {
    using K = engine::PrimitiveMeshes::Kind;
    // Any kind that matches none of the three names, a misspelt one included, becomes a cube.
    const K k = std::strcmp(kind, "sphere") == 0     ? K::Sphere
                : std::strcmp(kind, "capsule") == 0  ? K::Capsule
                : std::strcmp(kind, "cylinder") == 0 ? K::Cylinder
                                                     : K::Cube;
    // One mesh per kind is made on first use and then shared by every shape, so changing the
    // vertices of one shape's mesh would change all shapes of that kind.
    static std::map<K, engine::MeshPtr> meshes;
    engine::MeshPtr& mesh = meshes[k];
    if (!mesh) mesh = engine::PrimitiveMeshes::Make(k);
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    go->transform()->localScale = scale;
    go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    // Unlike the mesh, the material is new for each shape, so one part can be recoloured without
    // touching the others.
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(Rgb(rgb));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// Places the nodes by angle from -z towards -x: with n = 8, node 0 is at (0, 0, -radius), node 2
// at (-radius, 0, 0) and node 4 at (0, 0, radius). The vector's order equals nodeIndex, which
// callers rely on when they look nodes up by index. With n of zero or less both loops are skipped
// and the result is empty.
std::vector<GameobjectNode*> CityTemplates::Ring(engine::Transform* parent, int n, float radius,
                                                 const std::string& tag) {
    std::vector<GameobjectNode*> nodes;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        GameObject* go = GameObject::Create("Node " + std::to_string(i), parent);
        go->transform()->localPosition = Vector3(-std::sin(a) * radius, 0.0f, -std::cos(a) * radius);
        go->tag = tag;
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->isTrigger = true;
        // For the wheelchair's ring of 8 at radius 2.4 this gives 1.08, while neighbouring centres
        // are about 1.84 apart. The triggers therefore overlap, and a helper can't slip between
        // two of them, but may touch two at once.
        sphere->radius = radius * 0.45f;
        auto* node = go->AddComponent<GameobjectNode>();
        node->nodeIndex = i;
        nodes.push_back(node);
    }
    // Links need a second pass because node 0 points to the last node, which doesn't exist until
    // the first loop ends. Adding n before the modulo keeps the index from going negative: for i =
    // 0 and n = 8 the left neighbour is 7 and the right one is 1.
    for (int i = 0; i < n; ++i) {
        nodes[static_cast<size_t>(i)]->leftNode = nodes[static_cast<size_t>((i + n - 1) % n)];
        nodes[static_cast<size_t>(i)]->rightNode = nodes[static_cast<size_t>((i + 1) % n)];
    }
    return nodes;
}

GameObject* CityTemplates::Totem(const std::string& name) {
    engine::AwakeBatch batch;
    GameObject* root = GameObject::Create(name);
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    GameObject* body = GameObject::Create("Body", root);
    Shape("Pole", body->transform(), "cylinder", 0x32CBF4, Vector3(0, 0, 0), Vector3(1.6f, 3.0f, 1.6f));
    Shape("Star", body->transform(), "sphere", 0xFFD23F, Vector3(0, 3.6f, 0), Vector3(2.6f, 2.6f, 2.6f));
    // The collider sits on the unscaled Body and not on Pole, so its size isn't multiplied by the
    // pole's scale.
    auto* solid = body->AddComponent<engine::BoxCollider>();
    solid->size = Vector3(1.6f, 6.0f, 1.6f);
    solid->SetEnabled(false);
    GameObject* glow = GameObject::Create("Light", root);
    glow->transform()->localPosition = Vector3(0, 3.6f, 0);
    auto* light = glow->AddComponent<engine::Light>();
    light->type = engine::Light::Type::Point;
    // The light starts dark and is handed to TotemController below, together with the body.
    light->intensity = 0.0f;
    auto* totem = root->AddComponent<TotemController>();
    totem->totem = body->transform();
    totem->totemLight = light;
    root->SetActive(false);  // the game shows it
    return root;
}

GameObject* CityTemplates::Wheelchair(const std::string& name) {
    engine::AwakeBatch batch;
    GameObject* root = GameObject::Create(name);
    engine::Transform* t = root->transform();
    Shape("Seat", t, "cube", 0x6C7EFF, Vector3(0, 1.0f, 0), Vector3(1.6f, 0.3f, 1.6f));
    Shape("Back", t, "cube", 0x6C7EFF, Vector3(0, 1.9f, -0.75f), Vector3(1.6f, 1.6f, 0.2f));
    Shape("Handles", t, "cube", 0x3A3A4A, Vector3(0, 2.6f, -1.0f), Vector3(1.8f, 0.15f, 0.15f));
    for (int side = 0; side < 2; ++side) {
        GameObject* wheel = Shape("Wheel", t, "cylinder", 0x3A3A4A, Vector3(side ? 0.95f : -0.95f, 0.9f, 0),
                                  Vector3(1.8f, 0.08f, 1.8f));
        // A quarter turn about z lays the cylinder's axis along x, like an axle. Without it the
        // wheels would lie flat.
        wheel->transform()->localRotation = engine::Quaternion::Euler(Vector3(0, 0, 90));
        // CompanionOnWheelchair collects these behaviours from its children at Start and later
        // ties them to the helper's speed.
        wheel->AddComponent<RotationByVelocity>();
    }
    Shape("Body", t, "capsule", 0xFF64C2, Vector3(0, 2.0f, 0), Vector3(1.1f, 0.9f, 0.9f));
    Shape("Head", t, "sphere", 0xF2C9A0, Vector3(0, 3.3f, 0.05f), Vector3(1.0f, 1.0f, 1.0f));
    Shape("Hair", t, "sphere", 0x8B5A2B, Vector3(0, 3.55f, -0.1f), Vector3(1.05f, 0.7f, 1.0f));
    GameObject* dialogue = GameObject::Create("DialoguePoint", root);
    dialogue->transform()->localPosition = Vector3(0, 5.0f, 0);
    GameObject* protection =
        Shape("Protection", t, "cube", 0xFFD23F, Vector3(0, 1.35f, 0.85f), Vector3(1.4f, 0.1f, 0.1f));
    // A body of its own that rolls on the ground when it pushes itself; upright, since a
    // capsule has no wheels to stand on.
    auto* rb = root->AddComponent<engine::Rigidbody>();
    rb->useGravity = true;
    rb->constraints = engine::RigidbodyConstraints::FreezeRotation;
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 1.0f;
    capsule->height = 3.6f;
    // The centre is half the height of 3.6, which puts the capsule's lowest point at the root's
    // origin, on the ground.
    capsule->center = Vector3(0, 1.8f, 0);
    // "moving" pushes on the event "AddImpulse" of each loop, "frustrated" sits still.
    root->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::Load(WHEELCHAIR_ANIMATOR));
    root->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* mover = root->AddComponent<CharacterMovementSimple>();
    mover->rb = rb;
    mover->listenClicks = false;
    // The mover stays off so that it doesn't compete with the pushes and the helper for the same
    // body.
    mover->SetEnabled(false);
    auto* chair = root->AddComponent<CompanionOnWheelchair>();
    chair->dialoguePosition = dialogue->transform();
    chair->protection = protection->transform();
    // Node 0 lies at z = -2.4, behind the handles at -1.0, and is the node a helper's walk ends
    // at. The nodes must be added in ring order, since the path search gets this list together
    // with a nodeIndex.
    for (GameobjectNode* n : Ring(t, NODES, 2.4f, CompanionOnWheelchair::TAG)) chair->helpingPathNodes.emplace_back(n);
    return root;
}

GameObject* CityTemplates::Zeppelin(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    // A balloon lying along x over its cabin.
    Shape("Balloon", root->transform(), "capsule", 0xFF4953, Vector3(0, 0, 0), Vector3(0.22f, 0.45f, 0.22f))
        ->transform()
        ->localRotation = engine::Quaternion::Euler(Vector3(0, 0, 90));
    Shape("Fin", root->transform(), "cube", 0xFFD23F, Vector3(-0.45f, 0.05f, 0), Vector3(0.12f, 0.25f, 0.02f));
    Shape("Cabin", root->transform(), "cube", 0xFFFFFF, Vector3(0, -0.27f, 0), Vector3(0.25f, 0.08f, 0.1f));
    root->SetActive(false);
    return root;
}

GameObject* CityTemplates::StreetRamp(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    GameObject* streetRoot = GameObject::Create("inter_street", root);
    // East of the terrace: a piece of road a helper is told not to cross.
    GameObject* street = Shape("street", streetRoot->transform(), "cube", 0x8B8B8B, Vector3(5.05f, -0.34f, 0),
                               Vector3(2.4f, 0.02f, 6.0f));
    // Layer and collider belong together: the layer marks the road for taps, and the collider
    // gives a ray something to hit.
    street->layer = 12;
    street->AddComponent<engine::BoxCollider>();
    street->AddComponent<ActionOnMouseClick>();
    // The ramp from the terrace's north side (1.2 up) down to the ground 3.2 further north,
    // walkable (layer 17).
    GameObject* ramp =
        Shape("Ramp", root->transform(), "cube", 0xC9C2B8, Vector3(0.75f, 0.19f, 2.96f), Vector3(2.4f, 0.1f, 3.42f));
    // Slope and length are tied: 3.42 * sin(20.56°) is about 1.2 of drop and 3.42 * cos(20.56°)
    // about 3.2 of run. Changing the angle, the length or the centre alone would open a gap at the
    // terrace or at the ground.
    ramp->transform()->localRotation = engine::Quaternion::Euler(Vector3(20.56f, 0, 0));
    ramp->layer = 17;
    ramp->AddComponent<engine::BoxCollider>();
    return root;
}

}  // namespace vandoria
