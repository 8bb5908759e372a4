/*
 * Builds a lifelike pet or a one-shot particle effect from JSON, and registers both builders with
 * ObjectTemplates. Num, Vec and Path check the numbers, vectors and resource paths, putting a
 * fallback or an empty string in place of what they refuse. Data that is not an object still
 * yields an object: a bare root for a pet, a particle system with its basic settings for an
 * effect.
 */
#include "games/pet/common/RealisticPetTemplate.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Model.h"
#include "engine/scene/GameObject.h"

#include "games/pet/common/PetRealistic.h"
#include "games/pet/common/PetRealisticDragPoints.h"
#include "games/pet/common/SoundsHandler.h"

namespace vandoria {

using engine::GameObject;
using engine::Vector3;
using json = nlohmann::json;

namespace {

constexpr float kMax = 1000.0f;

// A missing, non-numeric or non-finite value gives the fallback; others are held between lo and
// hi. A "count" of 200 becomes 64, and one written as text becomes 10.
float Num(const json& d, const char* key, float fallback, float lo, float hi) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    const float f = it->get<float>();
    return std::isfinite(f) ? std::clamp(f, lo, hi) : fallback;
}

// The wrong length or one non-number rejects the whole vector, while a number too large for a
// float just becomes 0 and other numbers are clamped: [5000, 2, 3] gives (1000, 2, 3).
Vector3 Vec(const json& v, Vector3 fallback) {
    if (!v.is_array() || v.size() != 3) return fallback;
    float out[3];
    for (size_t i = 0; i < 3; ++i) {
        if (!v[i].is_number()) return fallback;
        const float f = v[i].get<float>();
        out[i] = std::isfinite(f) ? std::clamp(f, -kMax, kMax) : 0.0f;
    }
    return Vector3(out[0], out[1], out[2]);
}

std::string Path(const json& d, const char* key) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_string()) return "";
    const std::string p = it->get<std::string>();
    // Two dots are refused anywhere, even inside a file name. Callers take the empty result as
    // "not given" and carry on without that resource.
    if (p.empty() || p.size() > 256 || p.front() == '/' || p.find("..") != std::string::npos) {
        engine::Debug::LogWarning("<pet> template path refused: " + p.substr(0, 64));
        return "";
    }
    return p;
}

}  // namespace

GameObject* RealisticPetTemplate::BuildPet(const std::string& name, const json& data) {
    GameObject* root = GameObject::Create(name);
    if (!data.is_object()) return root;
    root->SetActive(false);  // every part first, then the pet wakes
    if (const std::string model = Path(data, "model"); !model.empty()) {
        if (auto m = engine::LoadModel(model))
            m->Instantiate(root->transform());
        else
            engine::Debug::LogWarning("<pet> model not found " + model);
    }
    auto* box = root->AddComponent<engine::BoxCollider>();
    if (auto c = data.find("collider"); c != data.end() && c->is_object()) {
        box->size = Vec(c->value("size", json()), Vector3::one());
        box->center = Vec(c->value("center", json()), Vector3::zero());
    }
    root->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* animator = root->AddComponent<engine::Animator>();
    if (const std::string controller = Path(data, "controller"); !controller.empty())
        animator->SetController(engine::AnimatorController::Load(controller));
    auto* sounds = root->AddComponent<SoundsHandler>();
    // MAX_SOUNDS limits the entries read, not the clips loaded. A refused or unloadable entry uses
    // up its turn but leaves no gap, so later clips move down one index.
    if (auto list = data.find("sounds"); list != data.end() && list->is_array())
        for (size_t i = 0; i < list->size() && i < MAX_SOUNDS; ++i) {
            // Path looks up a key in an object, so the bare list entry is wrapped in one to pass
            // the same checks.
            json entry = {{"p", (*list)[i]}};
            if (const std::string p = Path(entry, "p"); !p.empty())
                if (auto clip = engine::LoadAudioClip(p)) sounds->sounds.push_back(clip);
        }
    auto* pet = root->AddComponent<PetRealistic>();
    // Anything but the exact text "cat", such as "Cat" or a number, makes a dog.
    pet->petType = data.value("petType", json("dog")) == json("cat") ? PetRealistic::PetType::cat
                                                                     : PetRealistic::PetType::dog;
    auto* points = root->AddComponent<PetRealisticDragPoints>();
    const json at = data.value("points", json::object());
    for (int i = 0; i < PetRealisticDragPoints::POINTS; ++i) {
        const auto p = static_cast<PetRealisticDragPoints::Point>(i);
        // A point is created even when the data doesn't place it, in which case it sits at the
        // pet's origin. petPoints thus holds one entry per Point value, in enum order.
        GameObject* go = GameObject::Create(PetRealisticDragPoints::Name(p), root);
        if (at.is_object()) go->transform()->localPosition = Vec(at.value(PetRealisticDragPoints::Name(p), json()), Vector3::zero());
        points->petPoints.push_back({p, go->transform()});
    }
    root->SetActive(true);
    return root;
}

GameObject* RealisticPetTemplate::BuildEffect(const std::string& name, const json& data) {
    GameObject* root = GameObject::Create(name);
    auto* ps = root->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.5f;
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    if (!data.is_object()) return root;
    ps->main.startLifetime = Num(data, "lifetime", 1.0f, 0.05f, 10.0f);
    ps->main.startSpeed = Num(data, "speed", 0.5f, 0.0f, 20.0f);
    ps->main.startSize = Num(data, "size", 0.05f, 0.001f, 2.0f);
    ps->main.gravityModifier = Num(data, "gravity", 0.0f, -5.0f, 5.0f);
    ps->main.maxParticles = 64;
    ps->emission.rateOverTime = 0.0f;
    // With a rate of 0, this burst at time 0 is the sole emission. The cast drops fractions, so
    // 12.7 gives 12 particles, and the upper bound matches maxParticles.
    ps->emission.bursts = {{0.0f, static_cast<int>(Num(data, "count", 10.0f, 1.0f, 64.0f))}};
    ps->shape.angle = 40.0f;
    ps->shape.radius = 0.1f;
    if (auto c = data.find("color"); c != data.end() && c->is_array() && c->size() >= 3) {
        // Vec accepts exactly three entries, so a fourth one, an alpha, is left out and the colour
        // stays opaque: [2, 0.5, -1, 0.3] becomes (1, 0.5, 0, 1).
        const Vector3 v = Vec(json::array({(*c)[0], (*c)[1], (*c)[2]}), Vector3::one());
        ps->main.startColor = engine::Color(std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f),
                                            std::clamp(v.z, 0.0f, 1.0f), 1.0f);
    }
    return root;
}

void RealisticPetTemplate::Register() {
    // The check lets Register be called again without replacing a builder already held under that
    // name.
    if (!engine::ObjectTemplates::Has(PET))
        engine::ObjectTemplates::Register(PET, [](const engine::ObjectTemplate& t) { return BuildPet(t.name, t.data); });
    if (!engine::ObjectTemplates::Has(EFFECT))
        engine::ObjectTemplates::Register(EFFECT,
                                          [](const engine::ObjectTemplate& t) { return BuildEffect(t.name, t.data); });
}

}  // namespace vandoria
