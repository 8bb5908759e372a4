#pragma once
// The AR placement where no tracking places the pet: the first tap puts the pet before the
// camera, above the floor it then falls onto.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class UIHandMove;

class PetSpawnerARFake : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> cam;
    engine::Ref<UIHandMove> handHint;
    engine::Ref<engine::GameObject> ARFloor;
    bool petCreated = false;

    void Start() override { petCreated = false; }
    void Update() override;
    void PlacePetInWorld(engine::Vector3 pos, engine::Quaternion rot);
};

}  // namespace vandoria
