#pragma once
#include <string>

#include "companion/citizens/TimeOfTheDay.h"

namespace vandoria {

// The text section a citizen's phrase key is looked up in.
enum class PHARSES_FROM : int { textCompanion = 0, textActivities = 1, textWords = 2 };

// One phrase a citizen may say: its text key (also the name of its recording), the section
// of the key and the part of the day it belongs to.
struct NPC_Phrase {
    std::string phrase;
    PHARSES_FROM from = PHARSES_FROM::textCompanion;
    TimeOfTheDay time = TimeOfTheDay::SUNRISE;

    NPC_Phrase() = default;
    NPC_Phrase(std::string phrase, PHARSES_FROM from, TimeOfTheDay time)
        : phrase(std::move(phrase)), from(from), time(time) {}

    // The phrase in the current language, from its section; "" for an unknown section.
    std::string GetText() const;
};

}  // namespace vandoria
