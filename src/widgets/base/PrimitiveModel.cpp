/*
 * Turns a template's JSON into game objects: the registered builder makes the root, then adds one
 * child for each usable entry of "parts". Vectors, colours and shape names pass through small
 * helpers that put a default in place of a malformed value, so one bad number doesn't stop the
 * build.
 */
#include "widgets/base/PrimitiveModel.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

using namespace engine;
using nlohmann::json;

namespace {

constexpr size_t kMaxParts = 16;
constexpr float kMaxExtent = 100.0f;

// One bad component rejects the whole vector, not just its axis. The limit is 400 either way, so a
// rotation of 360 degrees passes and 401 gives the fallback.
Vector3 VectorOf(const json& j, Vector3 fallback) {
    if (!j.is_array() || j.size() != 3) return fallback;
    Vector3 v;
    for (int i = 0; i < 3; ++i) {
        if (!j[i].is_number()) return fallback;
        const float f = j[i].get<float>();
        if (!std::isfinite(f) || std::fabs(f) > kMaxExtent * 4) return fallback;
        v[i] = f;
    }
    return v;
}

Color ColorOf(const json& j) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return Color::white();
    float c[4] = {1, 1, 1, 1};
    // Three components leave alpha at 1. Numbers are clamped, so 2 becomes 1, but a single
    // non-number turns the whole colour white.
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return Color::white();
        c[i] = std::fmin(1.0f, std::fmax(0.0f, j[i].get<float>()));
    }
    return Color(c[0], c[1], c[2], c[3]);
}

// An unknown or empty name gives a cube, so a part without "mesh" is one.
PrimitiveMeshes::Kind KindOf(const std::string& s) {
    if (s == "sphere") return PrimitiveMeshes::Kind::Sphere;
    if (s == "capsule") return PrimitiveMeshes::Kind::Capsule;
    if (s == "cylinder") return PrimitiveMeshes::Kind::Cylinder;
    return PrimitiveMeshes::Kind::Cube;
}

GameObject* Build(const ObjectTemplate& t) {
    const json& d = t.data;
    GameObject* root = GameObject::Create(t.name);
    root->AddComponent<BoxCollider>();
    if (auto a = d.find("animator"); a != d.end() && a->is_string()) {
        // The animator is added only if its controller loads, so the root may have none.
        if (auto controller = AnimatorController::Load(a->get<std::string>()))
            root->AddComponent<Animator>()->SetController(controller);
    }
    // The root may be a shape itself (so a colour component on it reaches its material).
    if (auto mesh = d.find("mesh"); mesh != d.end() && mesh->is_string()) {
        root->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Make(KindOf(mesh->get<std::string>()));
        auto material = std::make_shared<Material>(t.name);
        material->SetColor(ColorOf(d.value("color", json())));
        root->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        root->transform()->localScale = VectorOf(d.value("scale", json()), Vector3(1, 1, 1));
    }
    auto parts = d.find("parts");
    if (parts == d.end() || !parts->is_array()) return root;
    // A skipped entry still uses up an index and one of the sixteen places: if entry 0 is not an
    // object, an unnamed entry 1 is called "Part1".
    for (size_t i = 0; i < parts->size() && i < kMaxParts; ++i) {
        const json& p = (*parts)[i];
        if (!p.is_object()) continue;
        GameObject* part = GameObject::Create(p.value("name", std::string("Part") + std::to_string(i)), root);
        if (auto tag = p.find("tag"); tag != p.end() && tag->is_string()) part->tag = tag->get<std::string>();
        // The part is already a child of the root, so these values are relative to it and the
        // root's scale applies too.
        part->transform()->localPosition = VectorOf(p.value("position", json()), Vector3::zero());
        part->transform()->SetLocalEulerAngles(VectorOf(p.value("rotation", json()), Vector3::zero()));
        part->transform()->localScale = VectorOf(p.value("scale", json()), Vector3(1, 1, 1));
        part->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Make(KindOf(p.value("mesh", std::string())));
        // Each part gets its own material, so recolouring one leaves its siblings alone.
        auto material = std::make_shared<Material>(part->name);
        material->SetColor(ColorOf(p.value("color", json())));
        part->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
    return root;
}

}  // namespace

void PrimitiveModel::RegisterTemplates() {
    // The check lets several callers register without doing it twice.
    if (!ObjectTemplates::Has(BUILDER)) ObjectTemplates::Register(BUILDER, Build);
}

}  // namespace vandoria
