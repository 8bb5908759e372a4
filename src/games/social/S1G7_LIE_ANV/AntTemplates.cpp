/*
 * Builds the ant and its surroundings out of primitive shapes and JSON data. Register ties the two
 * template names to their builders, which put the parts together with Shape and then link them to
 * the behaviours: the leaf to its ant, the waypoints, mound and particles to ANV_Paths. Those
 * links are what the behaviours work through at run time, so a part that is renamed or moved to
 * another parent can break the game's logic as well as its look. Data of the wrong shape falls
 * back to defaults or is left out.
 */
#include "games/social/S1G7_LIE_ANV/AntTemplates.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"

#include "games/social/S1G7_LIE_ANV/ANV_Ant.h"
#include "games/social/S1G7_LIE_ANV/ANV_Leaf.h"
#include "games/social/S1G7_LIE_ANV/ANV_Paths.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "util/motion/FaceCamera.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

// Splits 0xRRGGBB into opaque parts from 0 to 1: 0x4A2C1D gives 74, 44 and 29 over 255, about
// 0.29, 0.17 and 0.11.
Color Rgb(unsigned v) {
    return Color(((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1.0f);
}

// A point of three finite numbers, else `fallback`.
Vector3 Point(const json& v, Vector3 fallback) {
    if (!v.is_array() || v.size() != 3) return fallback;
    float p[3];
    for (size_t i = 0; i < 3; ++i) {
        if (!v[i].is_number()) return fallback;
        // Keeps each coordinate within 1000 units of the origin: 2500 becomes 1000.
        p[i] = std::clamp(v[i].get<float>(), -1000.0f, 1000.0f);
    }
    return Vector3(p[0], p[1], p[2]);
}

constexpr unsigned ANT_BODY = 0x4A2C1D;
constexpr unsigned ANT_LEGS = 0x2E1B12;
// The blade's height over the leaf's point, so the ant under it shows.
constexpr float LEAF_LIFT = 0.55f;

}  // namespace

void AntTemplates::Register() {
    // Checked first, so a second call leaves the registered builders as they are.
    if (!engine::ObjectTemplates::Has(ANT))
        engine::ObjectTemplates::Register(ANT, [](const engine::ObjectTemplate& t) { return Ant(t.name, t.data); });
    if (!engine::ObjectTemplates::Has(ENVIRONMENT))
        engine::ObjectTemplates::Register(ENVIRONMENT,
                                          [](const engine::ObjectTemplate& t) { return Environment(t.name, t.data); });
}

engine::Texture2DPtr AntTemplates::Plain(const Color& c) {
    auto t = std::make_shared<engine::Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) t->SetPixel(x, y, c);
    t->Apply();
    return t;
}

GameObject* AntTemplates::Shape(const std::string& name, engine::Transform* parent, const char* kind,
                                const Color& color, Vector3 at, Vector3 scale) {
    using K = engine::PrimitiveMeshes::Kind;
    // A kind that matches none of the three names becomes a cube. Shape adds no collider; the
    // builders add their own where one is needed.
    const K k = std::strcmp(kind, "sphere") == 0     ? K::Sphere
                : std::strcmp(kind, "cylinder") == 0 ? K::Cylinder
                : std::strcmp(kind, "quad") == 0     ? K::Quad
                                                     : K::Cube;
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    go->transform()->localScale = scale;
    // One mesh of each kind, shared by every shape.
    static std::map<K, engine::MeshPtr> meshes;
    // A first request makes an empty entry, which the next line fills through this reference.
    engine::MeshPtr& mesh = meshes[k];
    if (!mesh) mesh = engine::PrimitiveMeshes::Make(k);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    // The mesh is shared but the material is not, so changing one shape's look, as the anthill
    // does, leaves the others alone.
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

GameObject* AntTemplates::Ant(const std::string& name, const json& data) {
    const json d = data.is_object() ? data : json::object();
    // ANV_Leaf::Awake needs its textures and text, and ANV_Ant::Awake its leaf to set free. Woken
    // as they are added, both would find these links empty.
    engine::AwakeBatch batch;  // the fields are set before the components wake
    GameObject* root = GameObject::Create(name);
    engine::Transform* t = root->transform();
    // Head first along +z: abdomen, thorax and head, three pairs of legs as bars across the
    // body, and two eyes; few parts, since up to fifty ants walk at once.
    const Color body = Rgb(ANT_BODY), legs = Rgb(ANT_LEGS);
    Shape("Abdomen", t, "sphere", body, Vector3(0, 0.28f, -0.42f), Vector3(0.42f, 0.36f, 0.56f));
    Shape("Thorax", t, "sphere", body, Vector3(0, 0.26f, 0.0f), Vector3(0.26f, 0.22f, 0.3f));
    Shape("Head", t, "sphere", body, Vector3(0, 0.3f, 0.3f), Vector3(0.3f, 0.28f, 0.28f));
    for (int k = 0; k < 3; ++k) {
        GameObject* pair =
            Shape("Legs", t, "cube", legs, Vector3(0, 0.12f, -0.12f + 0.14f * k), Vector3(0.8f, 0.05f, 0.05f));
        // The pairs sit at z -0.12, 0.02 and 0.16 and turn by -25, 0 and 25 degrees, so the legs
        // fan out.
        pair->transform()->localRotation = engine::Quaternion::Euler(Vector3(0, (k - 1) * 25.0f, 0));
    }
    for (int side = 0; side < 2; ++side)
        Shape("Eye", t, "sphere", Color::white(), Vector3(side ? 0.09f : -0.09f, 0.36f, 0.42f),
              Vector3(0.08f, 0.08f, 0.06f));
    auto* rb = root->AddComponent<engine::Rigidbody>();
    // The tween places the ant, so gravity and collisions must not move it; the body is there for
    // the goal's trigger.
    rb->isKinematic = true;
    rb->useGravity = false;
    auto* sphere = root->AddComponent<engine::SphereCollider>();
    sphere->radius = 0.3f;
    sphere->center = Vector3(0, 0.28f, 0);
    auto* animator = root->AddComponent<engine::Animator>();
    if (auto a = d.find("animator"); a != d.end() && a->is_string())
        animator->SetController(engine::AnimatorController::Load(a->get<std::string>()));
    auto* source = root->AddComponent<engine::AudioSource>();
    // ANV_Ant::Update picks the walking or standing clip and starts it; looping carries the sound
    // on.
    source->playOnAwake = false;
    source->loop = true;

    // The leaf: a flat blade held up over the ant, facing the camera, its word upright on it.
    GameObject* leafRoot = GameObject::Create("Leaf", t);
    // The same offset that ANV_Ant::Update applies once the leaf is free.
    leafRoot->transform()->localPosition = ANV_Ant::LEAF_OFFSET;
    GameObject* blade = Shape("Blade", leafRoot->transform(), "sphere", Color::white(), Vector3(0, LEAF_LIFT, 0),
                              Vector3(1.25f, 0.66f, 0.06f));
    // On the leaf's own object, beside ANV_Leaf, so a press on the blade reaches OnMouseDown. It
    // is lifted with the blade and slightly larger.
    auto* box = leafRoot->AddComponent<engine::BoxCollider>();
    box->size = Vector3(1.3f, 0.75f, 0.3f);
    box->center = Vector3(0, LEAF_LIFT, 0);
    GameObject* word = GameObject::Create("Word", leafRoot);
    // Set in front of the blade, whose half depth is 0.03, so the word is not buried in it.
    word->transform()->localPosition = Vector3(0, LEAF_LIFT, -0.08f);
    auto* text = word->AddComponent<engine::TextMesh>();
    text->anchor = engine::TextMesh::Anchor::MiddleCenter;
    text->alignment = engine::TextMesh::Alignment::Center;
    text->characterSize = 0.11f;
    text->color = Color::white();
    word->AddComponent<FaceCamera>();
    auto* grow = leafRoot->AddComponent<AnimateScaleUpDown>();
    grow->scaleSizeTarget = 1.3f;
    grow->secondsToTarget = 0.5f;
    grow->secondsToOrigin = 0.5f;
    auto* leaf = leafRoot->AddComponent<ANV_Leaf>();
    leaf->textMesh = text;
    // The renderer is on the child blade, where the leaf's own GetComponent would not find it.
    leaf->mesh = blade->GetComponent<engine::MeshRenderer>();
    leaf->goodWordLeaf = Plain(Rgb(0x49B33A));
    leaf->badWordLeaf = Plain(Rgb(0x8C5A2B));
    leaf->animLeaf = grow;

    auto* ant = root->AddComponent<ANV_Ant>();
    ant->leaf = leaf;
    return root;
}

GameObject* AntTemplates::Environment(const std::string& name, const json& data) {
    const json d = data.is_object() ? data : json::object();
    engine::AwakeBatch batch;
    GameObject* root = GameObject::Create(name);
    engine::Transform* t = root->transform();
    // Half of the 0.1 thickness above a centre at -0.05 puts the top at height 0, level with
    // waypoints whose y is 0.
    Shape("Ground", t, "cube", Rgb(0xA8D672), Vector3(0, -0.05f, 1.0f), Vector3(40.0f, 0.1f, 40.0f));
    auto* paths = root->AddComponent<ANV_Paths>();
    const json list = d.value("paths", json::array());
    int index = 0;
    for (const json& p : list.is_array() ? list : json::array()) {
        // The first entry that is not a list ends the reading, and paths after it are not made.
        if (index >= MAX_PATHS || !p.is_array()) break;
        GameObject* path = GameObject::Create("Path " + std::to_string(index + 1), t);
        int n = 0;
        for (const json& w : p) {
            if (n >= MAX_WAYPOINTS) break;
            GameObject* point = GameObject::Create("Waypoint " + std::to_string(n + 1), path);
            // A malformed waypoint becomes the path's origin instead of being skipped. The trail
            // hangs under the waypoint, since GetPath takes each direct child of a path as a stop.
            point->transform()->localPosition = Point(w, Vector3::zero());
            // A little trail of earth along the way.
            Shape("Trail", point->transform(), "cylinder", Rgb(0xC9A66B), Vector3(0, 0.01f, 0),
                  Vector3(0.35f, 0.005f, 0.35f));
            ++n;
        }
        // A path without waypoints is not offered to the ants, though it still counts toward
        // MAX_PATHS. The order here matters: lower levels draw from the front.
        if (n > 0) paths->paths.emplace_back(path->transform());
        ++index;
    }
    // The anthill: a mound with its door, the trigger "Goal" and its burst.
    const Vector3 at = Point(d.value("goal", json()), Vector3(7, 0, 1));
    // ANV_Ant::OnTriggerEnter knows the goal by this name, so the trigger must sit on this object
    // and not on the mound.
    GameObject* goal = GameObject::Create(ANV_Paths::GOAL_NAME, t);
    goal->transform()->localPosition = at;
    GameObject* mound =
        Shape("Mound", goal->transform(), "sphere", Color::white(), Vector3(0, 0.2f, 0.6f), Vector3(2.4f, 1.3f, 2.0f));
    Shape("Door", goal->transform(), "sphere", Rgb(0x3B2414), Vector3(0, 0.35f, -0.2f), Vector3(0.6f, 0.45f, 0.3f));
    auto* trigger = goal->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    // Reaches 0.6 to each side and from the ground up to 2, so an ant, with its own radius of 0.3,
    // arrives a little before the centre.
    trigger->size = Vector3(1.2f, 2.0f, 1.2f);
    trigger->center = Vector3(0, 1.0f, 0);
    // The mound alone changes its look; the door keeps its colour.
    paths->goal = mound->GetComponent<engine::MeshRenderer>();
    GameObject* burst = GameObject::Create("OnPathDone", goal);
    burst->transform()->localPosition = Vector3(0, 1.4f, 0);
    auto* ps = burst->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    // Waits for AntGoal to play it on a right arrival; 0.6 seconds at 40 a second make about 24
    // particles.
    ps->main.playOnAwake = false;
    ps->main.duration = 0.6f;
    ps->main.startColor = Rgb(0xFFD54A);
    ps->main.startSize = 0.25f;
    ps->main.startSpeed = 2.0f;
    ps->emission.rateOverTime = 40.0f;
    paths->onPathDone = ps;
    return root;
}

}  // namespace vandoria
