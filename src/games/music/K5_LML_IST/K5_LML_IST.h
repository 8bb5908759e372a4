#pragma once
// The instrument theatre: the companion asks which instrument plays, a sample plays, and the
// child picks its name among two (first three rounds, one family) or four answer buttons.
// A right answer raises the curtain and the companion performs the instrument, worn or on a
// rolling platform, with lights, claps and confetti. Thirteen instruments, each asked once.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/LearningActivity.h"
#include "companion/CompanionBehavior.h"
#include "games/music/K5_LML_IST/MusicTheatreController.h"
#include "games/music/K5_LML_IST/MusicalInstrument.h"
#include "games/music/common/DJMixerLight.h"
#include "games/music/common/MusicPlayer.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/buttons/AudioButton.h"
#include "ui/buttons/SimpleButton.h"
#include "ui/effects/FadingUI.h"
#include "util/assets/VFS.h"
#include "widgets/camera/AnimateCamera.h"

namespace vandoria {

class K5_LML_IST : public LearningActivity {
public:
    struct Slot {
        engine::Vector2 min, max;
    };
    using Layout = std::vector<Slot>;

    static constexpr const char* CODE = "K5_LML_IST";
    static constexpr int MUSIC_SAMPLE_TIME = 7;
    static constexpr int INTRO_CLIP_INDEX = 0, QUESTION_1_CLIP_INDEX = 1;
    static inline const engine::Vector3 CAMERA_POS_2{0.0f, 2.34f, -17.73f};
    static inline const engine::Vector3 CAMERA_POS_3{0.0f, 2.34f, -18.3f};
    static constexpr float PLATFORM_BACK = 9.5f, PLATFORM_BACK_CURTAIN = 8.0f, PLATFORM_FRONT = 2.64f;
    static constexpr float BUTTON_SECONDS = 0.25f;
    static constexpr float WALK_SECONDS = 4.0f;

    int questionsToPlay = 13;
    std::vector<MusicalInstrument> options;
    MusicalInstrument* currentOption = nullptr;  // into `options`
    Layout twoButtons, fourButtons;
    std::vector<Layout> optionsByDifficult;
    int difficult = 0;
    std::vector<MusicalInstrumentType> categoriesPlayed;
    std::string INFO_INTELLIGENCE_SIMULATE = CODE;
    std::string INTRO_CLIP = "companion_intro_help_me_discover_musical_instrument";
    std::string QUESTION_1_CLIP = "companion_what_musical_instrument";
    float behindScenePosition = 5.09f;
    float MIN_PLAYBACK_TIME = 10.0f;

    // Scene.
    engine::Ref<AnimateCamera> animateCamera;
    engine::Ref<engine::GameObject> companion;
    engine::Ref<CompanionBehavior> companionBehavior;
    engine::Ref<engine::Animator> companionAnimator;
    engine::Ref<engine::Light> companionLight;
    float standScenePosition = 0.0f;
    engine::AnimatorControllerPtr instrumentsPlayerAnimator;
    engine::Ref<MusicPlayer> musicPlayer;
    engine::Ref<FadingUI> buttonNext;
    engine::Ref<AudioButton> audioButton;
    engine::Ref<engine::RectTransform> optionsButtonsContainer;
    engine::Ref<engine::GameObject> optionButtonReference;
    engine::Ref<engine::GameObject> world;
    std::vector<engine::Ref<DJMixerLight>> lights;
    engine::Ref<engine::GameObject> confetisContainer, platform;
    engine::Ref<engine::Transform> publicPosition;
    engine::Ref<engine::GameObject> harpAnimation, xylophoneAnimation, organAnimation, celloAnimation, pianoAnimation;
    engine::Ref<engine::GameObject> fiddle, fiddleBow, electric_guitar, acoustic_guitar, flute, panflute, drum,
        drum_stick_1, drum_stick_2, tambourine, trumpet, beltSuit;
    engine::Ref<engine::Transform> harp, xylophone, organ, cello, piano;
    engine::Ref<UICompanionMessage> banner;

    // Run state.
    VFS vfs;
    std::vector<engine::Ref<SimpleButton>> inGameButtons;
    engine::Ref<SimpleButton> correctButton;
    engine::AudioClipPtr clapsClip;
    bool companionPreparedToPlayInstrument = false;
    float instrumentSoundLength = 0.0f;
    float nextButtonTimeout = 0.0f;
    bool buttonNextVisible = false;
    engine::Ref<MusicTheatreController> musicTheatreController;
    engine::Ref<engine::GameObject> theatre;
    // The instruments asked so far, in order.
    std::vector<std::string> asked;

    K5_LML_IST();

    // Called when the game object is created: banner and bar white, the replay button hidden.
    void Awake() override;
    // Called when destroyed: the bar black again.
    void OnDestroy() override;
    // Called before the first update: the start sequence, ending in the intro routine.
    void Start() override;

    void SetNewOption();
    void CorrectAnswer();
    void WrongAnswer();
    void OnNextButtonClick();
    void PlayMusicalInstrumentSound(bool showAudioButton, int seconds);
    void TurnOnLights(float speed);
    void TurnOffLights();
    void ThrowConfetis();
    void ScaleDownButtons();
    void DeactivateInstruments();
    void ActivateSpecialInstrumentAnimation();
    void DeactivateSpecialInstrumentAnimation();
    void CleanEnvironment();
    void PlayClaps();
    void PlayCongratsSound();
    void SetTextIntruction();
    // The round's instruments: the current one first, then distinct others (its family's
    // while `difficult` < 3). Not yet shuffled.
    std::vector<MusicalInstrument*> DrawButtons(size_t n);
    // The props a worn instrument puts on.
    std::vector<engine::GameObject*> PropsOf(const std::string& nameId) const;
    bool performing() const { return performing_; }
    // The round's buttons are all out and take touches.
    bool answering() const { return answering_; }

    engine::Routine IntroRoutine();
    engine::Routine QuestionRoutine();
    engine::Routine CreateButtonOptions();
    engine::Routine AnimateCorrectAnswer();
    engine::Routine WrongRoutine();
    engine::Routine NextButtonRoutine();
    engine::Routine ActivateInstrument();
    engine::Routine WalkToFront();
    engine::Routine WalkBack();
    engine::Routine ActivatePlatform();
    engine::Routine PlatformToFront();
    engine::Routine PlatformBack();
    engine::Routine LightUp();

private:
    engine::Routine MoveZ(engine::Transform* t, float z, float seconds);
    float ClipLength(const engine::AudioClipPtr& clip) const { return clip ? clip->length : 0.0f; }
    void Trigger(const std::string& name);
    engine::GameObject* SetOf(const std::string& nameId) const;
    engine::Transform* StageInstrumentOf(const std::string& nameId) const;
    engine::Ref<CompanionBehavior> ownBehavior_;
    engine::Ref<engine::Animator> ownAnimator_;
    bool performing_ = false;
    bool answering_ = false;
};

}  // namespace vandoria
