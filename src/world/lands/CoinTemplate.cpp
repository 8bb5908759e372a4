#include "world/lands/CoinTemplate.h"

#include <memory>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"

#include "world/climate/CoinNightEmission.h"
#include "world/lands/TileCoin.h"

namespace vandoria::CoinTemplate {

engine::GameObject* Make(const std::string& name) {
    engine::GameObject* coin = engine::GameObject::Create(name);
    coin->transform()->localScale = engine::Vector3(0.5f, 0.5f, 0.5f);
    auto* body = coin->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* trigger = coin->AddComponent<engine::SphereCollider>();
    trigger->radius = TRIGGER_RADIUS / 0.5f;
    trigger->isTrigger = true;
    // A cylinder tipped 30 degrees off flat: turning about the coin's up axis, it wobbles like a
    // spun coin and shows its face to the camera above.
    engine::GameObject* disc = engine::GameObject::Create("disc", coin);
    disc->transform()->localScale = engine::Vector3(1.0f, 0.1f, 1.0f);
    disc->transform()->SetLocalEulerAngles({30, 0, 0});
    disc->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Cylinder();
    auto* renderer = disc->AddComponent<engine::MeshRenderer>();
    auto gold = std::make_shared<engine::Material>("coin_gold");
    gold->SetColor(engine::Color(1.0f, 0.78f, 0.1f, 1.0f));
    gold->SetShaderKeywords({"_EMISSION"});
    gold->SetColor("_EmissionColor", engine::Color(0.2862745f, 0.172549f, 0.0f, 1.0f));
    renderer->sharedMaterials = {gold};
    // At night a small warm light of its own and a stronger glow.
    engine::GameObject* light = engine::GameObject::Create("coinLight", coin);
    auto* lamp = light->AddComponent<engine::Light>();
    lamp->type = engine::Light::Type::Point;
    lamp->color = engine::Color(1.0f, 0.8f, 0.3f, 1.0f);
    lamp->range = 1.5f;
    light->SetActive(false);
    disc->AddComponent<CoinNightEmission>()->coinLight = light;
    auto* tile = coin->AddComponent<TileCoin>();
    tile->colliderCoin = trigger;
    return coin;
}

}  // namespace vandoria::CoinTemplate
