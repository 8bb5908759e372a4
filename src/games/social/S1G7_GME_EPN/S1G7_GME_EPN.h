#pragma once
// The emotion claw, a free game: toy shapes with faces lie in a box; the companion asks for a
// positive or a negative emotion and the child steers the claw (RoboticArmController) to
// take one. A shape of the asked kind carried to its dropping area is a right answer, one of
// the other kind let fall back a wrong one. Every 30 s without a right answer two more
// shapes rain onto the pile, and a pile above the box's limit mark then ends the play with a
// play-again screen. When every shape thrown is sorted the activity ends.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "activity/base/LearningActivity.h"
#include "games/social/S1G7_GME_EPN/EmotionType.h"
#include "games/social/common/FaceExpression.h"
#include "util/assets/VFS.h"

namespace vandoria {

class RoboticArmController;

class S1G7_GME_EPN : public LearningActivity {
public:
    static constexpr const char* CODE = "S1G7_GME_EPN";
    enum class cards { UAC_CENS = 0, UAC_CEPS = 1 };
    static constexpr int INTRO_CLIP_INDEX = 0, POSITIVE_CLIP_INDEX = 1, NEGATIVE_CLIP_INDEX = 2;
    static constexpr const char* INTRO_CLIP = "companion_help_me_arrange_emotions";
    static constexpr const char* POSITIVE_CLIP_NAME = "companion_arrange_positive_emotion";
    static constexpr const char* NEGATIVE_CLIP_NAME = "companion_arrange_negative_emotion";

    std::string INFO_INTELLIGENCE_SIMULATE = CODE;
    engine::Ref<engine::AudioSource> audioSource;  // background music
    std::vector<std::string> pomodels{"CUBE_HAPPY", "STAR_HAPPY", "HEART_HAPPY"};
    std::vector<std::string> nemodels{"SPHERE_DISGUSTED", "HEART_SAD", "POO_DISGUSTED", "POO_ANGRY"};
    std::vector<engine::ObjectTemplatePtr> positiveEmotionsModels, negativeEmotionsModels;
    std::vector<engine::Ref<engine::GameObject>> positiveEmotions, negativeEmotions, allEmotions;
    engine::Ref<engine::Transform> world;
    int initialEmotions = 12;
    int totalEmotions = 0;
    engine::Ref<RoboticArmController> robot;
    int emotionsToThrowOnTimerOut = 2;
    float initialCooldown = 30.0f;
    float cooldown = 0.0f;
    engine::Ref<engine::Image> timerImage;
    engine::AudioClipPtr emotionInstanceClip;
    engine::Ref<engine::GameObject> confetis;
    engine::Ref<engine::Transform> gameLimit;
    bool gameRunning = false;
    engine::Ref<engine::GameObject> playButtonScreen;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> playButtonText;
    float aspectRatioModifier = 0.5622189f;
    std::map<FaceExpression, std::string> acchievementIDs;
    VFS vfs;
    engine::Coroutine animatingCorrect, droppedEmotionAnimationRtn;
    int timesPlayed = 0;

    // Called when the object is created: the banner white.
    void Awake() override;
    // Called before the first update: the set-up routine.
    void Start() override;
    // Every frame: the time-out while playing.
    void Update() override;

    // The play button.
    void StartMiniGame();
    // The arm's judgements of the shape it took.
    void CorrectAnswer(engine::GameObject* shape);
    void WrongAnswer(engine::GameObject* shape);
    void StartGame();

    void EnsureWorld();
    void PrepareInstructions();
    void ShowPlayMiniGameButton();
    engine::Routine ThrowEmotions(int quantity, bool playInstanceSound);
    engine::Routine PlayIntro();
    engine::Routine SetNewOption();
    engine::Routine PlayNewOptionSound();
    // A shape among the three highest heights of the pile (ties add candidates).
    engine::GameObject* GetRandomHigherEmotion() const;
    // False (and the play screen) when the pile's top is above the limit mark.
    bool EvaluateGameLimit();
    void ResetCooldown();
    void SetAcchievement(engine::GameObject* shape, int type);
    engine::Routine AnimateCorrectAnswer(engine::Ref<engine::GameObject> shape);
    engine::Routine AnimateDroppedEmotion(engine::Ref<engine::GameObject> shape);
    engine::Routine AnimateWrongAnswer();
    void PlayCongratsSound();
    void ShowCompanionBanner(const engine::AudioClipPtr& clip, const std::string& text, float duration);
    void CleanEmotions();
    // An odd count gains one.
    static int RoundUpEven(int n) { return n % 2 != 0 ? n + 1 : n; }

private:
    engine::Routine Setup();
    engine::AudioClipPtr Instruction(size_t i) const;
    static void Remove(std::vector<engine::Ref<engine::GameObject>>& list, engine::GameObject* shape);
    static bool Contains(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* shape);
};

}  // namespace vandoria
