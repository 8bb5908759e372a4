#pragma once
#include <string>

namespace vandoria {

// The scene tag names code compares or searches by: a value stands for its name.
enum class Tags {
    COMPANION = 0,
    LETTER = 1,
    DRAGGING_OBJ = 2,
    DynamicObject = 3,
    Extra = 4,
    Untagged = 5,
    Citizen = 6,
    CompanionWheelchair = 7
};

// The value's name, the tag as objects carry it ("DynamicObject").
inline const char* TagName(Tags t) {
    switch (t) {
        case Tags::COMPANION: return "COMPANION";
        case Tags::LETTER: return "LETTER";
        case Tags::DRAGGING_OBJ: return "DRAGGING_OBJ";
        case Tags::DynamicObject: return "DynamicObject";
        case Tags::Extra: return "Extra";
        case Tags::Untagged: return "Untagged";
        case Tags::Citizen: return "Citizen";
        case Tags::CompanionWheelchair: return "CompanionWheelchair";
    }
    return "Untagged";
}

}  // namespace vandoria
