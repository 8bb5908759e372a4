#pragma once
// The five ecosystems of the ecosystems game and the animals that live in them.
#include <string>

#include "engine/math/Math.h"

namespace vandoria {

enum class Ecosystem { SAVANNA = 0, POLAR = 1, JUNGLE = 2, MARINE = 3, DESERT = 4 };

// The value's name ("SAVANNA" ...).
std::string EcosystemName(Ecosystem e);

struct Animal {
    std::string modelId;  // object template and concept slug
    std::string iconId;   // picture name
    std::string i18nId;   // name key and clip
    std::string acchievementId;
    Ecosystem ecosystem = Ecosystem::SAVANNA;

    Animal() = default;
    Animal(std::string model, std::string icon, std::string i18n, std::string card, Ecosystem eco)
        : modelId(std::move(model)),
          iconId(std::move(icon)),
          i18nId(std::move(i18n)),
          acchievementId(std::move(card)),
          ecosystem(eco) {}
};

// How an animal stands in its ecosystem (relative to the ecosystem at the origin).
struct EcosystemAnimal : Animal {
    engine::Vector3 scale = engine::Vector3::one();
    engine::Vector3 position;
    engine::Vector3 rotation;  // Euler degrees
    bool played = false;

    EcosystemAnimal() = default;
    EcosystemAnimal(std::string model, std::string icon, std::string i18n, std::string card, Ecosystem eco,
                    engine::Vector3 s, engine::Vector3 p, engine::Vector3 r)
        : Animal(std::move(model), std::move(icon), std::move(i18n), std::move(card), eco),
          scale(s),
          position(p),
          rotation(r) {}
};

}  // namespace vandoria
