#pragma once
// The companion's attachment points an accessory hangs from or hides.

namespace vandoria {

enum class BodyParts {
    HEAD = 0,
    EYES = 1,
    EARS = 2,
    MOUTH = 3,
    NOSE = 4,
    BODY = 5,
    WAIST = 6,
    CROTCH = 7,
    HAIR = 8,
    LEFT_HAND = 9,
    RIGHT_HAND = 10,
    LEFT_KNEE = 11,
    RIGHT_KNEE = 12,
    LEFT_ANKLE = 13,
    RIGHT_ANKLE = 14,
    LEFT_FOOT = 15,
    RIGHT_FOOT = 16,
    LEFT_SHOULDER = 17,
    RIGHT_SHOULDER = 18,
    LEGS = 19,
    LEG_LEFT = 20,
    LEG_RIGHT = 21,
    EXTERNAL = 22
};

inline constexpr int BODY_PARTS_COUNT = 23;

}  // namespace vandoria
