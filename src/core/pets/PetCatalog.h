#pragma once
// The pet item catalogue, a built-in resource: the items each kind of pet may use, with the
// need each one feeds and by how much.
#include <string>
#include <vector>

#include "backend/records/JsonRecord.h"

namespace vandoria {

// TOY feeds play, FOOD hunger, ENERGY sleep; OTHER (costumes, coats, houses, beds) none.
enum class ClassPetItem : int { TOY = 0, FOOD = 1, ENERGY = 2, OTHER = 3 };

// One item; `id` is its name in the back end's item catalogue ("pet_dog_house").
struct PetItem {
    std::string id;
    ClassPetItem classPetItem = ClassPetItem::TOY;
    float effect = 0.0f;  // what using it adds to its need
};
VANDORIA_JSON_RECORD(PetItem, id, classPetItem, effect)

struct PetCatalog {
    std::vector<PetItem> itemsDog;
    std::vector<PetItem> itemsCat;
    std::vector<PetItem> itemsAll;
};
VANDORIA_JSON_RECORD(PetCatalog, itemsDog, itemsCat, itemsAll)

}  // namespace vandoria
