/*
 * Turns a template's JSON into a hanging pinata whose Pinhata component has its references filled
 * in. Rope and pinata hang from a node that swings, while the floor points and the outer confetti
 * belong to the holder and stay put. Numbers and vectors from the data pass through Number and
 * VectorAt, which answer bad input with a default. The component is left disabled and the bodies
 * kinematic, until the game enables the one and a break frees the others.
 */
#include "games/social/K6_LIA_PEM/PinhataTemplate.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include "games/social/K6_LIA_PEM/Pinhata.h"

namespace vandoria {

using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

// A value out of range is replaced, not clamped: with limits 0 to 2000, a hitForce of 3000 gives
// the default 120. A missing key, a non-number or a non-finite value does the same.
float Number(const json& d, const char* key, float fallback, float lo, float hi) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    const float v = it->get<float>();
    return std::isfinite(v) && v >= lo && v <= hi ? v : fallback;
}

// Gives entry i whole or the fallback whole, without mixing them: with limit 1, [1, 2, 0] is
// refused for its 2. A list with a single entry serves the first half, and the second gets its
// default.
Vector3 VectorAt(const json& list, size_t i, Vector3 fallback, float limit) {
    if (!list.is_array() || i >= list.size() || !list[i].is_array() || list[i].size() != 3) return fallback;
    Vector3 v;
    for (int k = 0; k < 3; ++k) {
        if (!list[i][k].is_number()) return fallback;
        v[k] = list[i][k].get<float>();
        if (!std::isfinite(v[k]) || std::fabs(v[k]) > limit) return fallback;
    }
    return v;
}

GameObject* Shape(const std::string& name, engine::Transform* parent, engine::PrimitiveMeshes::Kind kind, Vector3 at,
                  Vector3 scale, Vector3 rgb) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    go->transform()->localScale = scale;
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Make(kind);
    // Made per shape, so that the two halves can have different colours.
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(engine::Color(rgb.x, rgb.y, rgb.z, 1.0f));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// Small bright bits: sparks of gold, confetti of many colours.
engine::ParticleSystem* Particles(const std::string& name, engine::Transform* parent, bool active,
                                  engine::Color color = engine::Color(1.0f, 0.78f, 0.18f, 1.0f)) {
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.startSize = 0.06f;
    ps->main.startSpeed = 1.5f;
    ps->main.startLifetime = 1.0f;
    ps->main.startColor = color;
    // The confetti objects start inactive and wait for BrokePinnata to activate them; the sparks
    // stay active and are switched by their emission instead.
    go->SetActive(active);
    return ps;
}

}  // namespace

void PinhataTemplate::Register() {
    // A name that is already registered is left as it is, so Register can be called again.
    if (!engine::ObjectTemplates::Has(BUILDER))
        engine::ObjectTemplates::Register(BUILDER,
                                          [](const engine::ObjectTemplate& t) { return Build(t.name, t.data); });
}

GameObject* PinhataTemplate::Build(const std::string& name, const json& data) {
    // Data that is not an object counts as empty, because value() would throw on it; the settings
    // then take their defaults.
    const json d = data.is_object() ? data : json::object();
    const json colors = d.value("colors", json());
    const json floor = d.value("floor", json());
    GameObject* holder = GameObject::Create(name);
    GameObject* axis = GameObject::Create("Rope Axis", holder);
    // The pivot of the swing: Force Holder shares this origin, so when Pinhata turns it, rope and
    // pinata move about a point 3 units up.
    axis->transform()->localPosition = Vector3(0, 3.0f, 0);
    GameObject* force = GameObject::Create("Force Holder", axis);

    GameObject* rope = Shape("Rope", force->transform(), engine::PrimitiveMeshes::Kind::Cylinder, Vector3(0, -0.45f, 0),
                             Vector3(0.04f, 0.45f, 0.04f), Vector3(0.55f, 0.4f, 0.3f));
    auto* ropeBody = rope->AddComponent<engine::Rigidbody>();
    ropeBody->isKinematic = true;

    GameObject* pinata = GameObject::Create("pinhata", force);
    pinata->transform()->localPosition = Vector3(0, -1.25f, 0);
    // Pinhata::Start shifts 1 by this number, hence the range 0 to 31. A fraction is cut off, so
    // 7.9 gives 7.
    pinata->layer = static_cast<int>(Number(d, "layer", DEFAULT_LAYER, 0, 31));
    // This collider is on the object that carries the layer, so the tap ray can find it.
    pinata->AddComponent<engine::BoxCollider>()->size = Vector3(0.8f, 0.8f, 0.8f);
    auto* game = pinata->AddComponent<Pinhata>();
    // Disabled before its fields are filled, so that it does not start running on a half-built
    // pinata.
    game->SetEnabled(false);
    game->hitForce = Number(d, "hitForce", game->hitForce, 0, 2000);
    game->fixRotationSpeed = Number(d, "fixRotationSpeed", game->fixRotationSpeed, 0, 100);
    game->forceHolder = force->transform();
    game->pinnataRope = ropeBody;
    // Without a string path shorter than 256 characters no animator is added; animtr stays empty,
    // which Pinhata tests for.
    if (auto a = d.find("animator"); a != d.end() && a->is_string() && a->get<std::string>().size() < 256) {
        auto* animator = pinata->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Load(a->get<std::string>()));
        game->animtr = animator;
    }
    for (size_t i = 0; i < 2; ++i) {
        const Vector3 rgb = VectorAt(colors, i, i == 0 ? Vector3(1, 0.39f, 0.76f) : Vector3(0.2f, 0.8f, 0.96f), 1);
        GameObject* half = Shape("intra_pinata_part_" + std::to_string(i + 1), pinata->transform(),
                                 engine::PrimitiveMeshes::Kind::Sphere, Vector3(0, i == 0 ? 0.16f : -0.16f, 0),
                                 Vector3(0.75f, 0.38f, 0.75f), rgb);
        half->AddComponent<engine::SphereCollider>();
        auto* body = half->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        auto* obstacle = half->AddComponent<engine::NavMeshObstacle>();
        // Off while the half hangs in the air; BrokePinnata turns it on when the half comes down.
        obstacle->SetEnabled(false);
        // One index ties together a half, its obstacle, its confetti and its floor point.
        game->pinnataParts[i] = body;
        game->pinnataPartsNavMeshObstacles[i] = obstacle;
        GameObject* inside =
            Particles("Confetti Inside " + std::to_string(i + 1), pinata->transform(), false,
                      i == 0 ? engine::Color(1.0f, 0.39f, 0.76f, 1.0f) : engine::Color(0.2f, 0.8f, 0.96f, 1.0f))
                ->gameObject();
        game->conffetisInsidePinnata[i] = inside;
        GameObject* point = GameObject::Create("Floor Point " + std::to_string(i + 1), holder);
        point->transform()->localPosition =
            VectorAt(floor, i, i == 0 ? Vector3(-0.8f, 0.2f, 0.4f) : Vector3(0.8f, 0.2f, -0.4f), 50);
        game->partsFloorPosition[i] = point->transform();
    }
    game->hitParticles = Particles("Sparks", pinata->transform(), true);
    game->hitParticles->emission.rateOverTime = 80.0f;
    game->hitParticles->emission.enabled = false;  // on only for a moment at each hit
    game->conffetis =
        Particles("Confetti", holder->transform(), false, engine::Color(0.09f, 0.8f, 0.56f, 1.0f))->gameObject();
    // The order matters: Pinhata plays the hit on the first source it finds and the filling clips
    // on the second.
    for (const char* n : {"Hit Sound", "Filling Sound"}) {
        auto* source = GameObject::Create(n, pinata)->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    // The Pinhata component is not on this root but lower down, at "Rope Axis/Force
    // Holder/pinhata".
    return holder;
}

}  // namespace vandoria
