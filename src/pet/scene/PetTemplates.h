#pragma once
// The pet scene's object templates as data (JSON under "Pets/Prefabs/"): the pets ("prefab":
// "PetObject": scale, model, animators, body, attachment points, eyelids, coat), the items
// ("PetItem": model, collider, body and the item's flags), the effects ("PetEffect") and the
// dropping ("PetDropping").
// Numbers are bounded and vectors checked; a template that fails makes nothing (logged).
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class PetTemplates {
public:
    // The augmented-reality pet scene, registered by name.
    static constexpr const char* PET_VIEW_AR = "PetViewAR";

    // Registers the three builders once per player.
    static void Register();
    static engine::GameObject* BuildPet(const engine::ObjectTemplate& t);
    static engine::GameObject* BuildItem(const engine::ObjectTemplate& t);
    static engine::GameObject* BuildEffect(const engine::ObjectTemplate& t);
    // A dropping ("PetDropping"): model, trigger collider, the hint balloon and `Poo`.
    static engine::GameObject* BuildDropping(const engine::ObjectTemplate& t);
};

}  // namespace vandoria
