/*
 * Turns JSON template data into game objects through two registered builders, one for objects made
 * of parts and one for plant stems. The parts builder lets PartsTemplate create the object tree,
 * then walks data and tree side by side to add soil meshes, rigid bodies and particles. An
 * animator and the release component can go on the root only. Numbers and colours taken from the
 * data pass through helpers that fall back or clamp, so a bad value still gives a usable object.
 */
#include "games/nature/K5_LNL_CVP/K5_LNL_CVPTemplates.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include "games/nature/K5_LNL_CVP/Tall.h"
#include "games/nature/K5_LNL_CVP/ToolRelease.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

// A missing, non-numeric or non-finite value gives the fallback as it stands, and anything else is
// clamped: a "rate" of 500 becomes 200.
float Num(const json& d, const char* key, float fallback, float lo, float hi) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    const float f = it->get<float>();
    return std::isfinite(f) ? std::clamp(f, lo, hi) : fallback;
}

// Only arrays of three or four entries count. A non-number entry reads as 1, so [2, "x", 0.5]
// gives (1, 1, 0.5) with alpha 1.
Color Col(const json& d, const char* key, Color fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || (it->size() != 3 && it->size() != 4)) return fallback;
    auto c = [&](size_t i) { return (*it)[i].is_number() ? std::clamp((*it)[i].get<float>(), 0.0f, 1.0f) : 1.0f; };
    return Color(c(0), c(1), c(2), it->size() == 4 ? c(3) : 1.0f);
}

// The soil: a round lump of `radius` whose top, at full height, sinks to the bottom with
// "empty" at 100 and whose centre rises by `mound` with "mound" at 100.
engine::MeshPtr SoilMesh(float radius, float mound) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "soil";
    const int n = 24;
    const float h = K5_LNL_CVPTemplates::SOIL_HEIGHT;
    // Vertex 0 is the top centre; each of the 24 segments then adds a top and a bottom rim vertex,
    // 49 in all. The index sums below rely on this layout.
    mesh->vertices.emplace_back(0, h, 0);
    for (int i = 0; i < n; ++i) {
        const float a = 2 * engine::Mathf::PI * i / n;
        mesh->vertices.emplace_back(radius * std::cos(a), h, radius * std::sin(a));
        mesh->vertices.emplace_back(radius * std::cos(a), 0, radius * std::sin(a));
    }
    for (int i = 0; i < n; ++i) {
        // The modulo closes the ring: segment 23 has top 47 and bottom 48 and joins back to 1 and
        // 2.
        const int top = 1 + 2 * i, bottom = top + 1, nextTop = 1 + 2 * ((i + 1) % n), nextBottom = nextTop + 1;
        // One wedge of the top and two triangles of the side wall; the underside has no faces.
        mesh->triangles.insert(mesh->triangles.end(),
                               {0, nextTop, top, top, nextTop, nextBottom, top, nextBottom, bottom});
    }
    std::vector<Vector3> empty(mesh->vertices.size()), heap(mesh->vertices.size());
    // Frames hold offsets, not positions: the top moves from h to 0.02, just above the base, while
    // the bottom rim keeps a zero offset.
    empty[0] = Vector3(0, -h + 0.02f, 0);
    heap[0] = Vector3(0, mound, 0);
    for (int i = 0; i < n; ++i) empty[static_cast<size_t>(1 + 2 * i)] = Vector3(0, -h + 0.02f, 0);
    // The order of these calls fixes the shape indices: "empty" is 0 and "mound" is 1.
    mesh->AddBlendShapeFrame("empty", empty);
    mesh->AddBlendShapeFrame("mound", heap);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// Handles one node, then recurses by pairing entry i of "parts" with child i. That holds only
// while PartsTemplate creates the children in the order of the data.
void Extras(GameObject* go, const json& d) {
    if (!d.is_object()) return;
    if (auto s = d.find("soil"); s != d.end() && s->is_object()) {
        auto* skin = go->AddComponent<engine::SkinnedMeshRenderer>();
        skin->sharedMesh = SoilMesh(Num(*s, "radius", 0.5f, 0.01f, 10.0f), Num(*s, "mound", 0.15f, 0.0f, 2.0f));
        auto m = std::make_shared<engine::Material>("soil");
        m->SetColor(Col(*s, "color", Color(0.45f, 0.3f, 0.18f, 1)));
        skin->sharedMaterials = {m};
        // Shape 0 at full weight means the soil starts out empty.
        skin->SetBlendShapeWeight(0, 100.0f);
    }
    if (d.value("body", false)) {
        auto* body = go->AddComponent<engine::Rigidbody>();
        // A kinematic body ignores gravity, so the part stays where it is put until this is turned
        // off.
        body->isKinematic = true;
        body->mass = 0.05f;
    }
    if (auto p = d.find("particles"); p != d.end() && p->is_object()) {
        auto* fx = go->AddComponent<engine::ParticleSystem>();
        // Together with the Stop below, this keeps the particles quiet until something plays them.
        fx->main.playOnAwake = false;
        fx->main.startColor = Col(*p, "color", Color(1, 0.9f, 0.3f, 1));
        fx->main.startSize = Num(*p, "size", 0.2f, 0.0f, 5.0f);
        fx->main.startSpeed = Num(*p, "speed", 1.0f, 0.0f, 20.0f);
        fx->main.startLifetime = Num(*p, "lifetime", 1.0f, 0.05f, 10.0f);
        fx->main.gravityModifier = Num(*p, "gravity", 0.0f, -5.0f, 5.0f);
        fx->emission.rateOverTime = Num(*p, "rate", 20.0f, 0.0f, 200.0f);
        fx->shape.angle = Num(*p, "angle", 25.0f, 0.0f, 180.0f);
        fx->Stop();
    }
    auto parts = d.find("parts");
    if (parts == d.end() || !parts->is_array()) return;
    engine::Transform* t = go->transform();
    // The shorter side sets the count: three entries over two children touch only two.
    const int count = std::min(static_cast<int>(parts->size()), t->childCount());
    for (int i = 0; i < count; ++i) Extras(t->GetChild(i)->gameObject(), (*parts)[static_cast<size_t>(i)]);
}

// A controller name: letters, digits, "_" and "-" only, so it stays in the game's folder.
bool SafeName(const std::string& s) {
    // A name such as "../x" fails on its first dot, and 63 characters is the longest accepted. The
    // cast matters because isalnum is undefined for negative char values.
    return !s.empty() && s.size() < 64 && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

// Without an object, or with data that is not a JSON object, the result of PartsTemplate is
// returned with nothing added.
GameObject* BuildParts(const engine::ObjectTemplate& t) {
    GameObject* go = PartsTemplate::Build(t.name, t.data);
    if (!go || !t.data.is_object()) return go;
    Extras(go, t.data);
    // A missing or rejected name means no animator is added at all.
    if (const std::string name = t.data.value("animator", std::string()); SafeName(name)) {
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Load(K5_LNL_CVPTemplates::ANIMATORS + name));
    }
    if (t.data.value("release", false)) go->AddComponent<ToolRelease>();
    return go;
}

// The mesh filter is left without a mesh here, and each stem gets its own material, so recolouring
// one leaves the others alone.
GameObject* BuildStem(const engine::ObjectTemplate& t) {
    GameObject* go = GameObject::Create(t.name);
    go->AddComponent<engine::MeshFilter>();
    auto m = std::make_shared<engine::Material>(t.name, "Plant/Stem");
    m->SetColor(t.data.is_object() ? Col(t.data, "color", Color(0.3f, 0.7f, 0.25f, 1)) : Color(0.3f, 0.7f, 0.25f, 1));
    go->AddComponent<engine::MeshRenderer>()->sharedMaterials = {m};
    go->AddComponent<Tall>();
    return go;
}

}  // namespace

void K5_LNL_CVPTemplates::Register() {
    PartsTemplate::Register();
    // The checks make repeated calls harmless, so every scene build can call this.
    if (!engine::ObjectTemplates::Has(STEM)) engine::ObjectTemplates::Register(STEM, BuildStem);
    if (!engine::ObjectTemplates::Has(PARTS)) engine::ObjectTemplates::Register(PARTS, BuildParts);
}

}  // namespace vandoria
