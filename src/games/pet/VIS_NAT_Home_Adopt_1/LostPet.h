#pragma once
// The records of the lost-pet search: a question's option, and a lost pet with its look,
// its weather and its three options.
#include <array>
#include <string>

#include "engine/core/Object.h"

#include "games/pet/common/PetRealistic.h"

namespace vandoria {

enum class LostPetWeather { Sunny = 0, Rainy = 1 };

struct LostPetQuestion {
    std::string id;    // names the option's voice clip
    std::string icon;  // names its picture
    int points = 0;    // 0 marks a wrong option
    bool isSpecial = false;
};

struct LostPet {
    std::string name;  // the lifelike pet's template, drawn when the record is made
    PetRealistic::PetAnimations animation = PetRealistic::PetAnimations::None;
    PetRealistic::PetEffect effect = PetRealistic::PetEffect::None;
    LostPetWeather weather = LostPetWeather::Sunny;
    std::string specialProp;  // "trash", "thin" or empty
    std::string title;        // text key of the question's heading
    std::array<LostPetQuestion, 3> questions;
    engine::Ref<PetRealistic> petRealistic;  // the pet of the current try

    LostPet() = default;
    // `kind` "cat" or "dog" draws a breed; an empty title gives the default one.
    LostPet(const std::string& kind, PetRealistic::PetAnimations animation, PetRealistic::PetEffect effect,
            LostPetWeather weather, std::array<LostPetQuestion, 3> questions, const std::string& title,
            std::string specialProp);

    static constexpr const char* DEFAULT_TITLE = "companion_home_adopt_pet_message_found_pet";
};

}  // namespace vandoria
