#pragma once
// The notes runner's song: the text parsed into note objects (3D letters that spell each
// note's name in the child's language, a trigger box, the tag "Note", or "LastNote" on the
// last one), placed one per road piece with an obstacle beside, and the instrument that
// plays a caught note for one second.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class RUN_Notes : public engine::Behaviour {
public:
    enum class INSTRUMENT { random = 0, tube = 1, orchestra = 2, flute = 3, accordeon = 4 };
    static constexpr const char* NOTE_TAG = "Note";
    static constexpr const char* LAST_NOTE_TAG = "LastNote";
    static constexpr size_t MAX_SONG_LINES = 4096;

    // A song's text read: the header's speed, when asked for and a whole number, and its
    // notes in order ("C" .. "B", "#" a rest). Lines that are no note are logged and left out.
    struct Song {
        std::optional<int> speed;
        std::vector<std::string> notes;
    };
    static Song ParseSong(const std::string& text, bool useSongSpeed);
    // The second at which the instrument clip plays the note (C 0 .. B 6), or -1.
    static int NoteSecond(const std::string& name);
    // The letters that spell a note in a language ("ES" ... "AR", "" none).
    static std::vector<std::string> LettersOf(const std::string& note, const std::string& lang);
    static std::string InstrumentName(INSTRUMENT i);

    INSTRUMENT instrument = INSTRUMENT::random;
    engine::Color emissionColor{0.9f, 0.9f, 0.9f, 1.0f};
    engine::Ref<engine::AudioSource> musicPlayer;
    std::vector<std::shared_ptr<engine::TextAsset>> playlist;
    std::map<std::string, std::vector<engine::ObjectTemplatePtr>> lettersNote3D;
    std::vector<engine::Ref<engine::GameObject>> finalSongNotes3D;
    int noteCount = 0;

    // The letters for the language, the instrument's clip and a song from the playlist.
    void Init();
    // The next note on `piece` in a lane drawn at random, and maybe an obstacle.
    void PutANoteAndObstacle(engine::GameObject* piece);
    // A caught note: the score, the attempt, and the note for one second.
    void PlayNote(const std::string& name);

private:
    void CreateSong();
};

}  // namespace vandoria
