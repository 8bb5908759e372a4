#pragma once
// The two vowel-tracing games: a vowel traced over its template, then the word of the
// vowel's character in a bar of letter tiles with its name spoken, and the character's 3D
// model. The upper-case game traces the Arabic vowel signs and letters in Arabic.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

#include "activity/base/WorldByLetter.h"
#include "games/letters/common/TracingLetterGame.h"
#include "ui/effects/AnimateScaleUpDown.h"

namespace vandoria {

class VowelTracingGame : public TracingLetterGame {
public:
    engine::Ref<engine::CanvasGroup> canvasWordContainer;
    engine::Ref<AnimateScaleUpDown> animWord;
    engine::Ref<WorldByLetter> worldBar;
    std::string idCharacter;
    // Where the character stands before the reward camera, and its turn.
    engine::Vector3 characterPosition{0.0f, -0.6f, 2.5f};

    // Puts the option's clip (the vowel, or the Arabic code) on the voice; plays it.
    void SetLetter();
    void PlayLetter();
    // Puts "name_" + idCharacter on the word bar's source; plays it.
    void SetSoundWord();
    void PlayWorld();
    // Shows the word bar, grows it and says the word.
    void DisplayWordBar();
    void HideWordObject();
    // The character's model before the reward camera; nothing (logged) when it is missing.
    void PutWordlObject3D();
    void DestroyWorldObject3D();

    explicit VowelTracingGame(bool upper = false);

protected:
    bool upper_;
    bool Arabic() const;

    void BuildLocator() override;
    void BeforeBar() override;
    void AfterBannerPlacement() override;
    void PrepareRound() override;
    void AfterInstruction() override;
    void OnContinue() override;
    engine::AudioClipPtr ItemClip() override;
    std::string ItemText() const override;
    std::string ConceptSlug() const override;
    float ShowReward() override;
};

}  // namespace vandoria
