#pragma once
// The skeleton of the learning games: a start sequence, then options shown one after the
// other, each answered wrong any number of times and right once, each answer recorded as an
// attempt and a card result; the bar fills on right answers and the finish view comes from
// the next-option step once it is full. A game derives from it, sets its values when it is
// created and builds its options:
//
//   class PK3_MLN_SN10 : public RoundFlow {
//       void PrepareOptions() override { timesToWin = 8; ... }
//       void BuildOption(int index) override { ... cards whose taps call RightAnswer/WrongAnswer }
//   };
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

#include "activity/base/LearningActivity.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/assets/VFS.h"

namespace vandoria {

struct ActivityScene;

class RoundFlow : public LearningActivity {
public:
    // ---- the game's values, set when it is created ----
    std::string activityCode;
    std::vector<std::string> builtInLocations;  // without the bundle manager; the game's own first
    std::vector<std::string> commonLocations;   // added in both cases
    // Text keys of the instruction clips in play order: [0] the intro, [1] the question.
    std::vector<std::string> instructionKeys;
    std::string cardSlug;
    // Card result with the conceptSlug joined to the slug; the attempt then carries the joined slug.
    bool joinConcept = true;
    int timesToWin = 0;                // the number of options; PrepareOptions sets it
    float afterIntroSeconds = 0.5f;    // after the intro clip
    float afterCongratSeconds = 2.0f;  // after the congratulation clip
    float questionHideSeconds = 2.0f;  // the question's banner hides itself after this
    bool bannerBlue = false;

    // ---- the scene's parts ----
    VFS vfs;
    engine::Ref<engine::AudioSource> audioSource, correctSound, wrongSound;
    engine::Ref<UICompanionMessage> banner;

    // ---- state ----
    int wrongCount = 0;  // wrong answers to the option on screen, back to 0 at two

    // The scene's parts on the game (base fields, voice, sounds, banner).
    void Use(const ActivityScene& parts);

    // Called when the game object is created: the banner colour.
    void Awake() override;
    // Called before the first update: the start sequence, ending in the intro routine.
    void Start() override;

    // The next option, or the finish view once the bar is full.
    void SetNewOption();
    // Answer handlers for the widgets: `conceptSlug` is the option on screen's, `touchedClip` the
    // touched widget's own clip (may be null). Each starts its routine.
    void RightAnswer(const std::string& conceptSlug, engine::AudioClipPtr touchedClip = nullptr);
    void WrongAnswer(const std::string& conceptSlug, engine::AudioClipPtr touchedClip = nullptr);

    // Instruction clip `i`, null when missing.
    engine::AudioClipPtr Instruction(size_t i) const;

protected:
    // The game's option list; sets timesToWin.
    virtual void PrepareOptions() {}
    // The game's clips beyond the instructions.
    virtual void LoadClips() {}
    // Shuffles the game's material.
    virtual void ShuffleMaterial() {}
    // Removes what the previous option built.
    virtual void ClearOption() {}
    // Builds option `index` on screen.
    virtual void BuildOption(int index) = 0;
    // Whether the hint hand may show at option `index`.
    virtual bool HintAllowedAt(int) const { return true; }
    // The touched widget's right or wrong feedback.
    virtual void ShowRightFeedback() {}
    virtual void ShowWrongFeedback() {}
    // Repeats the spoken question: its text on one line, hidden after a while, and its clip.
    virtual engine::Routine QuestionRoutine();

    // Plays the clip on the source and gives its length; a missing clip (or source) is
    // logged as "<code> NULL <what>" and counts as silent, length 0.
    float PlayOn(engine::AudioSource* source, const engine::AudioClipPtr& clip, const std::string& what);
    // The source's own clip, likewise.
    float PlaySound(engine::AudioSource* source, const std::string& what);

private:
    engine::Routine IntroRoutine();
    engine::Routine RightRoutine(engine::AudioClipPtr touchedClip);
    engine::Routine WrongRoutine(engine::AudioClipPtr touchedClip);
    void Record(bool success, const std::string& conceptSlug);
    std::string ClipText(size_t i, bool companionSection) const;
};

}  // namespace vandoria
