/*
 * Assembles a guest from primitive shapes, with body lengths scaled by the chosen height. The root
 * carries position, collider, animator and movement, while the visible body hangs below
 * "companion_container"; this lets the game walk the root while PartyGuestMotion bends the
 * container. HandsOf and PartyGuestMotion find nodes by their path in this tree, so renaming a
 * node means changing those paths as well.
 */
#include "games/social/K6_LIA_PEM/PartyGuest.h"

#include <cstring>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include "companion/eyes/EyeLook.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "games/social/K6_LIA_PEM/PartyGuestMotion.h"
#include "util/behaviours/RotateTowards.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// A kind other than sphere, capsule or cylinder becomes a cube, a misspelt one included; kind must
// not be null, since strcmp reads it. A new material is made per call, so recolouring one shape
// leaves the others alone.
GameObject* PartyGuest::Shape(const std::string& name, engine::Transform* parent, const char* kind, Color color,
                              Vector3 at, Vector3 scale) {
    using K = engine::PrimitiveMeshes::Kind;
    const K k = std::strcmp(kind, "sphere") == 0     ? K::Sphere
                : std::strcmp(kind, "capsule") == 0  ? K::Capsule
                : std::strcmp(kind, "cylinder") == 0 ? K::Cylinder
                                                     : K::Cube;
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    go->transform()->localScale = scale;
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Make(k);
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// Places the root in world space, unlike Shape, whose position is local to its parent. The root
// lies at the guest's feet: the collider's centre is half the height up, so a guest 1.2 tall has a
// box from 0 to 1.2.
GameObject* PartyGuest::Make(const std::string& name, engine::Transform* parent, Vector3 at, float yaw,
                             const Look& look) {
    const float h = look.height;
    GameObject* root = GameObject::Create(name, parent);
    root->transform()->SetPosition(at);
    root->transform()->SetEulerAngles(Vector3(0, yaw, 0));
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->size = Vector3(0.45f * h, h, 0.45f * h);
    box->center = Vector3(0, h * 0.5f, 0);

    GameObject* container = GameObject::Create("companion_container", root);
    GameObject* controller = GameObject::Create("body_controller", container);
    GameObject* body = GameObject::Create("body", controller);
    Shape("Dress", body->transform(), "capsule", look.body, Vector3(0, 0.33f * h, 0),
          Vector3(0.36f * h, 0.33f * h, 0.3f * h));
    Shape("Head", body->transform(), "sphere", look.skin, Vector3(0, 0.8f * h, 0), Vector3(0.34f * h, 0.34f * h, 0.34f * h));
    Shape("Hair", body->transform(), "sphere", look.hair, Vector3(0, 0.87f * h, -0.03f * h),
          Vector3(0.36f * h, 0.24f * h, 0.34f * h));
    GameObject* eyes = GameObject::Create("eyes", body);
    for (int side = 0; side < 2; ++side) {
        GameObject* eye = GameObject::Create(side == 0 ? "eye_left" : "eye_right", eyes);
        // The left side is negative x and the front is +z: the eyes sit 0.15 h forward, and the
        // pupil 0.016 h ahead of the white.
        eye->transform()->localPosition = Vector3((side == 0 ? -0.065f : 0.065f) * h, 0.82f * h, 0.15f * h);
        Shape("White", eye->transform(), "sphere", Color::white(), Vector3::zero(), Vector3(0.07f, 0.07f, 0.04f) * h);
        Shape("Pupil", eye->transform(), "sphere", Color(0.12f, 0.1f, 0.15f, 1), Vector3(0, 0, 0.016f * h),
              Vector3(0.035f, 0.035f, 0.02f) * h);
        auto* look3 = eye->AddComponent<EyeLook>();
        look3->vec = Vector3(0, 0, 1);
        look3->angle = 30.0f;
    }
    for (int side = 0; side < 2; ++side) {
        GameObject* hand = GameObject::Create(side == 0 ? "hand_left" : "hand_right", body);
        // The hand node is an unscaled anchor with the ball as its child, so whatever is attached
        // to the anchor is not shrunk with the ball. PartyGuestMotion takes this position as the
        // hand's rest.
        hand->transform()->localPosition = Vector3((side == 0 ? -0.24f : 0.24f) * h, 0.42f * h, 0.08f * h);
        Shape("Hand", hand->transform(), "sphere", look.skin, Vector3::zero(), Vector3(0.09f, 0.09f, 0.09f) * h);
    }
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(CONTROLLER));
    // Guests are left out of the party's walking mesh: they walk on it, they do not cut it.
    root->AddComponent<engine::NavMeshModifier>()->ignoreFromBuild = true;
    // Motions are measured in this height; left at its default of 1, a guest half as tall would
    // hop twice as far for its size.
    root->AddComponent<PartyGuestMotion>()->height = h;
    auto* turn = root->AddComponent<RotateTowards>();
    turn->lockXEuler = true;
    turn->SetEnabled(false);
    if (look.walks) {
        auto* rb = root->AddComponent<engine::Rigidbody>();
        rb->constraints = engine::RigidbodyConstraints::FreezeRotation;
        // A kinematic body is not pushed by forces or collisions, so the guest is moved by code
        // alone.
        rb->isKinematic = true;
        // Before the movement, which finds it: they walk round the furniture on the mesh.
        auto* agent = root->AddComponent<engine::NavMeshAgent>();
        agent->radius = 0.2f * h;
        agent->height = h;
        // Equal to the movement's speed below; change the two together.
        agent->speed = 1.4f;
        agent->angularSpeed = 360.0f;
        auto* movement = root->AddComponent<CharacterMovementSimple>();
        movement->listenClicks = false;
        movement->rb = rb;
        movement->speed = 1.4f;
        // Off until a walk is wanted; PartyGuestMotion tests enabled() too, so there is no walking
        // bob before that.
        movement->SetEnabled(false);
        root->AddComponent<engine::NavMeshObstacle>();
    }
    return root;
}

// A null guest gives a default CompanionHands. The paths mirror the tree built in Make.
CompanionHands PartyGuest::HandsOf(GameObject* guest) {
    CompanionHands hands;
    if (!guest) return hands;
    hands.leftHand = guest->transform()->Find("companion_container/body_controller/body/hand_left");
    hands.rightHand = guest->transform()->Find("companion_container/body_controller/body/hand_right");
    return hands;
}

}  // namespace vandoria
