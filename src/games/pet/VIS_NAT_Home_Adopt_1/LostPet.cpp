/*
 * Fills one lost-pet record from its arguments and draws a random breed from a cat or a dog list,
 * so records made with the same arguments can still look different.
 */
#include "games/pet/VIS_NAT_Home_Adopt_1/LostPet.h"

#include <vector>

#include "engine/math/Random.h"

namespace vandoria {

LostPet::LostPet(const std::string& kind, PetRealistic::PetAnimations animation, PetRealistic::PetEffect effect,
                 LostPetWeather weather, std::array<LostPetQuestion, 3> questions, const std::string& title,
                 std::string specialProp)
    : animation(animation),
      effect(effect),
      weather(weather),
      specialProp(std::move(specialProp)),
      title(title.empty() ? DEFAULT_TITLE : title),
      questions(std::move(questions)) {
    static const std::vector<std::string> cats = {"cat_black", "cat_calico",       "cat_gray",  "cat_tabby",
                                                  "cat_tabby_orange", "cat_tuxedo", "cat_white"};
    static const std::vector<std::string> dogs = {"dog_toy_terrier", "dog_shepherd", "dog_labrador", "dog_jr_terrier",
                                                  "dog_husky",       "dog_g_retriever", "dog_dalmatian", "dog_corgi",
                                                  "dog_collie",      "dog_akita"};
    // Only the exact text "cat" picks the seven cats; other text falls to the ten dogs. The list's
    // size is the upper bound of the draw, so the index relies on Range leaving that bound out.
    const auto& breeds = kind == "cat" ? cats : dogs;
    name = breeds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(breeds.size())))];
}

}  // namespace vandoria
