#pragma once
#include <string>

#include "engine/audio/AudioClip.h"

namespace vandoria {

enum class MusicalTone { Low = 0, High = 1 };
// The DJ game's two modes: which genre plays, or a low or a high sound.
enum class MusicalStudyCaseType { GENRE = 0, TONE = 1 };

// One genre of the DJ game: its id (also its text key and clip names), its button icon, its
// card, the dancers' speed and its tone.
struct MusicGenreOption {
    std::string genreNameId;
    std::string nameClipPath;  // the spoken name
    std::string clipPath;      // the sample; the party's music is "Music/" + clipPath
    std::string iconPath;
    std::string achievementID;
    float speed = 1.0f;
    MusicalTone musicalTone = MusicalTone::Low;

    MusicGenreOption() = default;
    MusicGenreOption(const std::string& id, const std::string& iconSuffix, const std::string& card, float speed,
                     MusicalTone tone)
        : genreNameId(id),
          nameClipPath(id),
          clipPath(id),
          iconPath("icon_disc_music_genre_" + iconSuffix),
          achievementID(card),
          speed(speed),
          musicalTone(tone) {}

    // "music_tone_low" or "music_tone_high".
    std::string GetToneName() const {
        switch (musicalTone) {
            case MusicalTone::Low: return "music_tone_low";
            case MusicalTone::High: return "music_tone_high";
        }
        return "";
    }
    // The low or the high tone's clip.
    engine::AudioClipPtr GetToneNameClip(const engine::AudioClipPtr& audioGrave,
                                         const engine::AudioClipPtr& audioAgudo) const {
        switch (musicalTone) {
            case MusicalTone::Low: return audioGrave;
            case MusicalTone::High: return audioAgudo;
        }
        return nullptr;
    }
    bool operator==(const MusicGenreOption& o) const {
        return genreNameId == o.genreNameId && musicalTone == o.musicalTone;
    }
};

}  // namespace vandoria
