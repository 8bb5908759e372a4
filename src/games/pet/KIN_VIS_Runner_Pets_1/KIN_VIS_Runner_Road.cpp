/*
 * Dresses one reusable piece of road. Awake finds the piece's holders, CreateCoins adds its single
 * coin, and CreateRoad resets the piece and draws new decoration. ShowCoins, AddObstacles and
 * ShowPowerUp then fill it, and HideRoad or Clear empties it. The coin is made once and switched
 * on and off, while obstacles are created and destroyed.
 */
#include "games/pet/KIN_VIS_Runner_Pets_1/KIN_VIS_Runner_Road.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"

#include "games/pet/KIN_VIS_Runner_Pets_1/Challenge_KIN_VIS_Runner_Pets_1.h"
#include "games/pet/KIN_VIS_Runner_Pets_1/KIN_VIS_Runner_Coin.h"

namespace vandoria {

ENGINE_COPYABLE(KIN_VIS_Runner_Road);

using engine::GameObject;
using engine::Vector3;

void KIN_VIS_Runner_Road::Awake() {
    instance = gameObject();
    for (engine::Transform* c : transform()->children()) {
        if (c->gameObject()->name == "enviroments") enviroments = c;
        if (c->gameObject()->name == "obstacles") obstacles = c;
    }
    if (!obstacles) obstacles = GameObject::Create("obstacles", gameObject())->transform();
}

GameObject* KIN_VIS_Runner_Road::Obstacle() const {
    if (!obstacles) return nullptr;
    const auto& children = obstacles->children();
    return children.empty() ? nullptr : children.front()->gameObject();
}

void KIN_VIS_Runner_Road::RemoveObstacles() {
    if (!obstacles) return;
    // Iterates over a copy because SetParent changes the list of children. Detaching first means
    // Obstacle() stops finding the object at once, whenever its destruction takes effect.
    for (engine::Transform* c : std::vector<engine::Transform*>(obstacles->children())) {
        c->SetParent(nullptr);
        engine::Destroy(c->gameObject());
    }
}

void KIN_VIS_Runner_Road::CreateRoad() {
    RemoveObstacles();
    if (enviroments) {
        const auto& variants = enviroments->children();
        for (engine::Transform* v : variants) v->gameObject()->SetActive(false);
        // The upper bound is exclusive, as the index draw below needs, so 49 of the 100 values (51
        // to 99) show a variant. The mirroring draw has the same odds.
        if (!variants.empty() && engine::Random::Range(0, 100) >= 51) {
            engine::Transform* v = variants[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(variants.size())))];
            v->gameObject()->SetActive(true);
            if (engine::Random::Range(0, 100) >= 51) v->localScale = Vector3(-1.0f, 1.0f, 1.0f);
        }
    }
    HideCoins();
}

void KIN_VIS_Runner_Road::CreateCoins(const engine::ObjectTemplatePtr& coin) {
    GameObject* container = GameObject::Create("coins", gameObject());
    // ShowPowerUp also uses this container's position, even when no coin was made.
    container->transform()->localPosition = Vector3(0.0f, 0.5f, 0.0f);
    coinContainer = container;
    if (!coin) return;
    if (GameObject* go = engine::ObjectTemplates::Instantiate(*coin, container->transform())) {
        go->transform()->localPosition = Vector3::zero();
        go->tag = "HIT";
        go->AddComponent<KIN_VIS_Runner_Coin>()->mainScript = mainScript;
        currentCoin = go;
        go->SetActive(false);
    }
}

void KIN_VIS_Runner_Road::ShowCoins(float xPos) {
    if (!currentCoin) return;
    currentCoin->transform()->localPosition = Vector3(xPos, 0.0f, 0.0f);
    currentCoin->SetActive(true);
}

void KIN_VIS_Runner_Road::HideCoins() {
    if (currentCoin) currentCoin->SetActive(false);
}

void KIN_VIS_Runner_Road::AddObstacles(float xPos) {
    RemoveObstacles();
    if (!mainScript || !obstacles) return;
    const ObstacleRunner* picked = mainScript->PickObstacle();
    if (!picked || !picked->go) return;
    GameObject* go = engine::ObjectTemplates::Instantiate(*picked->go, obstacles.get());
    if (!go) return;
    go->tag = "OBSTACLE";
    // A fence goes in the middle, unturned, and takes the coin off the piece. ShowCoins therefore
    // has to run before AddObstacles, or the coin would reappear at the fence.
    if (picked->go->name.find("fence") != std::string::npos) {
        go->transform()->localPosition = Vector3::zero();
        go->transform()->localRotation = engine::Quaternion::identity();
        HideCoins();
    } else {
        go->transform()->localPosition = Vector3(xPos, 0.0f, 0.0f);
        go->transform()->localRotation =
            engine::Quaternion::Euler(0.0f, static_cast<float>(engine::Random::Range(-90, 90)), 0.0f);
    }
}

void KIN_VIS_Runner_Road::ShowPowerUp(const engine::ObjectTemplatePtr& pw) {
    if (pw && coinContainer)
        if (GameObject* go = engine::ObjectTemplates::Instantiate(*pw)) {
            // Placed without a parent, so hiding the piece leaves it in the world; it is destroyed
            // after the delay even if nobody takes it.
            go->transform()->SetPosition(coinContainer->transform()->position());
            go->tag = "DynamicObject";
            engine::Destroy(go, Challenge_KIN_VIS_Runner_Pets_1::POWER_SECONDS);
        }
    RemoveObstacles();
    HideCoins();
}

void KIN_VIS_Runner_Road::HideRoad() {
    // A coin still switched on was not collected, since the player switches off each coin it
    // takes.
    if (CoinShown() && mainScript) mainScript->RestoreCoinCombo();
    gameObject()->SetActive(false);
}

void KIN_VIS_Runner_Road::Clear() {
    RemoveObstacles();
    HideCoins();
}

}  // namespace vandoria
