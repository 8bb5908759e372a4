/*
 * Turns JSON descriptions into scene objects in two ways. AddParts hangs tap props, cannons,
 * letters and ground particles on a tile that is already being built. Load reads a small template
 * and registers Build, which later makes the coin, letter or mark when the template is
 * instantiated. The parts use Load themselves for the objects they will spawn, and MakeFlyingCoin
 * joins both steps for PlayObjectSound. Numbers and names read by the local helpers are bounded or
 * replaced by defaults, so the part builders can use the results directly.
 */
#include "world/props/TapPropTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "util/json/JsonFields.h"
#include "util/json/JsonLimits.h"
#include "world/props/CannonParticles.h"
#include "world/props/GenerateLagoonLetters.h"
#include "world/props/GlobalEffectPlayer.h"
#include "world/props/GroundParticleCollision.h"
#include "world/props/PlayObjectSound.h"

namespace vandoria::TapPropTemplates {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using nlohmann::json;
using Kind = engine::PrimitiveMeshes::Kind;

namespace {

// Limit for each number read through Num, in both directions: 100 becomes 64 and -100 becomes -64.
constexpr float kBound = 64.0f;
constexpr size_t kMaxName = 64;

// Text, null or a non-finite number gives the fallback. The finite test comes before the clamp
// because a NaN would pass through the clamp unchanged.
float Num(const json& v, float fallback) {
    if (!v.is_number()) return fallback;
    const float f = v.get<float>();
    return std::isfinite(f) ? std::clamp(f, -kBound, kBound) : fallback;
}

// The array must have exactly three entries, or the whole fallback is used; inside it each entry
// falls back alone. With fallback (0, 0.4, 0), [1, "x", 200] gives (1, 0.4, 64).
Vector3 Vec(const json& d, const char* key, Vector3 fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || it->size() != 3) return fallback;
    return {Num((*it)[0], fallback.x), Num((*it)[1], fallback.y), Num((*it)[2], fallback.z)};
}

// A name fit for a resource path: letters, digits and "_" only, bounded.
std::string SafeName(const std::string& s) {
    // An unfit name is refused whole, not trimmed, and callers treat the empty result as no name.
    // Slashes and dots fail the test below, so a name stays one segment of a path.
    if (s.empty() || s.size() > kMaxName) return {};
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return {};
    return s;
}

// A missing or unknown shape name becomes a cube.
Kind ShapeOf(const std::string& s) {
    if (s == "sphere") return Kind::Sphere;
    if (s == "cylinder") return Kind::Cylinder;
    if (s == "capsule") return Kind::Capsule;
    return Kind::Cube;
}

// Each piece gets a material of its own, so recolouring one or changing its keywords leaves the
// others alone. The layer is copied by hand from the parent, when there is one.
GameObject* Piece(const std::string& name, GameObject* parent, const Vector3& at, Kind kind, const Vector3& scale,
                  const Color& color) {
    GameObject* go = GameObject::Create(name, parent);
    if (parent) go->layer = parent->layer;
    go->transform()->localPosition = at;
    go->transform()->localScale = scale;
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Make(kind);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    auto m = std::make_shared<engine::Material>(name);
    m->SetColor(color);
    r->sharedMaterials = {m};
    return go;
}

// The rate is zero, so all `count` particles come from the single burst at time 0. It neither
// loops nor plays by itself: the owner must start it, or set playOnAwake as GroundPart does.
engine::ParticleSystem* Burst(GameObject* go, const Color& color, int count, float speed) {
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->main.duration = 1.0f;
    p->main.loop = false;
    p->main.playOnAwake = false;
    p->main.startLifetime = 1.5f;
    p->main.startSpeed = speed;
    p->main.startSize = 0.1f;
    p->main.startColor = color;
    p->main.gravityModifier = 0.5f;
    p->emission.rateOverTime = 0.0f;
    p->emission.bursts = {{0.0f, count}};
    p->shape.angle = 30.0f;
    return p;
}

const Color kGold(1.0f, 0.78f, 0.1f, 1), kRed(0.9f, 0.2f, 0.25f, 1), kMetal(0.35f, 0.35f, 0.4f, 1);

// The cannon's body: a barrel tipped up toward -x, on a base; returns the barrel's pivot.
GameObject* Cannon(GameObject* root, const json& p) {
    // This body is what the function returns. It carries the tap box, and callers add their
    // component, audio source and particle mouths to it.
    GameObject* body = GameObject::Create("cannon_body", root);
    body->layer = root->layer;
    body->transform()->localPosition = Vec(p, "at", Vector3(0, 0, 0));
    Piece("base", body, {0, 0.15f, 0}, Kind::Cube, {0.6f, 0.3f, 0.5f}, JsonFields::Colour(p, "color", kRed));
    GameObject* barrel = Piece("barrel", body, {-0.1f, 0.45f, 0}, Kind::Cylinder, {0.3f, 0.4f, 0.3f}, kMetal);
    barrel->transform()->SetLocalEulerAngles({0, 0, 45});
    auto* box = body->AddComponent<engine::BoxCollider>();
    box->size = {0.8f, 0.9f, 0.6f};
    // Half the height of 0.9, so the box stands on the body's origin and reaches from 0 to 0.9.
    box->center = {0, 0.45f, 0};
    return body;
}

// The name does double duty: it names the object, and PlayObjectSound takes it from there as the
// last part of the clip's path. Without a usable one no prop is made.
void ObjectSound(GameObject* root, const json& p) {
    const std::string name = SafeName(p.value("name", std::string()));
    if (name.empty()) {
        engine::Debug::LogError("objectSound without a usable name on " + root->name);
        return;
    }
    const Vector3 at = Vec(p, "at", Vector3(0, 0.4f, 0)), size = Vec(p, "size", Vector3(0.6f, 0.8f, 0.6f));
    GameObject* prop = nullptr;
    auto pieces = p.find("pieces");
    if (pieces != p.end() && pieces->is_array() && !pieces->empty()) {
        // A prop of several shapes: they bulge together, the tap lands on a box of `size`.
        prop = GameObject::Create(name, root);
        prop->layer = root->layer;
        prop->transform()->localPosition = at;
        int n = 0;
        for (const json& q : *pieces) {
            // At most eight pieces are built, and the first entry that is not an object ends the
            // list, so later entries are dropped as well.
            if (!q.is_object() || ++n > 8) break;
            GameObject* piece = Piece(name + "_" + std::to_string(n), prop, Vec(q, "at", Vector3()),
                                      ShapeOf(q.value("shape", "")), Vec(q, "size", Vector3(0.2f, 0.2f, 0.2f)),
                                      JsonFields::Colour(q, "color", kGold));
            piece->transform()->SetLocalEulerAngles(Vec(q, "euler", Vector3()));
        }
        // The parent keeps scale 1 here, so the box takes `size` itself. In the single-shape
        // branch the object is already scaled by `size`, and the same box would be scaled twice.
        prop->AddComponent<engine::BoxCollider>()->size = size;
    } else {
        prop = Piece(name, root, at, ShapeOf(p.value("shape", "")), size, JsonFields::Colour(p, "color", kGold));
        // A unit box around the scaled shape: the tap lands on it.
        prop->AddComponent<engine::BoxCollider>()->size = Vector3(1, 1, 1);
    }
    // Added before PlayObjectSound, whose Awake looks for the source on the same object.
    auto* src = prop->AddComponent<engine::AudioSource>();
    src->playOnAwake = false;
    auto* s = prop->AddComponent<PlayObjectSound>();
    const std::string world = p.value("forceWorld", std::string());
    // Finds the world by comparing names for values 1 to 8. Without a match the field stays None,
    // and SoundPath uses the current world.
    for (int w = 1; w <= 8; ++w)
        if (WorldConstants::NameOf(static_cast<WorldConstants::WORLD>(w)) == world)
            s->forceAudioLoadFrom = static_cast<WorldConstants::WORLD>(w);
}

void CannonPart(GameObject* root, const json& p) {
    GameObject* body = Cannon(root, p);
    auto* c = body->AddComponent<CannonParticles>();
    c->parentObject = body;
    GameObject* mouth = GameObject::Create("confetti", body);
    mouth->transform()->localPosition = {-0.3f, 0.7f, 0};
    mouth->transform()->SetLocalEulerAngles({0, 0, 30});
    // Two bursts share the same spot: 40 fast confetti pieces tilted by 30 degrees, and below them
    // 15 slow grey ones without a tilt.
    c->particesConfetti = Burst(mouth, Color(1.0f, 0.4f, 0.7f, 1), 40, 4.0f);
    GameObject* dust = GameObject::Create("confetti_dust", body);
    dust->transform()->localPosition = {-0.3f, 0.7f, 0};
    c->particesConfettiDust = Burst(dust, Color(0.9f, 0.9f, 0.9f, 1), 15, 1.0f);
    auto* src = body->AddComponent<engine::AudioSource>();
    src->playOnAwake = false;
    c->soundFx = engine::LoadAudioClip("World/Sounds/effect_cannon");
}

void EffectPlayerPart(GameObject* root, const json& p) {
    GameObject* body = Cannon(root, p);
    // The clip is optional. A missing or refused name leaves out both the Animation component and
    // the clip, and the particles are still set up.
    const std::string clip = SafeName(p.value("clip", std::string()));
    if (!clip.empty()) {
        auto* anim = body->AddComponent<engine::Animation>();
        anim->playAutomatically = false;
    }
    auto* g = body->AddComponent<GlobalEffectPlayer>();
    g->parentObject = body;
    GameObject* mouth = GameObject::Create("effect", body);
    mouth->transform()->localPosition = {-0.3f, 0.7f, 0};
    g->particlesToPlay.emplace_back(Burst(mouth, Color(0.4f, 0.8f, 1.0f, 1), 30, 3.0f));
    if (!clip.empty()) g->animationToPlay = engine::AnimationClip::Load("World/Animations/" + clip);
}

void LagoonPart(GameObject* root, const json& p) {
    auto* l = root->AddComponent<GenerateLagoonLetters>();
    // The count is held between 0 and MAX_CLONES whatever the tile asks for; 8 is used when it
    // gives none.
    l->cloneCount = std::clamp(p.value("cloneCount", 8), 0, GenerateLagoonLetters::MAX_CLONES);
    const std::string path = p.value("letter", std::string("World/Props/lagoon_letter"));
    // Load gives null for a bad path, so the prefab can be empty while the component is still
    // added.
    l->letterPrefab = Load(path);
}

void GroundPart(GameObject* root, const json& p) {
    GameObject* go = GameObject::Create("ground_particles", root);
    go->layer = root->layer;
    go->transform()->localPosition = Vec(p, "at", Vector3(0, 2.0f, 0));
    // One handful a visit: every landed particle leaves an object that stays.
    auto* ps = Burst(go, Color(0.55f, 0.35f, 0.2f, 1), 12, 1.0f);
    // Overrides what Burst set: nothing taps this part, so it starts by itself, and full gravity
    // brings the particles down from their start height.
    ps->main.playOnAwake = true;
    ps->main.gravityModifier = 1.0f;
    auto* g = go->AddComponent<GroundParticleCollision>();
    g->elementToCreateOnCollisionIntersection = Load(p.value("element", std::string("World/Props/ground_mark")));
    g->parentOfTheInstance = root->transform();
}

// The builder that Register hands to the engine. It returns null for data that is not an object or
// for an unknown kind.
GameObject* Build(const engine::ObjectTemplate& t) {
    const json& d = t.data;
    if (!d.is_object()) return nullptr;
    const std::string kind = d.value("kind", "");
    GameObject* root = GameObject::Create(t.name);
    root->transform()->localPosition = Vector3(0, JsonFields::Number(d, "height", 0.0f, -kBound, kBound), 0);
    if (kind == "coin") {
        // Halves everything below the root, so the disc of width 1 ends up 0.5 wide.
        root->transform()->localScale = Vector3(0.5f, 0.5f, 0.5f);
        GameObject* disc = Piece("disc", root, {}, Kind::Cylinder, {1.0f, 0.1f, 1.0f}, JsonFields::Colour(d, "color", kGold));
        // The disc is thin along y; a quarter turn about x stands it on edge, so the spin about y
        // in ShowCoin shows its face and its rim in turn.
        disc->transform()->SetLocalEulerAngles({90, 0, 0});
        auto* r = disc->GetComponent<engine::MeshRenderer>();
        // Index 0 exists because Piece gives every renderer one material, and that material
        // belongs to this disc alone.
        r->sharedMaterials[0]->SetShaderKeywords({"_EMISSION"});
        r->sharedMaterials[0]->SetColor("_EmissionColor", Color(0.2862745f, 0.172549f, 0.0f, 1.0f));
    } else if (kind == "letter") {
        // Drawn in its own x-y plane, face toward -z: lying flat (90 about x) it reads from above.
        Piece("raft", root, {0, 0, 0.06f}, Kind::Cube, {1.2f, 1.2f, 0.1f}, JsonFields::Colour(d, "color", Color(1, 1, 1, 1)));
        // The text stays at z = 0. The raft is 0.1 thick around z = 0.06, so its near face is at
        // 0.01, just behind the letters. No string is set here.
        GameObject* label = GameObject::Create("text", root);
        auto* text = label->AddComponent<engine::TextMesh>();
        text->anchor = engine::TextMesh::Anchor::MiddleCenter;
        text->alignment = engine::TextMesh::Alignment::Center;
        text->characterSize = JsonFields::Number(d, "characterSize", 0.25f, -kBound, kBound);
        text->color = JsonFields::Colour(d, "textColor", Color(0.15f, 0.3f, 0.8f, 1));
    } else if (kind == "mark") {
        Piece("mark", root, {0, 0.01f, 0}, Kind::Cylinder, {0.3f, 0.01f, 0.3f}, JsonFields::Colour(d, "color", Color(0.4f, 0.25f, 0.1f, 1)));
    } else {
        // The root was created before the kind was checked, so it has to be removed or an empty
        // object would stay in the scene.
        engine::Destroy(root);
        return nullptr;
    }
    return root;
}

// A part given as null, a number or a list counts as absent. The contains test must come first,
// because [] on a const json needs an existing key.
bool Has(const json& d, const char* part) { return d.contains(part) && d[part].is_object(); }

}  // namespace

void Register() {
    // The check makes repeated calls harmless, which matters because Load calls this every time.
    if (!engine::ObjectTemplates::Has(BUILDER)) engine::ObjectTemplates::Register(BUILDER, Build);
}

engine::ObjectTemplatePtr Load(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("No template at " + path);
        return nullptr;
    }
    // Limits are checked on the raw text, before the parser builds anything from it.
    if (auto error = JsonLimits::CheckText(text->text)) {
        engine::Debug::LogError("Template " + path + ": " + *error);
        return nullptr;
    }
    // With exceptions off, broken JSON gives a discarded value, which fails the object test below
    // and is logged like any other wrong type.
    json j = json::parse(text->text, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogError("Template " + path + " is not an object");
        return nullptr;
    }
    Register();
    // The template is named after the last path segment: "World/Props/ground_mark" gives
    // "ground_mark". Without a slash, rfind returns npos, adding 1 wraps to 0, and the whole path
    // is used.
    return std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{path.substr(path.rfind('/') + 1), std::move(j)});
}

GameObject* MakeFlyingCoin(const std::string& path) {
    engine::ObjectTemplatePtr t = Load(path);
    return t ? engine::ObjectTemplates::Instantiate(*t) : nullptr;
}

// The tests are independent, so one tile can carry several parts. A null root or data that is not
// an object adds nothing.
void AddParts(GameObject* root, const json& d) {
    if (!root || !d.is_object()) return;
    if (Has(d, "objectSound")) ObjectSound(root, d["objectSound"]);
    if (Has(d, "cannon")) CannonPart(root, d["cannon"]);
    if (Has(d, "effectPlayer")) EffectPlayerPart(root, d["effectPlayer"]);
    if (Has(d, "lagoonLetters")) LagoonPart(root, d["lagoonLetters"]);
    if (Has(d, "groundParticles")) GroundPart(root, d["groundParticles"]);
}

}  // namespace vandoria::TapPropTemplates
