/*
 * Assembles the world companion in code: one root object carrying the collider, the kinematic body
 * and the world components, with the drawn model, limbs, parachute and hint balloon as children.
 * The whole build runs inside one awake batch, so components can be added and their fields filled
 * before their Awake runs. CompanionWorldCore is added last and returned; its Awake then collects
 * the siblings created here. The splash and ground marker effects are separate objects at the
 * scene root.
 */
#include "companion/world/CompanionWorldBuilder.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Player.h"
#include "engine/scene/Transform.h"

#include "companion/CompanionTemplate.h"
#include "companion/avatar/AvatarProfile.h"
#include "companion/world/AvatarBodyParts.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldAnimation.h"
#include "companion/world/CompanionWorldAudio.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldEvents.h"
#include "companion/world/CompanionWorldInput.h"
#include "companion/world/CompanionWorldStatuses.h"
#include "companion/world/CompanionWorldTweens.h"
#include "companion/world/GroundMovementIndicator.h"

namespace vandoria {

namespace {

// A stopped one-shot effect at the scene root.
engine::ParticleSystem* Effect(const char* name, engine::Transform* parent) {
    auto* ps = engine::GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 0.6f;
    ps->main.startSize = 0.15f;
    // With no steady rate the burst is the only source: 12 particles at time zero of each play,
    // gone after their 0.6 seconds.
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0.0f, 12}};
    return ps;
}

}  // namespace

CompanionWorldCore* BuildWorldCompanion(engine::Transform* parent, int touchableLayers) {
    // Must outlive every assignment below. The core's Awake hides the parachute through
    // parachuteModel, which is set only after the core is added; without the batch it would find
    // null there and leave the parachute showing.
    engine::AwakeBatch batch;
    engine::GameObject* root = engine::GameObject::Create("Companion", parent);
    root->tag = CompanionWorldCore::TAG;
    root->layer = COMPANION_LAYER;
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.2f;
    // Half the height, so the capsule runs from 0 to 1.2 and the root's origin lies at the feet.
    capsule->center = {0, 0.6f, 0};
    auto* body = root->AddComponent<engine::Rigidbody>();
    // The agent, the tweens and direct placement move the companion, so forces and gravity must
    // not.
    body->isKinematic = true;
    body->useGravity = false;

    // The core's Awake looks for this name among the root's direct children, and Show and Hide
    // switch the object it finds.
    engine::GameObject* container = engine::GameObject::Create(CompanionWorldCore::BODY_NAME, root);
    auto model = CompanionTemplate::Load(COMPANION_TEMPLATE);
    // If the template fails to load, the companion is still built, only without a drawn model, and
    // BindModel is skipped below.
    engine::GameObject* drawn = model ? model->Instantiate(container) : nullptr;
    engine::GameObject* legs = engine::GameObject::Create("legs", container);
    engine::GameObject* arms = engine::GameObject::Create("arms", container);
    // The fingers hang under the arms, so they swing along when "row" turns that transform. The
    // two positions mirror each other in x.
    engine::GameObject* finger = engine::GameObject::Create("right_hand_finger", arms);
    engine::GameObject* leftFinger = engine::GameObject::Create("left_hand_finger", arms);
    finger->transform()->localPosition = {0.35f, 0.7f, 0.25f};
    leftFinger->transform()->localPosition = {-0.35f, 0.7f, 0.25f};
    // A child of the root, not of the container, so hiding the body does not hide an open
    // parachute.
    engine::GameObject* parachute = engine::GameObject::Create("parachute", root);
    parachute->transform()->localPosition = {0, 1.6f, 0};

    auto* parts = root->AddComponent<AvatarBodyParts>();
    parts->legs = legs->transform();
    parts->arms = arms->transform();
    parts->rightHandFinger = finger->transform();
    parts->leftHandFinger = leftFinger->transform();
    // The child's look: the model's slots and colours, the saved accessories.
    if (model) parts->BindModel(drawn, model->slots, model->bodyMaterial);
    root->AddComponent<AvatarProfile>();
    root->AddComponent<CompanionWorldAnimation>();
    root->AddComponent<CompanionWorldAudio>();
    root->AddComponent<CompanionWorldAgent>();
    root->AddComponent<CompanionWorldStatuses>();
    root->AddComponent<CompanionWorldTweens>();
    root->AddComponent<CompanionWorldEvents>()->waterSplash = Effect("water_splash", nullptr);
    auto* input = root->AddComponent<CompanionWorldInput>();
    // The default mask has every bit set except that of layer 2, so a tap passes through the
    // companion to what lies behind it.
    input->touchableMasks = touchableLayers;
    engine::ParticleSystem* marker = Effect("ground_marker", nullptr);
    marker->gameObject()->AddComponent<GroundMovementIndicator>();
    input->groundIconIndicator = marker;

    // The hint balloon floats over the companion; a tap on it starts the hint tour.
    engine::GameObject* balloon = engine::GameObject::Create("hint_balloon", root);
    balloon->tag = "HintBaloon";
    balloon->transform()->localPosition = {0, 2.2f, 0};
    balloon->AddComponent<engine::SphereCollider>()->radius = 0.35f;
    // Starts hidden, and being inactive its collider cannot take taps until the balloon is shown.
    balloon->SetActive(false);
    auto* core = root->AddComponent<CompanionWorldCore>();
    core->parachuteModel = parachute->transform();
    return core;
}

}  // namespace vandoria
