#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/StaticReset.h"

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

    // Which need rose, for the pet view's fizz.
    enum class Need : int { PLAY = 0, HUNGRY = 1, SLEEP = 2 };
    // What the pet scene does when a need rises or the worn items change; set by the
    // application, empty elsewhere.
    struct Sources {
        std::function<void(Need)> playFizz;
        std::function<void(const std::string& lastId)> refreshItemsActived;
    };
    struct State {
        Sources sources;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline Sources& sources = state().sources;

    // The need rises by the whole number `q`, the fizz of its bar plays, and it is held at 100.
    void AddFood(int q);
    void AddPlay(int q);
    void AddEnergy(int q);
    // The item joins the worn items when absent, and the pet in the scene is dressed again.
    void AddItemActived(const std::string& name);
    // Every occurrence of the item leaves the worn items, and the pet is undressed of it.
    void RemoveItemActived(const std::string& name);
};
VANDORIA_JSON_RECORD(ZukaPet, active, petId, hungry, play, sleep, activeItems, petType)

}  // namespace vandoria
