/*
 * Turns JSON template data into ocean objects. PartsTemplate builds the visible parts, ApplyRig
 * then poses joints and adds an animator, and after that the tags, rigid body, waste piece and
 * spawner are added as far as the data has them. Small readers in front replace missing or
 * ill-typed values with fallbacks. The order matters because later entries refer by path to
 * children that the earlier steps made.
 */
#include "games/nature/common/ocean/OceanTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include "games/nature/common/ocean/DragWasteObject.h"
#include "games/nature/common/ocean/UnderwaterAnimals.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

// Reads a number within -1000 to 1000. Text, null and non-finite values give the fallback, while
// 5000 is cut to 1000, so no wild value reaches a transform.
float Num(const json& v, float fallback) {
    if (!v.is_number()) return fallback;
    const float f = v.get<float>();
    return std::isfinite(f) ? std::clamp(f, -1000.0f, 1000.0f) : fallback;
}

// The array must have exactly three entries, or the whole fallback is used. Inside a good array
// each entry falls back alone: [1, "x", 3] with a zero fallback gives (1, 0, 3).
Vector3 Vec(const json& d, const char* key, Vector3 fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || it->size() != 3) return fallback;
    return Vector3(Num((*it)[0], fallback.x), Num((*it)[1], fallback.y), Num((*it)[2], fallback.z));
}

std::string Str(const json& d, const char* key) {
    auto it = d.find(key);
    return it != d.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An empty path means the object itself, and an unknown one gives null. Callers must tell these
// apart, as a key left out of the data also arrives here as an empty path.
engine::Transform* Child(GameObject* go, const std::string& path) {
    return path.empty() ? go->transform() : go->transform()->Find(path);
}

// The empties along "a/b/c", made where missing; the last one, or null for a bad path.
engine::Transform* Joint(GameObject* go, const std::string& path) {
    engine::Transform* at = go->transform();
    size_t start = 0;
    int depth = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // An empty name catches an empty path, a doubled slash and a trailing one. For "a/" the
        // first pass makes "a", the second finds nothing after the slash and returns null; the "a"
        // already made stays.
        if (name.empty() || ++depth > OceanTemplates::MAX_PATH) return nullptr;
        engine::Transform* next = at->Find(name);
        if (!next) next = GameObject::Create(name, at->gameObject())->transform();
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// Anything unrecognised counts as plastic, including a missing type, which arrives as an empty
// string.
WasteType TypeOf(const std::string& s) {
    if (s == "GLASS") return WasteType::GLASS;
    if (s == "METAL") return WasteType::METAL;
    return WasteType::PLASTIC;
}

GameObject* Build(const engine::ObjectTemplate& t) {
    GameObject* go = PartsTemplate::Build(t.name, t.data);
    const json& d = t.data;
    if (!d.is_object()) return go;
    // Runs before the tags and component blocks, so their paths can name joints that are created
    // here.
    OceanTemplates::ApplyRig(go, d);
    if (const std::string tag = Str(d, "tag"); !tag.empty()) go->tag = tag;
    if (auto tags = d.find("tags"); tags != d.end() && tags->is_object())
        for (const auto& [path, tag] : tags->items())
            if (engine::Transform* c = Child(go, path); c && tag.is_string())
                c->gameObject()->tag = tag.get<std::string>();
    if (auto body = d.find("body"); body != d.end() && body->is_object()) {
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->isKinematic = body->value("kinematic", false);
        rb->useGravity = body->value("gravity", true);
        // The floor keeps the mass above zero: 0 or a negative number becomes 0.01, and a value
        // that is no number becomes 1.
        rb->mass = std::max(0.01f, Num(body->value("mass", json(1.0f)), 1.0f));
    }
    if (auto waste = d.find("waste"); waste != d.end() && waste->is_object()) {
        auto* piece = go->AddComponent<DragWasteObject>();
        piece->wasteType = TypeOf(Str(*waste, "type"));
        piece->isWasteOnAnimal = waste->value("onAnimal", false);
        piece->scaleOnBasket = Vec(*waste, "scaleOnBasket", Vector3::one());
        // Without a highlight path, Child returns the piece itself. That is refused here, so the
        // whole piece is never taken for its own highlight.
        if (engine::Transform* h = Child(go, Str(*waste, "highlight")); h && h != go->transform())
            piece->highlight = h->gameObject();
        if (!waste->value("enabled", true)) piece->SetEnabled(false);
    }
    if (auto spawner = d.find("spawner"); spawner != d.end() && spawner->is_object()) {
        auto* sea = go->AddComponent<UnderwaterAnimals>();
        sea->basePosition = Vec(*spawner, "basePosition", Vector3::zero());
        sea->minPositionRange = Vec(*spawner, "minPositionRange", Vector3::zero());
        sea->maxPositionRange = Vec(*spawner, "maxPositionRange", Vector3::zero());
        // Here the object itself is accepted: with no parent path, the spawner's own transform
        // becomes the parent.
        if (engine::Transform* p = Child(go, Str(*spawner, "parent"))) sea->parent = p;
    }
    return go;
}

}  // namespace

// Can be applied to an object that already has its rig: existing joints are found by name and
// posed again, and a second animator is not added.
void OceanTemplates::ApplyRig(GameObject* go, const json& d) {
    if (!go || !d.is_object()) return;
    if (auto joints = d.find("joints"); joints != d.end() && joints->is_array()) {
        int n = 0;
        for (const json& j : *joints) {
            // An entry that is not an object, or one past the limit, ends the whole list, whereas
            // a bad path below skips just that joint. Skipped joints still count towards the
            // limit.
            if (!j.is_object() || ++n > MAX_JOINTS) break;
            engine::Transform* at = Joint(go, Str(j, "path"));
            if (!at) {
                engine::Debug::LogWarning("<ocean> bad joint path " + Str(j, "path"));
                continue;
            }
            // The current pose is the fallback, so a joint entry that gives only a rotation leaves
            // position and scale untouched.
            at->localPosition = Vec(j, "position", at->localPosition);
            at->SetLocalEulerAngles(Vec(j, "rotation", at->localEulerAngles()));
            at->localScale = Vec(j, "scale", at->localScale);
        }
    }
    if (const std::string controller = Str(d, "animator"); !controller.empty()) {
        engine::Transform* on = Child(go, Str(d, "animatorOn"));
        // If the named child does not exist, the animator goes on the root instead of being
        // dropped.
        if (!on) on = go->transform();
        if (!on->gameObject()->GetComponent<engine::Animator>()) {
            auto* animator = on->gameObject()->AddComponent<engine::Animator>();
            animator->SetController(engine::AnimatorController::Load(controller));
        }
    }
}

void OceanTemplates::Register() {
    PartsTemplate::Register();
    // The check makes repeated calls harmless, which matters because each scene build calls this.
    if (!engine::ObjectTemplates::Has(BUILDER)) engine::ObjectTemplates::Register(BUILDER, Build);
}

}  // namespace vandoria
