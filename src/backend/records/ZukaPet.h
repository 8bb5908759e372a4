#pragma once
#include <string>
#include <utility>
#include <vector>

#include "backend/records/JsonRecord.h"

namespace vandoria {

// A kind of pet ("pet_dog_1", "pet_cat_1", ...).
struct ZukaPetType {
    std::string name;
    int petTypeId = 0;

    ZukaPetType() = default;
    ZukaPetType(std::string name, int petTypeId) : name(std::move(name)), petTypeId(petTypeId) {}
};
VANDORIA_JSON_RECORD(ZukaPetType, name, petTypeId)

// One pet of a child. Its three needs lie between 0 and 100.
struct ZukaPet {
    bool active = false;
    int petId = 0;
    float hungry = 0.0f;
    float play = 0.0f;
    float sleep = 0.0f;
    std::vector<std::string> activeItems;  // names of the catalogue items in use
    ZukaPetType petType;

    ZukaPet() = default;
    ZukaPet(bool active, int petId, ZukaPetType petType, float hungry, float play, float sleep,
            std::vector<std::string> activeItems)
        : active(active),
          petId(petId),
          hungry(hungry),
          play(play),
          sleep(sleep),
          activeItems(std::move(activeItems)),
          petType(std::move(petType)) {}

    // Called by the needs timer: each need drops by 1 while above 0, never below 0.
    void ConsumeFood();
    void ConsumeEnergy();
    void ConsumePlay();
    // `play` drops by `v` while above 0, never below 0.
    void ConsumePlay(float v);
};
VANDORIA_JSON_RECORD(ZukaPet, active, petId, hungry, play, sleep, activeItems, petType)

}  // namespace vandoria
