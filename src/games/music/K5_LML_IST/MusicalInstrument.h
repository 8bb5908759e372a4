#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vandoria {

enum class MusicalInstrumentType { WIND = 0, STRINGS = 1, KEYS = 2, PERCUSSION = 3 };

// One instrument of the theatre: its id (text key, name clip and sound file), the trigger the
// companion plays it with, whether a dedicated set plays it on the rolling platform, its
// family's card, and whether it was asked already.
struct MusicalInstrument {
    std::string nameId;
    engine::AudioClipPtr instrumentNameClip;  // filled when its round builds its buttons
    std::string animationName;
    bool specialAnimation = false;
    std::string acchievementId;
    bool played = false;
    MusicalInstrumentType instrumentType = MusicalInstrumentType::WIND;

    MusicalInstrument() = default;
    MusicalInstrument(std::string nameId, std::string animationName, bool specialAnimation, std::string acchievementId,
                      MusicalInstrumentType instrumentType)
        : nameId(std::move(nameId)),
          animationName(std::move(animationName)),
          specialAnimation(specialAnimation),
          acchievementId(std::move(acchievementId)),
          instrumentType(instrumentType) {}

    // The instruments of one family, in list order.
    static std::vector<MusicalInstrument> GetAllByType(const std::vector<MusicalInstrument>& instruments,
                                                       MusicalInstrumentType instrumentType) {
        std::vector<MusicalInstrument> out;
        for (const auto& i : instruments)
            if (i.instrumentType == instrumentType) out.push_back(i);
        return out;
    }
};

}  // namespace vandoria
