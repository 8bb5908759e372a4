#pragma once
// Xylophone notes: the companion names a note and plays it; the child presses the matching
// bar. Eight rounds ask the eight bars in a random order while the support fades: bar
// numbers for two rounds, bar names for four, coloured bars for six. The note's name also
// stands as 3D letters that sound the note again when touched, and a spectrum display
// shows what plays.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/LearningActivity.h"
#include "games/music/K5_LML_XMN/AudioVisualizer.h"
#include "games/music/common/Key.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/assets/VFS.h"

namespace vandoria {

class K5_LML_XMN : public LearningActivity, public KeyOwner {
public:
    static constexpr const char* CODE = "K5_LML_XMN";
    static constexpr const char* INTRO = "companion_intro_help_me_identify_musical_notes";
    static constexpr const char* PLAY_NOTE = "companion_xilo_play_note";

    // What a bar means for the cards: its labels, its clip and its card (nested: the
    // widgets' own `MusicNotes` is a component of the same name).
    struct MusicNotes {
        std::string keyES;
        std::string keyEN;
        std::string keyAudioName;
        std::string idAC;
    };

    std::vector<std::string> notes_es{"DO", "RE", "MI", "FA", "SOl", "LA", "SI", "DO"};
    std::vector<std::string> notes_en{"C", "D", "E", "F", "G", "A", "B", "C"};
    std::vector<MusicNotes> notes{
        {"DO", "C", "DO", "UAC_RNMC"}, {"RE", "D", "RE", "UAC_RNMD"},        {"MI", "E", "MI", "UAC_RNME"},
        {"FA", "F", "FA", "UAC_RNMF"}, {"SOL", "G", "SOL", "UAC_RNMG"},      {"LA", "A", "LA", "UAC_RNMA"},
        {"SI", "B", "SI", "UAC_RNMB"}, {"DO", "C", "DO_minus", "UAC_RNMCM"},
    };
    std::vector<std::string> labels;  // notes_en or notes_es, by the label rule
    std::vector<int> sequence{0, 1, 2, 3, 4, 5, 6, 7};
    int seqi = 0;
    int currentNote = 0;
    std::string currentNoteText;
    bool enabledKeys = false;
    // The round on screen was answered right; a pop's note routine then leaves the bars held.
    bool answered = false;
    MusicNotes mn;
    std::vector<engine::Ref<Key>> keys;
    engine::Color grayColor{0.5f, 0.5f, 0.5f, 1.0f};
    float growAmount = 0.2f;
    float letterExtend = 10.0f;
    float letterParentScale = 1.0f;
    std::vector<float> scalesSize{1.621422f, 1.055421f, 0.7097386f};
    std::vector<engine::Ref<engine::GameObject>> letters;
    VFS vfs, noteNamesVfs;
    engine::Ref<engine::GameObject> xylophone;

    // Scene.
    engine::Ref<AudioVisualizer> visualizer;
    engine::Ref<engine::GameObject> xyloParent, noteNames, noteNumbers, lettersParent;
    engine::Ref<engine::AudioSource> audioSource, noteNameAudio, audioRight, audioWrong;
    engine::Ref<UICompanionMessage> banner;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RectTransform> hintTarget;  // put over the asked bar for the tap hint

    // Called when the game object is created: the banner white.
    void Awake() override;
    // Called before the first update: the start sequence, ending in the intro routine.
    void Start() override;

    bool KeysEnabled() const override { return enabledKeys; }
    // A bar was pressed (after it played).
    void OnKey(Key& key) override;
    // The note routine: the asked bar's note with its spoken name (and, `withLetters`, the
    // label rebuilt as 3D letters); the bars take presses after the note plus 1 s, unless
    // the round was answered meanwhile.
    engine::Routine PlayNote(bool withLetters);
    // The label as 3D letters "letter_" + character, centred under the letters' holder.
    void SetText3D(const std::string& label);
    // The question's banner line: the instruction, a blank and the label in upper case; in
    // Arabic the instruction alone.
    std::string QuestionText() const;
    // The spoken name again.
    void PlayNoteName();

private:
    engine::Routine IntroRoutine();
    engine::Routine SetNextNote();
    engine::Routine RightNoteCR();
    engine::Routine PlayLater(engine::Ref<engine::AudioSource> source, float delay);
    void PlaceLabels();
    void AimHint();
    std::vector<engine::AudioClipPtr> instructions_;
};

}  // namespace vandoria
