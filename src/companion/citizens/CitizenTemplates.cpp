/*
 * Turns a JSON list of citizens into templates, and a template into a complete citizen object.
 * Load checks and parses the text, then Fill appends entries to the manager's random list or to
 * the list of a named world. Register puts Build under the builder name that Fill writes into
 * entries without a "prefab" of their own. Build reads numbers, points and colours through helpers
 * that clamp or replace bad values, so one such value does not lose the citizen. Load has to run
 * before the manager spawns.
 */
#include "companion/citizens/CitizenTemplates.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/scene/Transform.h"

#include "companion/citizens/AINPC.h"
#include "companion/citizens/AIWorldChar.h"
#include "companion/citizens/AIWorldCompanion.h"
#include "companion/citizens/AIWorldManager.h"
#include "util/json/JsonLimits.h"

namespace vandoria::CitizenTemplates {

using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

// Limits on what the data may ask for: coordinates to either side of zero, templates in one list,
// and phrases of one citizen.
constexpr float kMaxCoordinate = 500.0f;
constexpr std::size_t kMaxTemplates = 200;
constexpr std::size_t kMaxPhrases = 32;

// A number outside the range is clamped, while a missing, non-numeric or non-finite one gives the
// fallback. For the height, 5 becomes 3 and a text becomes 0.9.
float Number(const json& d, const char* key, float fallback, float lo, float hi) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    const float f = it->get<float>();
    return std::isfinite(f) ? std::clamp(f, lo, hi) : fallback;
}

// An array of the wrong length gives the origin, but a bad element costs just its own coordinate:
// [10, "a", 900] becomes (10, 0, 500).
Vector3 Point(const json& d, const char* key) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || it->size() != 3) return Vector3::zero();
    auto c = [&](int i) {
        const json& v = (*it)[i];
        const float f = v.is_number() ? v.get<float>() : 0.0f;
        return std::isfinite(f) ? std::clamp(f, -kMaxCoordinate, kMaxCoordinate) : 0.0f;
    };
    return Vector3(c(0), c(1), c(2));
}

// Works like Point, with 1 for a bad channel: [2, -1, "x", 0.5] becomes (1, 0, 1, 0.5).
engine::Color Colour(const json& d, const char* key, engine::Color fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || it->size() != 4) return fallback;
    float v[4];
    for (int i = 0; i < 4; ++i) {
        const json& x = (*it)[i];
        const float f = x.is_number() ? x.get<float>() : 1.0f;
        v[i] = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 1.0f;
    }
    return engine::Color(v[0], v[1], v[2], v[3]);
}

engine::MeshRenderer* Shape(GameObject* go, engine::MeshPtr mesh, const engine::Color& color, const std::string& name) {
    go->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    // A new material for each shape, so colouring one citizen's part does not reach another's.
    auto m = std::make_shared<engine::Material>(name);
    m->SetColor(color);
    r->sharedMaterials = {m};
    return r;
}

GameObject* Part(const char* name, GameObject* parent, const Vector3& at, const Vector3& scale) {
    GameObject* go = GameObject::Create(name, parent);
    // The layer is copied at this moment, so the parent's layer must be set before its parts are
    // made.
    go->layer = parent->layer;
    go->transform()->localPosition = at;
    go->transform()->localScale = scale;
    return go;
}

std::vector<NPC_Phrase> Phrases(const json& d) {
    std::vector<NPC_Phrase> out;
    auto it = d.find("phrases");
    if (it == d.end() || !it->is_array()) return out;
    for (const json& p : *it) {
        // Counts accepted phrases, so malformed entries do not use up the limit.
        if (out.size() >= kMaxPhrases) break;
        if (!p.is_object() || !p.contains("phrase") || !p["phrase"].is_string()) continue;
        // Both numbers are clamped before they are cast to their enums: a "from" of 9 becomes 2.
        const int from = std::clamp(p.value("from", 0), 0, 2);
        const int time = std::clamp(p.value("time", static_cast<int>(TimeOfTheDay::NONE)), 0, 5);
        out.emplace_back(p["phrase"].get<std::string>(), static_cast<PHARSES_FROM>(from),
                         static_cast<TimeOfTheDay>(time));
    }
    return out;
}

GameObject* Build(const engine::ObjectTemplate& t) {
    const json& d = t.data;
    if (!d.is_object()) return nullptr;
    // Lives until Build returns. AINPC and AIWorldChar look each other up in Awake, so no order of
    // adding them would by itself serve both.
    engine::AwakeBatch batch;
    const float h = Number(d, "height", 0.9f, 0.3f, 3.0f);
    const engine::Color body = Colour(d, "color", engine::Color(0.9f, 0.6f, 0.3f, 1.0f));

    GameObject* root = GameObject::Create(t.name);
    root->tag = TAG;
    root->layer = LAYER;
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.25f;
    capsule->height = h + 0.3f;
    // Half the height puts the capsule's foot at the object's origin: a height of 0.9 gives a
    // capsule of 1.2 centred at 0.6.
    capsule->center = {0, (h + 0.3f) / 2, 0};
    auto* rb = root->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so physics forces do not compete with the navigation agent
    // for the position.
    rb->isKinematic = true;
    rb->useGravity = false;

    // A rounded body, a head with two eyes and two brows.
    auto* bodyRenderer = Shape(Part("body", root, {0, h / 2, 0}, {0.45f, h / 2, 0.45f}),
                               engine::PrimitiveMeshes::Capsule(), body, "citizen_body");
    const float headY = h + 0.12f;
    Shape(Part("head", root, {0, headY, 0}, {0.36f, 0.36f, 0.36f}), engine::PrimitiveMeshes::Sphere(),
          engine::Color(1.0f, 0.86f, 0.72f, 1.0f), "citizen_skin");
    std::vector<engine::Ref<engine::MeshRenderer>> brows;
    // Mirrors eye and brow about the middle, at x = -0.07 and 0.07. Their positive z puts them on
    // the side that LookAt turns to the companion.
    for (float side : {-1.0f, 1.0f}) {
        Shape(Part("eye", root, {side * 0.07f, headY + 0.03f, 0.16f}, {0.06f, 0.06f, 0.04f}),
              engine::PrimitiveMeshes::Sphere(), engine::Color(0.1f, 0.1f, 0.15f, 1.0f), "citizen_eye");
        brows.push_back(Shape(Part("eyebrow", root, {side * 0.07f, headY + 0.1f, 0.15f}, {0.08f, 0.02f, 0.02f}),
                              engine::Mesh::Box(Vector3::one()), engine::Color(0.2f, 0.15f, 0.1f, 1.0f),
                              "citizen_brow"));
    }

    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->radius = 0.25f;
    // Same radius and height as the collider, so the agent keeps the clearance the body needs.
    agent->height = h + 0.3f;
    agent->stoppingDistance = 0.2f;
    auto* source = root->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    // A looping source would go on reporting that it plays, and AINPC::Update starts no phrase
    // while it does.
    source->loop = false;
    auto* animator = root->AddComponent<engine::Animator>();
    if (auto controller = engine::AnimatorController::Load(PATH_CONTROLLER)) animator->SetController(controller);

    auto* npc = root->AddComponent<AINPC>();
    // One flag drives both components, so a citizen that wanders the world also speaks the shared
    // phrases, and a placed one has its own.
    const bool random = d.value("random", false);
    npc->randomC = random;
    npc->phrasesToSpeak = Phrases(d);
    // These values matter for placed citizens. AINPC::Start replaces a random citizen's voice with
    // that of its personality.
    if (auto v = d.find("voice"); v != d.end() && v->is_object()) {
        npc->voiceParameters.pitch = Number(*v, "pitch", 1.0f, 0.1f, 3.0f);
        npc->voiceParameters.formantShift = Number(*v, "formantShift", 1.0f, 0.25f, 4.0f);
        npc->voiceParameters.roughness = Number(*v, "roughness", 0.0f, 0.0f, 1.0f);
        npc->voiceParameters.roughnessOctave = Number(*v, "roughnessOctave", 2.0f, 0.25f, 8.0f);
    }
    auto* chr = root->AddComponent<AIWorldChar>();
    chr->isRandom = random;
    chr->startPositionInWorld = Point(d, "start");
    // The cast drops the fraction, so 45.9 degrees becomes 45.
    chr->startRotationInWorld = static_cast<int>(Number(d, "rotation", 0.0f, -360.0f, 360.0f));
    chr->fixedAnimation = d.value("fixedAnimation", std::string());
    auto* colours = root->AddComponent<AIWorldCompanion>();
    colours->meshRenderer = bodyRenderer;
    colours->eyeBrows = brows;
    return root;
}

int Mask(const json& j, const char* key) {
    int mask = 0;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return 0;
    for (const json& l : *it)
        if (l.is_number_integer() && l.get<int>() >= 0 && l.get<int>() < 32) mask |= 1 << l.get<int>();
    return mask;
}

void Fill(AIWorldManager::Templates& into, const json& list, bool random) {
    if (!list.is_array()) return;
    for (const json& entry : list) {
        // The limit counts what the list already holds. Loading appends, so a second load adds the
        // same citizens again until the list is full.
        if (into.size() >= kMaxTemplates) break;
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
        json data = entry;
        // Overwrites a "random" in the entry, so the list a citizen comes from decides its kind.
        // The change goes into a copy, and the parsed document stays intact.
        data["random"] = random;
        if (!data.contains("prefab")) data["prefab"] = BUILDER;
        into.push_back(std::make_shared<engine::ObjectTemplate>(
            engine::ObjectTemplate{entry["name"].get<std::string>(), std::move(data)}));
    }
}

}  // namespace

void Register() {
    // A builder already registered under this name is kept, so repeated calls change nothing.
    if (!engine::ObjectTemplates::Has(BUILDER)) engine::ObjectTemplates::Register(BUILDER, Build);
}

bool Load(AIWorldManager& manager, const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text || text->text.empty()) {
        engine::Debug::LogError("<npc> - Missing citizens " + path);
        return false;
    }
    // The text is checked before the parser sees it, and the failures up to the masks return with
    // the manager unchanged.
    if (auto reason = JsonLimits::CheckText(text->text)) {
        engine::Debug::LogError("<npc> - Unreadable citizens " + path + ": " + *reason);
        return false;
    }
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
    // in the same error as a wrong top level.
    const json j = json::parse(text->text, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogError("<npc> - Unreadable citizens " + path);
        return false;
    }
    manager.generationLayers = Mask(j, "generationLayers");
    manager.avoidGenerationLayers = Mask(j, "avoidGenerationLayers");
    if (auto it = j.find("random"); it != j.end()) Fill(manager.citizenTemplates, *it, true);
    if (auto placed = j.find("placed"); placed != j.end() && placed->is_object()) {
        // The manager's Awake may not have run yet, and without the table every world name would
        // be unknown.
        manager.FillDict();
        for (auto it = placed->begin(); it != placed->end(); ++it) {
            auto world = manager.dict.find(it.key());
            // An unknown name costs just its own list. The remaining worlds are still loaded and
            // the result stays true.
            if (world == manager.dict.end()) {
                engine::Debug::LogError("<npc> - Unknown world " + it.key());
                continue;
            }
            Fill(*world->second, *it, false);
        }
    }
    return true;
}

}  // namespace vandoria::CitizenTemplates
