#pragma once
// One way of putting one piece of waste on one sea animal: the joint of the animal's model
// that carries it and its pose relative to that joint.
#include <string>

#include "engine/math/Math.h"

namespace vandoria {

// The ids of the animated characters the ocean game litters.
enum class CharacterId { crab = 0, fish = 1, octopus = 2, shark = 3, turtle = 4 };

// The animal pieces, each an object template of its own.
enum class WasteId { BICYCLE_RING = 0, DIAPER = 1, PLASTIC_BAG = 2, PLASTIC_FISH_NET = 3, SANDAL = 4 };

struct WasteOnAnimal {
    CharacterId animalId = CharacterId::crab;
    WasteId wasteId = WasteId::BICYCLE_RING;
    std::string bodyPartName;  // the joint's path under the animal
    engine::Vector3 localPosition;
    engine::Vector3 localScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 localRotation;  // Euler angles in degrees

    WasteOnAnimal(CharacterId animal, WasteId waste, std::string part, engine::Vector3 position, engine::Vector3 scale,
                  engine::Vector3 rotation)
        : animalId(animal),
          wasteId(waste),
          bodyPartName(std::move(part)),
          localPosition(position),
          localScale(scale),
          localRotation(rotation) {}

    // "AssetBundle/Residues/Prefabs/" and the template of the value; a value past the table
    // gives the bare folder.
    static std::string getWastePath(WasteId wasteId);
};

}  // namespace vandoria
