/*
 * Turns a song text into a queue of note objects and deals them out to road pieces. Init loads the
 * letter shapes and the instrument clip, then CreateSong builds one inactive object per song
 * entry, in order. PutANoteAndObstacle hangs the next one on a piece and advances noteCount, which
 * is the only record of progress through the song. PlayNote is called on a catch and sounds,
 * scores and reports the note. Init needs the running game and its vfs to be ready.
 */
#include "games/music/K5_GME_RUN/RUN_Notes.h"

#include <charconv>

#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "core/view/ViewManager.h"
#include "games/music/K5_GME_RUN/K5_GME_RUN.h"
#include "games/music/K5_GME_RUN/RUN_Obstacles.h"

namespace vandoria {

ENGINE_COPYABLE(RUN_Notes);

using engine::GameObject;
using engine::Vector3;

namespace {

// The order matters: a note's index is also the second at which it starts in the instrument clip.
constexpr const char* NOTES[] = {"C", "D", "E", "F", "G", "A", "B"};

// Also removes the carriage return left when a file with Windows line ends is split at newlines.
std::string Trim(std::string_view s) {
    const char* space = " \t\r\n\v\f";
    const size_t a = s.find_first_not_of(space);
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(space);
    return std::string(s.substr(a, b - a + 1));
}

}  // namespace

// The first line is the speed and the others are one entry each, so "90", "C", "#", "G" gives
// three entries, and speed 90 if song speeds are in use. Setting start to end + 1 ends the loop
// after the last line, even when the text is empty.
RUN_Notes::Song RUN_Notes::ParseSong(const std::string& text, bool useSongSpeed) {
    Song song;
    size_t start = 0;
    for (size_t line = 0; start <= text.size() && line < MAX_SONG_LINES; ++line) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string value = Trim(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line == 0) {
            if (!useSongSpeed) continue;
            int speed = 0;
            const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), speed);
            // The whole line must be a number from 1 to 1000. "90x" or 0 leaves speed unset, and
            // the runner keeps its own.
            if (ec == std::errc() && p == value.data() + value.size() && speed > 0 && speed <= 1000)
                song.speed = speed;
            else
                engine::Debug::LogWarning("<K5_GME_RUN> song speed is no number: " + value);
            continue;
        }
        // A blank last line, as left by a final newline, passes silently; a blank line further up
        // is reported.
        if (value == "#" || NoteSecond(value) >= 0)
            song.notes.push_back(value);
        else if (!value.empty() || end < text.size())
            engine::Debug::LogWarning("<K5_GME_RUN> song line " + std::to_string(line + 1) + " is no note: " + value);
    }
    return song;
}

int RUN_Notes::NoteSecond(const std::string& name) {
    for (int i = 0; i < 7; ++i)
        if (name == NOTES[i]) return i;
    return -1;
}

// English and Arabic spell a note with its single lower-case letter, and any other language,
// including the variant's empty one, with solfege: G becomes s, o, l. The check above the map
// guarantees that at() finds its key.
std::vector<std::string> RUN_Notes::LettersOf(const std::string& note, const std::string& lang) {
    if (note == "#" || NoteSecond(note) < 0) return {};
    if (lang == "EN" || lang == "AR") {
        std::string l = note;
        l[0] = static_cast<char>(l[0] - 'A' + 'a');
        return {l};
    }
    static const std::map<std::string, std::vector<std::string>> solfege = {
        {"C", {"d", "o"}}, {"D", {"r", "e"}}, {"E", {"m", "i"}}, {"F", {"f", "a"}},
        {"G", {"s", "o", "l"}}, {"A", {"l", "a"}}, {"B", {"s", "i"}}};
    return solfege.at(note);
}

std::string RUN_Notes::InstrumentName(INSTRUMENT i) {
    switch (i) {
        case INSTRUMENT::tube: return "tube";
        case INSTRUMENT::orchestra: return "orchestra";
        case INSTRUMENT::flute: return "flute";
        case INSTRUMENT::accordeon: return "accordeon";
        default: return "";
    }
}

void RUN_Notes::Init() {
    K5_GME_RUN* runner = K5_GME_RUN::instance;
    if (!runner) return;
    const std::string lang = runner->variant ? "" : RoundLocator::Lang();
    lettersNote3D.clear();
    for (const char* note : NOTES)
        for (const std::string& letter : LettersOf(note, lang))
            lettersNote3D[note].push_back(runner->vfs.Get<engine::ObjectTemplate>("letter_" + letter));
    lettersNote3D["#"] = {};
    if (instrument == INSTRUMENT::random) {
        // Flute is listed twice and so comes up half the time; tube is not drawn. The choice
        // replaces random, for which InstrumentName has no name.
        static const INSTRUMENT pick[] = {INSTRUMENT::accordeon, INSTRUMENT::flute, INSTRUMENT::orchestra,
                                          INSTRUMENT::flute};
        instrument = pick[engine::Random::Range(0, 4)];
    }
    if (musicPlayer) musicPlayer->clip = runner->vfs.Get<engine::AudioClip>("notes/" + InstrumentName(instrument));
    CreateSong();
}

void RUN_Notes::CreateSong() {
    K5_GME_RUN* runner = K5_GME_RUN::instance;
    // Notes of an earlier song are destroyed and the count returns to 0, so a repeated call starts
    // afresh.
    for (auto& n : finalSongNotes3D)
        if (n) engine::Destroy(n.get());
    finalSongNotes3D.clear();
    noteCount = 0;
    if (playlist.empty()) {
        engine::Debug::LogWarning("<K5_GME_RUN> no song");
        return;
    }
    const auto& asset = playlist[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(playlist.size())))];
    const Song song = ParseSong(asset ? asset->text : std::string(), runner && runner->useSongSpeed);
    if (song.speed && runner) runner->speed = static_cast<float>(*song.speed);
    const std::vector<engine::Color> colors =
        ViewManager::instance ? ViewManager::instance->GetStrongColors() : std::vector<engine::Color>{};
    const engine::Color blue = ViewManager::instance ? ViewManager::instance->blueStrong : engine::Color();
    for (size_t i = 0; i < song.notes.size(); ++i) {
        const std::string& name = song.notes[i];
        GameObject* note = GameObject::Create(name);
        const engine::Color color =
            colors.empty() ? engine::Color::white()
                           : colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
        // A "#" has no letters: it becomes an invisible entry that still takes up a piece of road.
        const auto& letters = lettersNote3D[name];
        const float n = static_cast<float>(letters.size());
        for (size_t k = 0; k < letters.size(); ++k) {
            if (!letters[k]) continue;
            GameObject* letter = engine::ObjectTemplates::Instantiate(*letters[k], note->transform());
            if (!letter) continue;
            engine::Transform* t = letter->transform();
            t->localScale = Vector3::one();
            t->SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
            // Centres the word on the note, one unit per letter: three letters sit at -1, 0 and 1,
            // two at -0.5 and 0.5. A letter without a template leaves its gap.
            t->localPosition = Vector3(static_cast<float>(k) - (n - 1.0f) / 2.0f, 0.0f, 0.0f);
            // Letters that draw the strong blue keep the material they came with.
            if (color == blue) continue;
            for (auto* r : letter->GetComponentsInChildren<engine::MeshRenderer>())
                if (auto m = r->material()) {
                    m->SetColor("_EmissionColor", emissionColor);
                    m->SetColor(color);
                }
        }
        // One trigger for the whole note, not one per letter, so a word of three letters counts
        // once.
        auto* box = note->AddComponent<engine::BoxCollider>();
        box->size = Vector3::one();
        box->isTrigger = true;
        // Tells the runner where the song ends; in a song of one entry, that entry is the last.
        note->tag = i + 1 == song.notes.size() ? LAST_NOTE_TAG : NOTE_TAG;
        note->SetActive(false);
        finalSongNotes3D.emplace_back(note);
    }
}

void RUN_Notes::PutANoteAndObstacle(GameObject* piece) {
    K5_GME_RUN* runner = K5_GME_RUN::instance;
    // Once the song is used up, pieces receive neither a note nor an obstacle.
    if (!runner || !piece || noteCount >= static_cast<int>(finalSongNotes3D.size())) return;
    // The draw runs from 0 to 99, so 51 values of 100 choose the left lane.
    const int lane = engine::Random::Range(0, 100) <= 50 ? -1 : 1;
    if (runner->firstNoteAtPosition == 0) runner->firstNoteAtPosition = lane;
    const float side = runner->sideStepSize;
    if (GameObject* note = finalSongNotes3D[static_cast<size_t>(noteCount)].get()) {
        note->transform()->SetParent(piece->transform(), false);
        note->transform()->localPosition = Vector3(side * lane, 1.2f, 0.0f);
        note->SetActive(true);
    }
    if (runner->runObstacles)
        if (GameObject* obstacle = runner->runObstacles->GetObstacle()) {
            obstacle->transform()->SetParent(piece->transform(), false);
            Vector3 at = Vector3::zero();
            // The road moves towards negative z, so a box at -3.5 is met before the note in the
            // same lane, and the runner must leave the lane and return. A cone stands beside the
            // note in the other lane.
            if (obstacle->name == RUN_Obstacles::BOX) at = Vector3(side * lane, 0.5f, -3.5f);
            if (obstacle->name == RUN_Obstacles::CONE) at = Vector3(-side * lane, 0.5f, 0.0f);
            obstacle->transform()->localPosition = at;
        }
    ++noteCount;
}

void RUN_Notes::PlayNote(const std::string& name) {
    K5_GME_RUN* runner = K5_GME_RUN::instance;
    const int second = NoteSecond(name);
    if (!runner || second < 0) return;
    // Tested before the score rises, so the cheer comes with the 1st, 8th and 15th note. A "#" has
    // returned already and neither scores nor sounds.
    if (runner->score % 7 == 0 && runner->runNuvix) runner->runNuvix->PlayCongratsSound();
    ++runner->score;
    K5_GME_RUN::lastNote = name;
    if (!runner->variant)
        if (ActivityManager* host = ActivityManager::instance) {
            host->SetOptionInCard(true, K5_GME_RUN::CARD, name, false);
            host->AddAttempt(K5_GME_RUN::CARD, name, true);
        }
    if (musicPlayer && musicPlayer->clip) {
        // Each note fills one second of the clip: E, index 2, plays from 2 to 3. The end time is
        // absolute on the audio clock, hence dspTime plus one.
        musicPlayer->SetTime(static_cast<float>(second));
        musicPlayer->Play();
        musicPlayer->SetScheduledEndTime(engine::AudioSettings::dspTime() + 1.0);
    }
}

}  // namespace vandoria
