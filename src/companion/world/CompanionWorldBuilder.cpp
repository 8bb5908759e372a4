#include "companion/world/CompanionWorldBuilder.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Player.h"
#include "engine/scene/Transform.h"

#include "companion/world/AvatarBodyParts.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldAnimation.h"
#include "companion/world/CompanionWorldAudio.h"
#include "companion/world/CompanionWorldCore.h"

namespace vandoria {

CompanionWorldCore* BuildWorldCompanion(engine::Transform* parent) {
    engine::AwakeBatch batch;
    engine::GameObject* root = engine::GameObject::Create("Companion", parent);
    root->tag = CompanionWorldCore::TAG;
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.2f;
    capsule->center = {0, 0.6f, 0};
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;

    engine::GameObject* container = engine::GameObject::Create(CompanionWorldCore::BODY_NAME, root);
    engine::GameObject* legs = engine::GameObject::Create("legs", container);
    engine::GameObject* arms = engine::GameObject::Create("arms", container);
    engine::GameObject* finger = engine::GameObject::Create("right_hand_finger", arms);
    engine::GameObject* parachute = engine::GameObject::Create("parachute", root);
    parachute->transform()->localPosition = {0, 1.6f, 0};

    auto* parts = root->AddComponent<AvatarBodyParts>();
    parts->legs = legs->transform();
    parts->arms = arms->transform();
    parts->rightHandFinger = finger->transform();
    root->AddComponent<CompanionWorldAnimation>();
    root->AddComponent<CompanionWorldAudio>();
    root->AddComponent<CompanionWorldAgent>();
    auto* core = root->AddComponent<CompanionWorldCore>();
    core->parachuteModel = parachute->transform();
    return core;
}

}  // namespace vandoria
