#pragma once
// DJ genres and tones: at a DJ table the companion asks for the genre that played
// ("K5_LML_DJG1", `GENRE`) or for a low or a high sound ("K5_LML_DJG2", `TONE`); record
// buttons appear one every 3 s with their samples, and the child drags the right disc onto
// the mixer. A right drop starts a 10 s party before the next round; six rounds fill the bar.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/BarMessageCompanion.h"
#include "activity/base/LearningActivity.h"
#include "companion/CompanionBehavior.h"
#include "companion/expressions/CompanionFixedAnimation.h"
#include "games/music/K5_LML_DJG/DragDiscToDJMixer.h"
#include "games/music/K5_LML_DJG/MusicGenreOption.h"
#include "games/music/common/DJMixerLight.h"
#include "games/music/common/MusicPlayer.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/assets/VFS.h"
#include "widgets/camera/AnimateCamera.h"

namespace vandoria {

class K5_LML_DJG : public LearningActivity {
public:
    enum class cards { UAC_RSGRA = 0, UAC_RSAGU = 1 };
    // A button's rectangle in the container: lower-left and upper-right anchors.
    struct Anchors {
        engine::Vector2 min, max;
    };
    using Layout = std::vector<Anchors>;

    static constexpr int MUSIC_GENRE_SAMPLE_TIME = 7;
    static constexpr int BUTTON_SHOW_DURATION = 3;
    static constexpr int INTRO_CLIP_INDEX = 0, QUESTION_1_CLIP_INDEX = 1, QUESTION_2_CLIP_INDEX = 2;
    static inline const engine::Vector3 CAMERA_POS_2{0.0f, 1.62f, -6.17f};
    static inline const engine::Vector3 CAMERA_POS_3{0.0f, 1.62f, -13.7f};
    static constexpr int PARTY_SECONDS = 10;
    static constexpr float SAMPLE_VOLUME = 0.85f;

    MusicalStudyCaseType musicalStudyCaseType = MusicalStudyCaseType::GENRE;  // scene
    int musicGenresToPlay = 6;
    int difficult = 0;
    Layout twoButtons, threeButtons, fiveButtons;
    std::vector<Layout> optionsByDifficult;
    float buttonsOffsetFix = 10.0f;
    engine::AudioClipPtr audioAgudo, audioGrave;
    std::string INFO_INTELLIGENCE_SIMULATE, INTRO_CLIP, QUESTION_1_CLIP, QUESTION_2_CLIP;
    std::vector<MusicGenreOption> options, fakeOptions, toneOptions;
    MusicGenreOption currentOption;
    std::vector<engine::Ref<DragDiscToDJMixer>> allButtonsOptionsDragScr;
    std::vector<engine::MaterialPtr> discMaterials;
    engine::Ref<engine::Transform> leftDiscPosition, rightDiscPosition;
    // Names come from the name folders only and samples from the rest, so a name and a
    // sample of one genre (both named by its id) are never taken for each other.
    VFS vfs, namesVfs;
    engine::Ref<engine::GameObject> table;

    // Scene.
    engine::Ref<AnimateCamera> animateCamera;
    engine::Ref<engine::GameObject> world;
    engine::Ref<CompanionBehavior> companion;
    std::vector<engine::Ref<CompanionFixedAnimation>> fans;
    engine::Ref<MusicPlayer> musicPlayer;
    engine::Ref<BarMessageCompanion> barMessageCompanion;
    std::vector<engine::Ref<DJMixerLight>> lights;
    engine::Ref<engine::RectTransform> optionsButtonsContainer;
    engine::Ref<engine::GameObject> optionButtonReference;
    engine::Ref<UICompanionMessage> banner;

    K5_LML_DJG();

    // Called when the game object is created: the banner white.
    void Awake() override;
    // Called before the first update: the start sequence, ending in the intro routine.
    void Start() override;

    void SetValuesAccordingToMusicStudyType();
    void PrepareOptionsToPlay();
    void PrepareInstructions();
    // The next round, or the finish view once the bar is full.
    void SetNewOption();
    // Destroys the round's buttons.
    void CleanEnvironment();
    // The current entry's music through the player for `seconds`; dancers at its speed.
    void PlayMusicGenreEnvironment(int seconds);
    void SetTextIntruction(int clipIndex);
    void PlayCongratsSound();
    void CorrectAnswer();
    void WrongAnswer();
    void TurnOnLights(float speed);
    void TurnOffLights();

    // The round's entries: the asked one first, then distinct others from the pool; in
    // `TONE` mode with at least one of the other tone. Not yet shuffled.
    std::vector<MusicGenreOption> DrawRoundEntries(int n);
    // Whether a disc of `entry` is a right answer to the current round.
    bool IsRight(const MusicGenreOption& entry) const;
    // The card an answer to the asked entry is recorded on.
    std::string CardOf(const MusicGenreOption& asked) const;
    // The name and sample clips of an entry.
    engine::AudioClipPtr NameClip(const MusicGenreOption& entry);
    engine::AudioClipPtr SampleClip(const MusicGenreOption& entry);
    bool answering() const { return answering_; }

    engine::Routine PlayIntro();
    engine::Routine PlayNewOptionSound();
    engine::Routine CreateButtonOptions();
    engine::Routine AnimateCorrectAnswer();
    engine::Routine AnimateWrongAnswer();

    std::function<void(DragDiscToDJMixer*)> onCorrect, onWrong;

private:
    float Say(const engine::AudioClipPtr& clip);
    bool answering_ = false;  // the round's buttons are all out and take drops
    bool roundDone_ = false;  // a right drop was taken this round
};

}  // namespace vandoria
