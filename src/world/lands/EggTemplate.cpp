/*
 * Builds an egg as a root holding body, trigger and TileEgg, with the visible shell as a child;
 * the caller places it and sets its land.
 */
#include "world/lands/EggTemplate.h"

#include <memory>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"

#include "world/lands/TileEgg.h"

namespace vandoria::EggTemplate {

engine::GameObject* Make(const std::string& name) {
    engine::GameObject* egg = engine::GameObject::Create(name);
    auto* body = egg->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so physics does not make the egg fall from where it is put.
    body->isKinematic = true;
    body->useGravity = false;
    auto* trigger = egg->AddComponent<engine::SphereCollider>();
    trigger->radius = TRIGGER_RADIUS;
    trigger->isTrigger = true;
    engine::GameObject* shell = engine::GameObject::Create("shell", egg);
    // Scaled on the child alone, so the root's trigger radius stays at 0.3.
    shell->transform()->localScale = engine::Vector3(0.3f, 0.42f, 0.3f);
    shell->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Sphere();
    auto* renderer = shell->AddComponent<engine::MeshRenderer>();
    // A new material per egg, so recolouring one leaves the others alone.
    auto pastel = std::make_shared<engine::Material>("egg_default");
    pastel->SetColor(engine::Color(0.62f, 0.85f, 1.0f, 1.0f));
    renderer->sharedMaterials = {pastel};
    auto* tile = egg->AddComponent<TileEgg>();
    tile->colliderEgg = trigger;
    return egg;
}

}  // namespace vandoria::EggTemplate
