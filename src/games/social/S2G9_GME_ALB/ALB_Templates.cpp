/*
 * Turns the parts data of two object templates into finished game objects: a bird, and a cloud
 * with a face. Register hands the two builders to the template registry, and the game's Start
 * reaches them through ObjectTemplates::Instantiate. Each builder lets PartsTemplate make the
 * visible parts first, then adds the components the game looks up and wires their references.
 */
#include "games/social/S2G9_GME_ALB/ALB_Templates.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

#include "games/social/S2G9_GME_ALB/ALB_BirdWings.h"
#include "games/social/S2G9_GME_ALB/ALB_Face.h"
#include "games/social/S2G9_GME_ALB/ALB_bird.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

namespace {

// The last key equals the first, so repeated meetings do not make the cloud grow: 1 up to 1.35 at
// 0.2 s, down to 0.9 at 0.45 s, back to 1 at 0.8 s.
constexpr const char* POP_CLIP = R"({"name": "pop", "length": 0.8, "wrapMode": "Once", "curves": [
    {"path": "", "property": "localScale",
     "keys": [[0, 1, 1, 1], [0.2, 1.35, 1.35, 1.35], [0.45, 0.9, 0.9, 0.9], [0.8, 1, 1, 1]]}]})";

engine::GameObject* Bird(const engine::ObjectTemplate& t) {
    engine::GameObject* go = PartsTemplate::Build(t.name, t.data);
    if (!go) return nullptr;
    auto* body = go->AddComponent<engine::Rigidbody>();
    // ALB_bird sets the position itself, by tween or SetPosition, so forces and gravity must not
    // move the body as well.
    body->isKinematic = true;
    body->useGravity = false;
    // Its flight states, built-in in both modes (bundles carry no controllers).
    auto* anim = go->AddComponent<engine::Animator>();
    anim->SetController(engine::AnimatorController::Load(ALB_BirdWings::CONTROLLER));
    go->AddComponent<ALB_BirdWings>()->anim = anim;
    // Comes after the animator because the Awake of ALB_bird searches for it.
    go->AddComponent<ALB_bird>();
    return go;
}

// One run emits about 24 particles (40 a second for 0.6 s), each flying roughly 4.8 units (6 a
// second for 0.8 s).
engine::ParticleSystem* Burst(engine::GameObject* parent, const char* name, engine::Color colour) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->main.playOnAwake = false;
    p->main.loop = false;
    p->main.duration = 0.6f;
    p->main.startLifetime = 0.8f;
    p->main.startSpeed = 6.0f;
    p->main.startSize = 0.6f;
    p->main.startColor = colour;
    p->emission.rateOverTime = 40.0f;
    return p;
}

engine::GameObject* Face(const engine::ObjectTemplate& t) {
    engine::GameObject* go = PartsTemplate::Build(t.name, t.data);
    if (!go) return nullptr;
    auto* face = go->AddComponent<ALB_Face>();
    for (auto* r : go->GetComponentsInChildren<engine::Renderer>(true)) {
        const std::string& n = r->gameObject()->name;
        // A prefix test: "cloud_2" is tinted, "my_cloud_2" is not. The picture needs the exact
        // name "face", so "face_cloud" is never taken for it.
        if (n.rfind("cloud_", 0) == 0 || n == "face_cloud") face->meshColor.emplace_back(r);
        if (n == "face") face->meshFace = r;
    }
    for (auto* text : go->GetComponentsInChildren<engine::TextMesh>(true)) face->textMesh.emplace_back(text);
    // Met by a bird, the cloud swells and settles back.
    auto* pop = go->AddComponent<engine::Animation>();
    pop->playAutomatically = false;
    if (auto clip = engine::AnimationClip::FromJson(POP_CLIP)) pop->AddClip(clip, "pop");
    face->anima = pop;
    face->goodParticle = Burst(go, "good_burst", engine::Color(1.0f, 0.85f, 0.2f, 1.0f));
    face->badParticle = Burst(go, "bad_burst", engine::Color(0.45f, 0.45f, 0.55f, 1.0f));
    return go;
}

}  // namespace

void ALB_Templates::Register() {
    PartsTemplate::Register();
    // The Has tests keep a second scene build from registering the same name twice.
    if (!engine::ObjectTemplates::Has(BIRD)) engine::ObjectTemplates::Register(BIRD, Bird);
    if (!engine::ObjectTemplates::Has(FACE)) engine::ObjectTemplates::Register(FACE, Face);
}

}  // namespace vandoria
