#pragma once
#include "engine/scene/GameObject.h"

namespace vandoria {

class HintSystemManager;

// The hint system on the world companion as the world's scene builder makes it: the
// manager; on the companion's balloon "hint_balloon" (made when missing, tagged
// "HintBaloon") its picture and the tapping hand; the compass and its disc at the feet; the
// 3D arrow and the glowing ground marker at the scene's root; the checkmark picture. Built
// inside one awake batch, so the manager wakes with its pieces set.
HintSystemManager* BuildHintSystem(engine::GameObject* companion);

}  // namespace vandoria
