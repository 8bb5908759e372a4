#pragma once
// Melody along the circles: the child picks one of three melodies from a list, hears it on
// the xylophone while note circles scroll down to a goal line (the sample), then plays it
// as the circles scroll again, pressing for each circle the bar named in it. One melody is
// one round; a Finish button leads to the finish screen. Two scenes offer two sets of
// three ("K5_LML_RMN1", "K5_LML_RMN2"); both record under "K5_LML_RMN".
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include "activity/base/LearningActivity.h"
#include "games/music/common/Key.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/hints/UIHandMove.h"
#include "util/assets/VFS.h"

namespace vandoria {

class K5_LML_RMN : public LearningActivity, public KeyOwner {
public:
    static constexpr const char* CODE = "K5_LML_RMN";
    static constexpr const char* INTRO = "companion_intro_help_me_play_melodies";
    static constexpr const char* SELECT = "companion_xilo_select_melody_to_play";
    static constexpr const char* LISTEN = "companion_xilo_listen_carefully_play";
    static constexpr const char* PREPARED = "companion_xilo_prepared_play_each_note";

    enum class SplitMelody { SPLIT_1 = 0, SPLIT_2 = 1 };
    // A value's name is the melody's id (option name, text key, clip and icon name).
    enum class idMelody {
        happy_birthday = 0,
        ode_to_joy = 1,
        little_star = 2,
        minuet_in_g_major = 3,
        aserrin_aserran = 4,
        white_christmas = 5
    };
    // A value's name is its achievement-card slug.
    enum class cards { UAC_RMLT = 0, UAC_RMHB = 1, UAC_RMOJ = 2, UAC_RMWC = 3, UAC_RMAA = 4, UAC_RMMG = 5 };
    static std::string NameOf(idMelody id);
    static std::string NameOf(cards card);

    struct Melody {
        idMelody name = idMelody::happy_birthday;
        std::string sequence;  // note names and lengths in beats, blank-separated
        cards idCard = cards::UAC_RMHB;
    };
    // A note of a track: its start in beats from the melody's start, and its bar.
    struct Keyframe {
        float t = 0.0f;
        int note = 0;
    };

    SplitMelody splitSelected = SplitMelody::SPLIT_1;
    std::vector<Melody> melodiesSplit1, melodiesSplit2, melodies;
    std::optional<Melody> currentMelody;
    int melodyIndex = 0;
    std::vector<std::string> keyNames{"do", "re", "mi", "fa", "sol", "la", "si", "DO"};
    std::vector<std::string> keyES{"DO", "RE", "MI", "FA", "SOl", "LA", "SI", "DO2"};
    std::vector<std::string> keyEN{"C", "D", "E", "F", "G", "A", "B", "C2"};
    std::vector<std::string> keyTexts;
    std::vector<std::string> commands;
    std::vector<Keyframe> track;
    int trackIndex = 0;
    float trackTime = 0.0f;
    float speed = 4.0f;
    float startDelay = 2.0f;
    float trackExtend = 1.0f;
    float sampleTrackOffset = 0.0f;
    float baseOrthoSize = 1.0f;
    float timeEnd = 1.0f;
    bool playingTrack = false, playSample = false;
    std::vector<engine::Ref<engine::GameObject>> circles;
    engine::ObjectTemplatePtr noteCirclePrefab, wavesPrefab;
    engine::Ref<engine::GameObject> xylophone;
    std::vector<engine::Ref<Key>> keys;
    VFS melodiesVfs, xiloVfs;

    // Scene.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> xiloParent, noteCirclesContainer, center, goalPortrait, goalLandscape;
    engine::Ref<engine::CanvasGroup> canvasGroupList;
    engine::Ref<engine::GameObject> melodyOption;  // the list option's template, inactive
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::RectTransform> viewport, content;
    engine::Ref<engine::GameObject> buttonBeginManual, buttonFinish;
    engine::Ref<UIHandMove> handHintSecondary;
    engine::Ref<engine::AudioSource> audioSource, audioNamesMelodies;
    engine::Ref<UICompanionMessage> banner;

    K5_LML_RMN();

    // Called when the game object is created: the banner white.
    void Awake() override;
    // Called before the first update: the start sequence, ending in the intro routine.
    void Start() override;
    // Each frame: the xylophone's scale; the track's time, its circles and the goal line.
    void Update() override;
    // The named message "OnScreenResized" with the orientation (0 landscape, 1 portrait, 2 square).
    void OnMessage(const std::string& name, const std::any& arg) override;
    void OnScreenResized(int orientation);

    // The key frames of a melody text; none (and false) when its tokens are not pairs of a
    // name of `keyNames` and a length.
    bool PrepareTrack(const std::string& text);
    // The prepared track's circles, from 8 beats before the first one reaches the line.
    void PlayTrack();
    // The option of melody `id` was touched.
    void ChooseMelody(const std::string& id, engine::AudioClipPtr nameClip);
    // The begin button: the child's play 2 s later.
    void BeginManual();
    // The Finish button.
    void Finish();
    // Starts melody `index`'s sample.
    void StartMelody(int index);
    void PlayCongratsSound();
    // A list option's achievement: the child's card's percentage with two decimals and
    // "%", or "0%" without the card.
    static std::string AchievementText(cards card);

    bool KeysEnabled() const override { return playingTrack && !playSample; }
    // A bar was pressed (after it played): its wave, then the press judged.
    void OnKey(Key& key) override;
    // Judges a press of bar `index` against the next circle not yet played or judged.
    void OnKey(int index);

private:
    engine::Routine IntroRoutine();
    engine::Routine ChooseRoutine(engine::AudioClipPtr nameClip);
    engine::Routine ListenRoutine();
    engine::Routine PreparedRoutine();
    engine::Routine BeginRoutine();
    engine::Routine FadeList();
    void BuildList();
    void Wave(Key& key);
    void SetSwitch(int circle, const char* name);
    void StartSample();
    std::vector<engine::AudioClipPtr> instructions_;
    bool listTakesTouches_ = false;
};

}  // namespace vandoria
