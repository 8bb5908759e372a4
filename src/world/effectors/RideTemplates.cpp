/*
 * Builds the working parts of ride and prop tiles from a JSON description, whose "parts" array
 * names what to add under a root object. AddParts is the way in: it runs the groups in a fixed
 * order, and each group tests for its own part names, so one root can carry several parts. The
 * small helpers read and bound the data or create child objects; the groups then attach the
 * behaviours and hand them the children, colliders, clips and effects they work with. Positions
 * are relative to the parent object.
 */
#include "world/effectors/RideTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "core/view/ViewColors.h"
#include "util/scene/RotateObject.h"
#include "world/effectors/TileBalance.h"
#include "world/effectors/TileBaloon.h"
#include "world/effectors/TileBoat.h"
#include "world/effectors/TileCustomizer.h"
#include "world/effectors/TileFloater.h"
#include "world/effectors/TileJumper.h"
#include "world/effectors/TileJumperSplash.h"
#include "world/effectors/TileParkBalance.h"
#include "world/effectors/TileParkSwing.h"
#include "world/effectors/TilePergamine.h"
#include "world/effectors/TileRollerCoaster.h"
#include "world/effectors/TileSlideHelix.h"
#include "world/effectors/TileSpinningWheel.h"
#include "world/effectors/TileSpiral.h"
#include "world/effectors/TileTeleporter.h"
#include "world/effectors/TileTeleporterManager.h"
#include "world/effectors/TileTornado.h"
#include "world/effectors/TileTrampoline.h"
#include "world/effectors/TileTransporterCircle.h"
#include "world/effectors/TileZipline.h"
#include "world/effectors/TileZliplineBase.h"
#include "world/props/TapPropTemplates.h"
#include "world/props/TileCogWheel.h"
#include "world/props/TileFlag.h"
#include "world/props/TileGramophone.h"
#include "world/props/TileMarkers.h"
#include "world/props/TileMusicDiscoLight.h"
#include "world/props/TileMusicSoundSquare.h"
#include "world/props/TilePaintDrop.h"
#include "world/props/TileSpeakerDance.h"
#include "world/props/TileTetrisCube.h"
#include "world/props/TileWaterPool.h"

namespace vandoria {

ENGINE_COPYABLE(TileCalculator);
ENGINE_COPYABLE(TilePoolHandler);
ENGINE_COPYABLE(TileTeleporterManager);
ENGINE_COPYABLE(TileZliplineBase);

}  // namespace vandoria

namespace vandoria::RideTemplates {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMeshes;
using engine::Vector3;
using nlohmann::json;
using Kind = engine::PrimitiveMeshes::Kind;

namespace {

// The limit, in both directions, for numbers read through Num: coordinates, ray lengths and speeds
// alike.
constexpr float kBound = 64.0f;
// Caps the points of one path and also the colours of the customizer.
constexpr size_t kMaxPoints = 64;
constexpr const char* CLIPS = "World/Animations/";

// Anything but a finite number gives the fallback, and a finite one is clamped: 100 becomes 64 and
// -100 becomes -64. The fallback itself is returned as it is, without clamping.
float Num(const json& v, float fallback) {
    if (!v.is_number()) return fallback;
    const float f = v.get<float>();
    return std::isfinite(f) ? std::clamp(f, -kBound, kBound) : fallback;
}

// A value that is not an array of three gives the whole fallback, which is how an absent key,
// passed in as null, gets its default. A bad element replaces only its own coordinate: [1, "x", 5]
// with the fallback (0, 0, 3) gives (1, 0, 5).
Vector3 Vec(const json& v, Vector3 fallback = {}) {
    if (!v.is_array() || v.size() != 3) return fallback;
    return {Num(v[0], fallback.x), Num(v[1], fallback.y), Num(v[2], fallback.z)};
}

// Entries that are not triples are dropped, so the result can be shorter than the array; a bad
// number inside a triple becomes 0. A missing key gives an empty list, and reading stops once
// kMaxPoints have been kept.
std::vector<Vector3> Points(const json& d, const char* key) {
    std::vector<Vector3> out;
    auto it = d.find(key);
    if (it == d.end() || !it->is_array()) return out;
    for (const json& p : *it) {
        if (out.size() >= kMaxPoints) break;
        if (p.is_array() && p.size() == 3) out.push_back(Vec(p));
    }
    return out;
}

// A missing "parts", or one that is not an array, means that nothing is asked for. Entries that
// are not strings are passed over, and a name must match exactly. The description itself must be
// an object, which AddParts checks.
bool Has(const json& d, const char* part) {
    auto it = d.find("parts");
    if (it == d.end() || !it->is_array()) return false;
    return std::any_of(it->begin(), it->end(), [&](const json& p) { return p.is_string() && p == part; });
}

// The child takes over the parent's layer, so the added parts are treated like the tile itself by
// whatever filters on layers. The parent must not be null.
GameObject* Child(const std::string& name, GameObject* parent, const Vector3& at = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = parent->layer;
    go->transform()->localPosition = at;
    return go;
}

// A shape of a built-in mesh, `scale` across, in one flat colour.
engine::MeshRenderer* Shape(GameObject* go, Kind kind, const Vector3& scale, const Color& color) {
    // The scale is set on the object that carries the mesh, so children placed under it later are
    // stretched too. Parts that need undistorted children use an empty parent instead.
    go->transform()->localScale = scale;
    go->AddComponent<engine::MeshFilter>()->sharedMesh = PrimitiveMeshes::Make(kind);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    // Each shape gets a material of its own, so recolouring one leaves the others as they are.
    auto m = std::make_shared<engine::Material>(go->name);
    m->SetColor(color);
    r->sharedMaterials = {m};
    return r;
}

// Adds only what is drawn, with no collider; a part that needs contact adds its own. The object is
// returned so that the caller can take its transform or renderer.
GameObject* Piece(const std::string& name, GameObject* parent, const Vector3& at, Kind kind, const Vector3& scale,
                  const Color& color) {
    GameObject* go = Child(name, parent, at);
    Shape(go, kind, scale, color);
    return go;
}

engine::ParticleSystem* Effect(const std::string& name, GameObject* parent, const Color& color, float duration = 1.0f,
                               bool loop = false) {
    auto* p = Child(name, parent)->AddComponent<engine::ParticleSystem>();
    p->main.duration = duration;
    p->main.loop = loop;
    p->main.playOnAwake = false;
    p->main.startLifetime = 0.8f;
    p->main.startSpeed = 1.5f;
    p->main.startSize = 0.12f;
    p->main.startColor = color;
    p->emission.rateOverTime = 30.0f;
    return p;
}

// A clip that fails to load is left out, so the component may hold fewer clips than names, or
// none. Each clip is registered under its bare name, without the folder, and has to be asked for
// by that name.
engine::Animation* Clips(GameObject* go, std::initializer_list<const char*> names) {
    auto* anim = go->AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    for (const char* n : names)
        if (auto clip = engine::AnimationClip::Load(std::string(CLIPS) + n)) anim->AddClip(clip, n);
    return anim;
}

// The answer depends on the children present at the moment of the call: on a root that came
// without a model, the first piece added becomes the model for later calls.
engine::Transform* Model(GameObject* root) {
    return root->transform()->childCount() > 0 ? root->transform()->GetChild(0) : root->transform();
}

const Color kWood(0.62f, 0.42f, 0.25f, 1), kMetal(0.7f, 0.72f, 0.78f, 1), kRope(0.35f, 0.25f, 0.15f, 1);
const Color kGlow(0.55f, 0.3f, 1.0f, 1), kWhite(1, 1, 1, 1), kPaint(0.9f, 0.3f, 0.6f, 1);

void Jumps(GameObject* root, const json& d) {
    if (Has(d, "jumper")) {
        // Taken before the pieces below are added, so that it is the tile's own model where there
        // is one.
        GameObject* model = Model(root)->gameObject();
        // The contact trigger sits on the pad's own object, where its messages arrive.
        auto* trigger = root->AddComponent<engine::BoxCollider>();
        trigger->isTrigger = true;
        trigger->size = {0.8f, 0.6f, 0.8f};
        // Half of the height, so the trigger reaches from the root's level up to 0.6.
        trigger->center = {0, 0.3f, 0};
        auto* t = root->AddComponent<TileJumper>();
        t->meshCollider = trigger;
        // The clips and both pieces go on the model: where that is a child of the root, the
        // animation moves it and the trigger on the root stays in place.
        t->anim = Clips(model, {"land_effector_jumper_press", "land_effector_jumper_pressed"});
        Piece("pad", model, {0, 0.12f, 0}, Kind::Cylinder, {0.8f, 0.04f, 0.8f}, Color(1.0f, 0.55f, 0.1f, 1));
        Piece("spring", model, {0, 0.05f, 0}, Kind::Cylinder, {0.3f, 0.05f, 0.3f}, kMetal);
    }
    if (Has(d, "jumperSplash")) {
        auto* t = root->AddComponent<TileJumperSplash>();
        // Without a valid target in the data the jump goes 3 along z.
        t->jumpTarget = Vec(d.value("jumpTarget", json()), {0, 0, 3});
        t->jumpMeshColor = Piece("bucket", root, {0, 0.25f, 0}, Kind::Cylinder, {0.7f, 0.15f, 0.7f}, kPaint)
                               ->GetComponent<engine::MeshRenderer>();
        t->paintTouch = Effect("paint_touch", root, kPaint);
        GameObject* mark = Piece("paint_splash", root, {0, 0.02f, 0}, Kind::Cylinder, {0.9f, 0.01f, 0.9f}, kPaint);
        t->paintSplash = mark->GetComponent<engine::MeshRenderer>();
        // Takes a box collider already on the root. When "jumper" is listed too, its trigger has
        // been added above and can be found here; otherwise the root may have none.
        t->col = root->GetComponent<engine::BoxCollider>();
    }
    if (Has(d, "trampoline")) {
        Piece("mat", root, {0, 0.35f, 0}, Kind::Cylinder, {1.6f, 0.05f, 1.6f}, Color(0.2f, 0.6f, 1.0f, 1));
        root->AddComponent<TileTrampoline>();
    }
    if (Has(d, "floater")) {
        Piece("ring", root, {0, 0.05f, 0}, Kind::Cylinder, {0.8f, 0.02f, 0.8f}, Color(0.6f, 0.9f, 1.0f, 1));
        root->AddComponent<TileFloater>();
    }
    if (Has(d, "tornado")) {
        Piece("whirl", root, {0, 0.6f, 0}, Kind::Cylinder, {0.6f, 0.6f, 0.6f}, Color(0.8f, 0.85f, 0.9f, 0.8f))
            ->AddComponent<RotateObject>()
            ->speed = 360.0f;
        root->AddComponent<TileTornado>();
    }
}

void Gates(GameObject* root, const json& d) {
    if (Has(d, "teleporter")) {
        auto* t = root->AddComponent<TileTeleporter>();
        // The behaviour's own default is the fallback, so a missing or malformed rayLength leaves
        // it unchanged.
        t->distanceToCompanion = Num(d.value("rayLength", json()), t->distanceToCompanion);
        t->rotationWarp = Piece("warp", root, {0, 0.2f, 0}, Kind::Cylinder, {0.9f, 0.05f, 0.9f}, kGlow)->transform();
        // A quarter turn about x points the disc's thin axis along z, so the disc stands upright.
        t->rotationWarp->SetLocalEulerAngles({90, 0, 0});
        // This is the one of the three effects that loops; the start and end effects run for 1 s.
        t->particlesEnter = Effect("particles_enter", root, kGlow, 1.0f, true);
        t->particlesWarpStart = Effect("particles_warp_start", root, kWhite);
        t->particlesWarpEnd = Effect("particles_warp_end", root, kWhite);
    }
    if (Has(d, "transporterCircle")) {
        auto* t = root->AddComponent<TileTransporterCircle>();
        t->enableCarve = d.value("enableCarve", false);
        GameObject* carve = Child("carve", root);
        auto* obstacle = carve->AddComponent<engine::NavMeshObstacle>();
        obstacle->carving = true;
        obstacle->size = {0.6f, 0.4f, 0.6f};
        // The obstacle is always set to carve, so it is the object's active state that decides
        // whether the navigation mesh is cut.
        carve->SetActive(t->enableCarve);
        t->carve = carve;
        t->carvePos = Vec(d.value("carvePos", json()), {0, -0.5f, 0});
    }
    if (Has(d, "customizer")) {
        auto* t = root->AddComponent<TileCustomizer>();
        t->distanceToCompanion = Num(d.value("rayLength", json()), t->distanceToCompanion);
        GameObject* frames = Piece("frames", root, {0, 1.2f, 0}, Kind::Cube, {1.0f, 0.3f, 0.9f}, kGlow);
        auto* r = frames->GetComponent<engine::MeshRenderer>();
        auto second = std::make_shared<engine::Material>("frames_2");
        second->SetColor(Color(1.0f, 0.8f, 0.2f, 1));
        // Piece has already given the renderer its glow material in slot 0, so this one becomes
        // slot 1.
        r->sharedMaterials.push_back(second);
        t->meshAnimationFrames = r;
        t->meshDoor = Piece("door", root, {0, 0.5f, 0.45f}, Kind::Cube, {0.8f, 1.0f, 0.02f}, Color(0.9f, 0.2f, 0.5f, 1))
                          ->GetComponent<engine::MeshRenderer>();
        // Only arrays of four are taken; other entries are skipped and do not count towards the
        // cap.
        if (auto it = d.find("colors"); it != d.end() && it->is_array())
            for (const json& c : *it) {
                if (t->colorSprectrumAnimation.size() >= kMaxPoints) break;
                if (!c.is_array() || c.size() != 4) continue;
                // Turns a channel from 0 to 1 into a byte: 0.5 × 255 = 127.5 rounds to 128, and 2
                // is clamped to 1 and gives 255. A channel that is not a number counts as 1.
                auto ch = [&](int i) {
                    return static_cast<uint8_t>(std::lround(std::clamp(Num(c[i], 1), 0.0f, 1.0f) * 255));
                };
                t->colorSprectrumAnimation.push_back({ch(0), ch(1), ch(2), ch(3)});
            }
    }
    if (Has(d, "teleporterManager")) root->AddComponent<TileTeleporterManager>();
}

void Seats(GameObject* root, const json& d) {
    if (Has(d, "boat")) {
        auto* t = root->AddComponent<TileBoat>();
        auto* agent = root->AddComponent<engine::NavMeshAgent>();
        agent->areaMask = 1 << 3;  // the water area
        agent->speed = 1.5f;
        agent->radius = 0.4f;
        // Starts disabled, so navigation does not take hold of the boat as soon as the tile is
        // built.
        agent->SetEnabled(false);
        t->boatAgent = agent;
        Piece("hull", root, {0, 0.15f, 0}, Kind::Capsule, {0.9f, 0.2f, 1.8f}, kWood)
            ->transform()
            ->SetLocalEulerAngles({90, 0, 0});
        GameObject* seat =
            Piece("seat", root, {0, 0.4f, 0}, Kind::Cube, {0.6f, 0.08f, 0.4f}, Color(0.8f, 0.6f, 0.3f, 1));
        t->sitPos = seat->transform();
        GameObject* oars = Child("oars", root);
        // The sign places the oar and also picks its field: -1 gives x = -0.6 and stick1, 1 gives
        // x = 0.6 and stick2.
        for (int side : {-1, 1}) {
            GameObject* oar = Piece(side < 0 ? "oar_left" : "oar_right", oars, {0.6f * side, 0.35f, 0}, Kind::Cube,
                                    {0.06f, 0.06f, 1.2f}, kWood);
            // Each oar has an animation component of its own, so the two can be played apart.
            Clips(oar, {"boat_row"});
            (side < 0 ? t->stick1 : t->stick2) = oar->transform();
        }
    }
    if (Has(d, "balance")) {
        auto* t = root->AddComponent<TileBalance>();
        GameObject* lever = Piece("lever", root, {0, 0.4f, 0}, Kind::Cube, {2.4f, 0.1f, 0.5f}, kWood);
        // The end is a child of the lever's pivot, not of its scaled shape.
        GameObject* pivot = Child("pivot", root, {0, 0.4f, 0});
        lever->transform()->SetParent(pivot->transform(), false);
        // The lever kept its local offset of 0.4 through the change of parent, which under a pivot
        // already 0.4 up would put it at 0.8. Zeroing the offset brings it back to 0.4.
        lever->transform()->localPosition = {};
        // The lever is 2.4 long and so reaches 1.2 to each side; this point lies 0.2 short of the
        // tip.
        t->collisionTransform = Child("end", pivot, {1.0f, 0.05f, 0})->transform();
        t->m_anim = Clips(root, {"TileShapeBalance", "TileShapeBalanceDown"});
    }
    if (Has(d, "parkBalance")) {
        auto* t = root->AddComponent<TileParkBalance>();
        // An unscaled parent for the plank, the seat and the partner: they move together, while
        // the plank's scale does not stretch the other two.
        GameObject* beam = Child("beam", root, {0, 0.5f, 0});
        Piece("plank", beam, {}, Kind::Cube, {3.0f, 0.1f, 0.4f}, kWood);
        t->pjSit = Child("seat", beam, {1.2f, 0.05f, 0})->transform();
        GameObject* partner =
            Piece("partner", beam, {-1.2f, 0.5f, 0}, Kind::Capsule, {0.5f, 0.4f, 0.5f}, Color(1.0f, 0.64f, 0.76f, 1));
        t->AI = partner->transform();
        t->anim = Clips(root, {"InterParkBalance"});
    }
    if (Has(d, "parkSwing")) {
        auto* t = root->AddComponent<TileParkSwing>();
        // A rope 2 long, centred 1 below the root, hangs from the root's own level down to the
        // seat at -2. The root is thus the point of suspension, and turning it swings the whole.
        for (int side : {-1, 1}) Piece("rope", root, {0.3f * side, -1.0f, 0}, Kind::Cube, {0.04f, 2.0f, 0.04f}, kRope);
        Piece("seat", root, {0, -2.0f, 0}, Kind::Cube, {0.8f, 0.08f, 0.4f}, kWood);
        t->anim = Clips(root, {"InterParkSwing"});
        // GetState finds nothing when the clip failed to load, so the state is tested before its
        // clip is read, and the default clip is then null.
        t->anim->clip = t->anim->GetState("InterParkSwing") ? t->anim->GetState("InterParkSwing")->clip : nullptr;
    }
    if (Has(d, "spinningWheel")) {
        auto* t = root->AddComponent<TileSpinningWheel>();
        Piece("disc", root, {0, 0.1f, 0}, Kind::Cylinder, {3.0f, 0.1f, 3.0f}, Color(1.0f, 0.75f, 0.2f, 1));
        // Stays between 1 and 8 whatever number is given: 0 gives 1 and 20 gives 8. Without the
        // key there are 4.
        const int seats = std::clamp(d.value("holders", 4), 1, 8);
        for (int i = 0; i < seats; ++i) {
            // Spreads the holders evenly on a circle of radius 1.1, starting at +z. With 4 of
            // them, holder 1 has an angle of 90 degrees and stands at (1.1, 0.3, 0); the same
            // angle is then used as its yaw, so it is turned along with its place on the circle.
            const float a = 2.0f * engine::Mathf::PI * i / seats;
            GameObject* h = Piece("holder_" + std::to_string(i), root, {1.1f * std::sin(a), 0.3f, 1.1f * std::cos(a)},
                                  Kind::Cube, {0.4f, 0.2f, 0.4f}, Color(0.9f, 0.3f, 0.3f, 1));
            h->transform()->SetLocalEulerAngles({0, a * engine::Mathf::Rad2Deg, 0});
            t->holders.emplace_back(h->transform());
        }
    }
    if (Has(d, "rollerCoaster")) {
        auto* t = root->AddComponent<TileRollerCoaster>();
        // Each rail lies 0.25 higher and 0.8 further than the one before, from (0, 0.6, 0) to (0,
        // 1.85, 4). The step of 0.8 equals a rail's length, so there are no gaps along z.
        for (int i = 0; i < 6; ++i)
            Piece("rail_" + std::to_string(i), root, {0, 0.6f + 0.25f * i, 0.8f * i}, Kind::Cube, {0.8f, 0.05f, 0.8f},
                  kMetal);
        GameObject* cart =
            Piece("cart", root, {0, 0.3f, 0}, Kind::Cube, {0.7f, 0.4f, 0.9f}, Color(0.9f, 0.15f, 0.2f, 1));
        t->cart = cart->transform();
        // The clip sits on the cart, so playing it leaves the rails where they are.
        t->cartAnimation = Clips(cart, {"TileRollerCoaster"});
    }
    if (Has(d, "baloons")) {
        const Color colours[] = {{1, 0.3f, 0.35f, 1}, {1, 0.8f, 0.1f, 1}, {0.2f, 0.8f, 1, 1}, {0.6f, 0.4f, 1, 1}};
        for (int i = 0; i < 4; ++i) {
            // Centres the row on the root: x runs -0.6, -0.2, 0.2, 0.6, while the height
            // alternates between 1.6 and 1.8.
            GameObject* b = Piece("baloon_" + std::to_string(i), root, {0.4f * (i - 1.5f), 1.6f + 0.2f * (i % 2), 0},
                                  Kind::Sphere, {0.45f, 0.55f, 0.45f}, colours[i]);
            b->AddComponent<engine::SphereCollider>()->radius = 0.5f;
            auto* rb = b->AddComponent<engine::Rigidbody>();
            // With no gravity and some drag, a pushed sphere drifts and slows down instead of
            // falling.
            rb->useGravity = false;
            rb->drag = 1.0f;
        }
        root->AddComponent<TileBaloon>();
    }
}

// The riders' order is the order of the children, so the points are added in the order of the
// data. An empty list still gives a container, only without children.
GameObject* PathOf(GameObject* root, const std::string& name, const std::vector<Vector3>& points) {
    GameObject* container = Child(name, root);
    for (size_t i = 0; i < points.size(); ++i) Child("point_" + std::to_string(i), container, points[i]);
    return container;
}

void Paths(GameObject* root, const json& d) {
    const std::vector<Vector3> way = Points(d, "path");
    // Adding 1 on the left avoids size() - 1, which would wrap round for an empty path. Two points
    // give one step and fewer give none; the steps are drawn whenever the data has a path,
    // whichever parts are listed.
    for (size_t i = 0; i + 1 < way.size(); ++i) {
        const Vector3 mid = (way[i] + way[i + 1]) * 0.5f;
        // The step is set 0.1 below the middle of its segment, so the line of the ride runs above
        // it.
        GameObject* step = Piece("slide_" + std::to_string(i), root, mid - Vector3(0, 0.1f, 0), Kind::Cube,
                                 {0.7f, 0.08f, 0.7f}, Color(0.3f, 0.8f, 0.9f, 1));
        // The yaw follows the horizontal direction only: a segment that goes 1 along x and 1 along
        // z gives atan2(1, 1), or 45 degrees. A difference in height does not tilt the step.
        step->transform()->SetLocalEulerAngles(
            {0, std::atan2(way[i + 1].x - way[i].x, way[i + 1].z - way[i].z) * engine::Mathf::Rad2Deg, 0});
    }
    if (Has(d, "slideHelix"))
        root->AddComponent<TileSlideHelix>()->pathContainer = PathOf(root, "path", way)->transform();
    // Each of these parts builds a container of its own, so a tile that lists both gets two sets
    // of points.
    if (Has(d, "spiral")) root->AddComponent<TileSpiral>()->pathContainer = PathOf(root, "path", way)->transform();
    if (Has(d, "zipline")) {
        auto* t = root->AddComponent<TileZipline>();
        GameObject* climb = PathOf(root, "climb", Points(d, "climb"));
        // This behaviour holds the points themselves rather than their container, so they are
        // copied over in child order.
        for (int i = 0; i < climb->transform()->childCount(); ++i)
            t->points.emplace_back(climb->transform()->GetChild(i));
        Piece("tower", root, {0, 1.5f, 0.6f}, Kind::Cube, {0.8f, 3.0f, 0.8f}, kWood);
        t->dome = Piece("dome", root, {0, 3.4f, 0}, Kind::Sphere, {0.35f, 0.35f, 0.35f}, Color(1.0f, 0.5f, 0.1f, 1))
                      ->transform();
        GameObject* lines = Child("lines", root);
        for (int i = 0; i < 2; ++i) {
            auto* line = Child("rope_" + std::to_string(i), lines)->AddComponent<engine::LineRenderer>();
            line->widthMultiplier = 0.05f;
        }
        t->ziplineMaterialRope = std::make_shared<engine::Material>("zipline_rope");
        t->ziplineMaterialRope->SetColor(kRope);
        t->companionSoundClip1 = engine::LoadAudioClip("World/Sounds/effect_weee");
        t->companionSoundClip2 = engine::LoadAudioClip("World/Sounds/effect_weee");
    }
    if (Has(d, "ziplineBase")) {
        Piece("post", root, {0, 0.6f, 0}, Kind::Cube, {0.3f, 1.2f, 0.3f}, kWood);
        root->AddComponent<TileZliplineBase>();
    }
    if (Has(d, "pergamine")) {
        auto* t = root->AddComponent<TilePergamine>();
        const Vector3 from = Vec(d.value("start", json()), {0, 1.0f, -1.0f});
        const Vector3 to = Vec(d.value("target", json()), {0, 0, 1.5f});
        t->startBorder = Child("start", root, from)->transform();
        t->target = Child("target", root, to)->transform();
        // The ramp is centred between the two ends, lowered by 0.1, and as long as their distance.
        // With the defaults the middle is (0, 0.5, 0.25), so it lies at (0, 0.4, 0.25) with a
        // length of √7.25, about 2.69.
        GameObject* ramp = Piece("ramp", root, (from + to) * 0.5f - Vector3(0, 0.1f, 0), Kind::Cube,
                                 {0.8f, 0.08f, Vector3::Distance(from, to)}, Color(0.3f, 0.8f, 0.9f, 1));
        ramp->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3(to - from).normalized()));
    }
}

void Props(GameObject* root, const json& d) {
    engine::Transform* model = Model(root);
    if (Has(d, "soundSquare")) {
        // The mesh and its scale go on the model itself here, not on a new child; the disco light
        // below does the same.
        Shape(model->gameObject(), Kind::Cube, {0.9f, 0.05f, 0.9f}, kWhite);
        model->localPosition = {0, 0.03f, 0};
        root->AddComponent<TileMusicSoundSquare>();
    }
    if (Has(d, "discoLight")) {
        Shape(model->gameObject(), Kind::Sphere, {0.5f, 0.5f, 0.5f}, kWhite);
        model->localPosition = {0, 1.5f, 0};
        root->AddComponent<TileMusicDiscoLight>();
    }
    if (Has(d, "speakerDance")) {
        Piece("cone", root, {0, 0.6f, 0.26f}, Kind::Cylinder, {0.5f, 0.02f, 0.5f}, Color(0.2f, 0.2f, 0.25f, 1))
            ->transform()
            ->SetLocalEulerAngles({90, 0, 0});
        auto* src = root->AddComponent<engine::AudioSource>();
        src->playOnAwake = false;
        // Fully positional sound, heard from where the tile stands.
        src->spatialBlend = 1.0f;
        root->AddComponent<TileSpeakerDance>()->audioSource = src;
    }
    if (Has(d, "gramophone")) {
        Piece("horn", root, {0, 0.8f, 0.2f}, Kind::Cylinder, {0.5f, 0.2f, 0.5f}, Color(1.0f, 0.8f, 0.2f, 1))
            ->transform()
            ->SetLocalEulerAngles({60, 0, 0});
        root->AddComponent<TileGramophone>();
    }
    if (Has(d, "paintDrop")) {
        auto* t = root->AddComponent<TilePaintDrop>();
        t->meshRenderer = Piece("drop", root, {0, 0.2f, 0}, Kind::Sphere, {0.3f, 0.4f, 0.3f}, kPaint)
                              ->GetComponent<engine::MeshRenderer>();
        engine::ParticleSystem* steps = Effect("steps", root, kWhite, 5.0f, true);
        // Marks that stay where they appear: no speed, and at 3 a second for 3 s each about 9 are
        // there at once. These values replace the livelier defaults of Effect.
        steps->main.startSpeed = 0.0f;
        steps->main.startLifetime = 3.0f;
        steps->emission.rateOverTime = 3.0f;
        // Both the inactive object and playOnAwake being off hold the marks back, so they have to
        // be switched on before they can show.
        steps->gameObject()->SetActive(false);
        t->stepsParticle = steps;
    }
    if (Has(d, "waterPool")) {
        auto* t = root->AddComponent<TileWaterPool>();
        t->waterSplash = Effect("water_splash", root, Color(0.7f, 0.85f, 1, 1), 0.6f);
        // Differs from the small splash only in its name and in lasting twice as long.
        t->waterSplashBig = Effect("water_splash_big", root, Color(0.7f, 0.85f, 1, 1), 1.2f);
    }
    if (Has(d, "tetrisCube")) {
        root->AddComponent<engine::Rigidbody>();
        root->AddComponent<TileTetrisCube>();
    }
    if (Has(d, "cogWheel")) {
        auto* t = root->AddComponent<TileCogWheel>();
        t->minSpeed = Num(d.value("minSpeed", json()), t->minSpeed);
        t->maxSpeed = Num(d.value("maxSpeed", json()), t->maxSpeed);
        // The name comes from the behaviour's constant instead of being written out, so the
        // builder and the behaviour cannot drift apart on it.
        Piece(TileCogWheel::BODY_NAME, root, {0, 0.3f, 0}, Kind::Cylinder, {1.2f, 0.15f, 1.2f}, kMetal);
    }
    if (Has(d, "rotateObject")) {
        auto* t = root->AddComponent<RotateObject>();
        t->speed = Num(d.value("speed", json()), 45.0f);
        // Clamped before the cast, so a stray number does not become a direction outside 0 to 5: 9
        // gives 5 and -1 gives 0.
        t->dirObj = static_cast<RotateObject::DIRECTION>(std::clamp(d.value("dir", 0), 0, 5));
    }
    if (Has(d, "flag")) {
        auto* t = root->AddComponent<TileFlag>();
        Piece("pole", root, {0, 1.0f, 0}, Kind::Cylinder, {0.06f, 1.0f, 0.06f}, kMetal);
        t->flag = Piece("flag", root, {0.35f, 1.7f, 0}, Kind::Cube, {0.6f, 0.4f, 0.03f}, kWhite)
                      ->GetComponent<engine::MeshRenderer>();
        // Each row pairs a key with the address of the field it fills, so the loop can create all
        // eight materials and write them straight into the tile. The key gives both the material's
        // name, such as "flagLIN", and its colour; a new row needs a key that ViewColors knows.
        const std::pair<const char*, engine::MaterialPtr*> keys[] = {
            {"LIN", &t->flagLIN}, {"MAT", &t->flagMAT}, {"KIN", &t->flagKIN},     {"MUS", &t->flagMUS},
            {"NAT", &t->flagNAT}, {"VIS", &t->flagVIS}, {"INTER", &t->flagINTER}, {"INTRA", &t->flagINTRA}};
        for (const auto& [key, slot] : keys) {
            *slot = std::make_shared<engine::Material>(std::string("flag") + key);
            (*slot)->SetColor(ViewColors::GetColorIntelligences(key));
        }
    }
    if (Has(d, "calculator")) root->AddComponent<TileCalculator>();
    if (Has(d, "poolHandler")) root->AddComponent<TilePoolHandler>();
}

}  // namespace

void AddParts(GameObject* root, const json& d) {
    // The groups rely on both checks: they use the root without testing it and search the
    // description as an object.
    if (!root || !d.is_object()) return;
    // The order matters: Jumps asks for the model while the root still has just its original
    // children, whereas Props asks after three groups may have added theirs.
    Jumps(root, d);
    Gates(root, d);
    Seats(root, d);
    Paths(root, d);
    Props(root, d);
    // Gets the same root and description, so one "parts" array can name tap props beside the
    // rides.
    TapPropTemplates::AddParts(root, d);
}

}  // namespace vandoria::RideTemplates
