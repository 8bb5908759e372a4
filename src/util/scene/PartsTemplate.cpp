/*
 * Turns the JSON of a template into a tree of game objects. Register hands Build to the engine's
 * template registry under BUILDER; Build makes the root and passes the listed parts to Part, which
 * creates one object, gives it mesh, text and extras, and calls itself for the children. One count
 * of remaining parts travels by reference through that recursion. Num, Vec and Str put a fallback
 * in place of a missing or malformed value, so one bad field leaves the rest of the part standing.
 */
#include "util/scene/PartsTemplate.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"

namespace vandoria {

using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

constexpr float kMax = 64.0f;

// The finite test comes before the clamp, because clamping would turn infinity into 64 and let NaN
// through.
float Num(const json& v, float fallback) {
    if (!v.is_number()) return fallback;
    const float f = v.get<float>();
    return std::isfinite(f) ? std::clamp(f, -kMax, kMax) : fallback;
}

// The array must hold exactly three entries, but a bad entry falls back alone: [2, "x", 3] with a
// fallback of one gives (2, 1, 3).
Vector3 Vec(const json& d, const char* key, Vector3 fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || it->size() != 3) return fallback;
    return Vector3(Num((*it)[0], fallback.x), Num((*it)[1], fallback.y), Num((*it)[2], fallback.z));
}

// Answers false and leaves `out` untouched when the key is missing or has the wrong shape, so the
// caller can skip the setter. Channels are clamped to 0..1 and three entries mean opaque: [2, 0.5,
// 0] gives (1, 0.5, 0, 1).
bool Col(const json& d, const char* key, engine::Color& out) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || (it->size() != 3 && it->size() != 4)) return false;
    auto c = [&](size_t i) { return std::clamp(Num((*it)[i], 1.0f), 0.0f, 1.0f); };
    out = engine::Color(c(0), c(1), c(2), it->size() == 4 ? c(3) : 1.0f);
    return true;
}

std::string Str(const json& d, const char* key, const std::string& fallback = "") {
    auto it = d.find(key);
    return it != d.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Null for an unknown kind, which Part takes as "no mesh": the object is still made, without a
// renderer.
engine::MeshPtr MeshOf(const std::string& kind) {
    using K = engine::PrimitiveMeshes::Kind;
    // A fresh mesh of the kind; the presenter shares the GL copy of equal meshes.
    static const struct {
        const char* name;
        K kind;
    } kinds[] = {{"cube", K::Cube},         {"sphere", K::Sphere}, {"capsule", K::Capsule},
                 {"cylinder", K::Cylinder}, {"plane", K::Plane},   {"quad", K::Quad}};
    for (const auto& k : kinds)
        if (kind == k.name) return engine::PrimitiveMeshes::Make(k.kind);
    return nullptr;
}

// The models read so far, by resource path (a missing one as null, so it is asked for once).
struct ModelCache : engine::PlayerService {
    std::map<std::string, std::shared_ptr<engine::Model>> models;
};

// A built-in model path: relative, inside the resources, no way up.
bool SafeModelPath(const std::string& path) {
    // Two dots are refused anywhere in the path, so a file name such as a..b is turned down as
    // well.
    return !path.empty() && path.size() < 256 && path.front() != '/' && path.find("..") == std::string::npos &&
           path.find('\\') == std::string::npos;
}

std::shared_ptr<engine::Model> ModelAt(const std::string& path) {
    engine::Player* player = engine::Player::TryCurrent();
    // Without a current player there is no service to hold the cache, so the model is read on each
    // call.
    if (!player) return engine::LoadModel(path);
    auto& cache = player->Service<ModelCache>().models;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(path, engine::LoadModel(path)).first;
    return it->second;
}

// A part's own mesh: "vertices" [[x, y, z]...] and "triangles" [i...], at most
// MAX_VERTICES corners; an index out of range or a count not a multiple of three gives none.
engine::MeshPtr OwnMesh(const json& d) {
    auto v = d.find("vertices");
    auto t = d.find("triangles");
    if (v == d.end() || t == d.end() || !v->is_array() || !t->is_array()) return nullptr;
    // With 1024 corners allowed, the index limit is 6144, which is 2048 triangles.
    if (v->empty() || v->size() > PartsTemplate::MAX_VERTICES || t->size() % 3 != 0 ||
        t->size() > PartsTemplate::MAX_VERTICES * 6)
        return nullptr;
    auto mesh = std::make_shared<engine::Mesh>();
    for (const json& p : *v) {
        // One bad corner drops the whole mesh; leaving it out would shift the indices of the
        // corners after it.
        if (!p.is_array() || p.size() != 3) return nullptr;
        mesh->vertices.emplace_back(Num(p[0], 0.0f), Num(p[1], 0.0f), Num(p[2], 0.0f));
    }
    for (const json& i : *t) {
        if (!i.is_number_integer()) return nullptr;
        const int k = i.get<int>();
        if (k < 0 || k >= static_cast<int>(mesh->vertices.size())) return nullptr;
        mesh->triangles.push_back(k);
    }
    // Normals and bounds are derived from the corners and triangles, so both lists must be
    // complete here.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// The fields that a part and the template's root have in common; Part and Build both call this.
void Extras(GameObject* go, const json& d) {
    if (const std::string model = Str(d, "model"); !model.empty()) {
        // A refused path and a model that fails to load end in the same warning, and the object
        // stays without a model.
        auto m = SafeModelPath(model) ? ModelAt(model) : nullptr;
        if (m)
            m->Instantiate(go->transform());
        else
            engine::Debug::LogWarning("<Parts> model not found " + model);
    }
    const std::string collider = Str(d, "collider");
    const bool trigger = d.value("trigger", false);
    if (collider == "box") {
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = Vec(d, "colliderSize", Vector3::one());
        box->center = Vec(d, "colliderCenter", Vector3::zero());
        box->isTrigger = trigger;
    } else if (collider == "sphere") {
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        // A radius that is not a number becomes 0.5, a negative one 0.
        sphere->radius = std::max(0.0f, Num(d.value("colliderRadius", json(0.5f)), 0.5f));
        sphere->center = Vec(d, "colliderCenter", Vector3::zero());
        sphere->isTrigger = trigger;
    }
    // Silent until some code plays it.
    if (d.value("audio", false)) go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    if (const std::string tag = Str(d, "tag"); !tag.empty()) go->tag = tag;
    if (auto layer = d.find("layer"); layer != d.end() && layer->is_number_integer())
        go->layer = std::clamp(layer->get<int>(), 0, 31);
}

// `budget` is shared by the whole tree and spent depth first, so a large early branch can leave
// later siblings unbuilt. Build starts at depth 1, so depth 6 is still built and depth 7 is
// dropped with everything under it.
void Part(const json& d, GameObject* parent, int depth, int& budget) {
    if (!d.is_object() || depth > PartsTemplate::MAX_DEPTH || budget <= 0) return;
    --budget;
    const std::string name = Str(d, "name", "part");
    GameObject* go = GameObject::Create(name, parent);
    engine::Transform* t = go->transform();
    t->localPosition = Vec(d, "position", Vector3::zero());
    t->SetLocalEulerAngles(Vec(d, "rotation", Vector3::zero()));
    t->localScale = Vec(d, "scale", Vector3::one());
    const std::string kind = Str(d, "mesh");
    // A rejected "own" mesh skips only this block; text, collider and children are still added.
    if (engine::MeshPtr mesh = kind == "own" ? OwnMesh(d) : MeshOf(kind)) {
        go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
        auto* r = go->AddComponent<engine::MeshRenderer>();
        auto m = std::make_shared<engine::Material>(Str(d, "material", name), Str(d, "shader", "Standard"));
        engine::Color c;
        if (Col(d, "color", c)) m->SetColor(c);
        if (Col(d, "emission", c)) m->SetColor("_EmissionColor", c);
        if (d.contains("queue")) m->renderQueue = static_cast<int>(std::clamp(Num(d["queue"], 2000), 1000.0f, 5000.0f));
        r->sharedMaterials = {m};
    }
    if (auto text = d.find("text"); text != d.end() && text->is_string()) {
        auto* tm = go->AddComponent<engine::TextMesh>();
        tm->text = text->get<std::string>();
        tm->anchor = engine::TextMesh::Anchor::MiddleCenter;
        tm->alignment = engine::TextMesh::Alignment::Center;
        tm->characterSize = std::max(0.0f, Num(d.value("characterSize", json(1.0f)), 1.0f));
        tm->fontSize = static_cast<int>(std::clamp(Num(d.value("fontSize", json(0)), 0), 0.0f, 256.0f));
        engine::Color c;
        if (Col(d, "textColor", c)) tm->color = c;
        // The text's own material, for a shader of its own.
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->sharedMaterials = {std::make_shared<engine::Material>(name, "GUI/Text Shader")};
    }
    Extras(go, d);
    // Children come last because they need this object as their parent; their transforms are
    // relative to it.
    if (auto parts = d.find("parts"); parts != d.end() && parts->is_array())
        for (const json& child : *parts) Part(child, go, depth + 1, budget);
}

}  // namespace

// Data that is not an object gives a bare root, not null. The root does not count against
// MAX_PARTS.
GameObject* PartsTemplate::Build(const std::string& name, const json& data) {
    GameObject* root = GameObject::Create(name);
    if (!data.is_object()) return root;
    int budget = MAX_PARTS;
    if (auto parts = data.find("parts"); parts != data.end() && parts->is_array())
        for (const json& p : *parts) Part(p, root, 1, budget);
    Extras(root, data);
    return root;
}

void PartsTemplate::Register() {
    // Makes repeated calls harmless: the name is registered only if it is still free.
    if (engine::ObjectTemplates::Has(BUILDER)) return;
    engine::ObjectTemplates::Register(
        BUILDER, [](const engine::ObjectTemplate& t) -> GameObject* { return Build(t.name, t.data); });
}

}  // namespace vandoria
