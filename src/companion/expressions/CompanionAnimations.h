#pragma once
#include <string>

namespace vandoria {

// The companion's animations; each value's name is its animator parameter.
enum class CompanionAnimations {
    say_hello = 0,
    celebrate = 1,
    reach = 2,
    walk = 3,
    run = 4,
    sleep = 5,
    sad = 6,
    transform = 7,
    idle = 8,
    WithUmbrella = 9,
    shaking = 10,
    dance = 11,
    grab_from_ground = 12,
    left_hand_up = 13,
    parachute = 14,
    floating = 15,
};

// The value's name ("say_hello", "WithUmbrella"...); empty outside the enumeration.
std::string NameOf(CompanionAnimations value);

}  // namespace vandoria
