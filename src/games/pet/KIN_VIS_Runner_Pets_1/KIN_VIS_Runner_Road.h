#pragma once
// One piece of the pet runner's road: roadside decoration variants, one obstacle at most,
// one coin shown or hidden, and a power-up now and then.
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class Challenge_KIN_VIS_Runner_Pets_1;

class KIN_VIS_Runner_Road : public engine::Behaviour {
public:
    engine::Ref<Challenge_KIN_VIS_Runner_Pets_1> mainScript;
    engine::Ref<engine::Transform> enviroments;  // the decoration variants
    engine::Ref<engine::Transform> obstacles;    // holds the piece's obstacle
    engine::Ref<engine::GameObject> instance;
    engine::Ref<engine::GameObject> coinContainer;
    engine::Ref<engine::GameObject> currentCoin;

    void Awake() override;
    void CreateRoad();
    void CreateCoins(const engine::ObjectTemplatePtr& coin);
    void ShowCoins(float xPos);
    void HideCoins();
    void AddObstacles(float xPos);
    void RemoveObstacles();
    void ShowPowerUp(const engine::ObjectTemplatePtr& pw);
    void HideRoad();
    void Clear();
    bool CoinShown() const { return currentCoin && currentCoin->activeSelf(); }
    // The obstacle standing on the piece, or none.
    engine::GameObject* Obstacle() const;
};

}  // namespace vandoria
