/*
 * Turns an animation value into its name by using the value as an index into a fixed table.
 */
#include "companion/expressions/CompanionAnimations.h"

#include <array>

namespace vandoria {

std::string NameOf(CompanionAnimations value) {
    // The entries must stay in the order of the enumeration's values: dance is 11 and finds the
    // twelfth string. A new value needs its name at the matching index and a larger array size; a
    // size beyond the list would leave null pointers at the end, which must not become strings.
    static const std::array<const char*, 16> names = {"say_hello",
                                                      "celebrate",
                                                      "reach",
                                                      "walk",
                                                      "run",
                                                      "sleep",
                                                      "sad",
                                                      "transform",
                                                      "idle",
                                                      "WithUmbrella",
                                                      "shaking",
                                                      "dance",
                                                      "grab_from_ground",
                                                      "left_hand_up",
                                                      "parachute",
                                                      "floating"};
    // A number cast to the enumeration from outside it, such as -1 or 16, gives an empty string
    // instead of a read past the table.
    const int i = static_cast<int>(value);
    return i >= 0 && i < static_cast<int>(names.size()) ? names[i] : "";
}

}  // namespace vandoria
