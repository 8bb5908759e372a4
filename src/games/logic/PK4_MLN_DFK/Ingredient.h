#pragma once
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// One request of a recipe: so many portions (in a unit, or counted) of one ingredient.
struct KitchenOption {
    enum class cards { UAC_RCAM = 0, UAC_RMS = 1 };
    std::string type;  // ingredient id
    int count = 0;
    std::string unit;  // empty for countable ingredients
    cards acID = cards::UAC_RCAM;
    engine::ObjectTemplatePtr prefab;
    engine::AudioClipPtr clip, clip_unit, clip_single;

    KitchenOption() = default;
    KitchenOption(std::string t, int n, cards card) : type(std::move(t)), count(n), acID(card) {}
    KitchenOption(std::string t, std::string u, int n, cards card)
        : type(std::move(t)), count(n), unit(std::move(u)), acID(card) {}
    static const char* CardName(cards c) { return c == cards::UAC_RMS ? "UAC_RMS" : "UAC_RCAM"; }
};

// A portion on a plate: which plate it came from and what it is.
class Ingredient : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> plate;
    KitchenOption option;
};

}  // namespace vandoria
