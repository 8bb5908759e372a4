#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include "activity/base/WorldByLetter.h"
#include "games/letters/common/LetterRoundGame.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/hints/UIHandMove.h"
#include "widgets/scratch/DynamicScrapping.h"

namespace vandoria {

// The two vowel-peeling games: a big vowel rubbed until covered with the scratching widget,
// then the word of a character that begins with it (the vowel painted), the character's
// model, its name spoken, the checkmarks and the Next button. The upper-case game in Arabic
// takes the six vowel codes of the Arabic letter table with their animal words; the
// lower-case one departs through the hooks below.
class VowelPeelingGame : public LetterRoundGame {
public:
    // Where the character stands before the reward camera.
    static constexpr float MODEL_X = 0.0f, MODEL_Y = -0.6f, MODEL_Z = 2.51f;

    engine::Ref<DynamicScrapping> dynamic;
    engine::Ref<engine::GameObject> blocker;  // active while a vowel is being scratched
    engine::Ref<WorldByLetter> worldBar;
    engine::Ref<engine::CanvasGroup> canvasWordContainer;
    engine::Ref<AnimateScaleUpDown> animWord;
    engine::Ref<UIHandMove> handHintTouch;  // points at the Next button
    std::string idCharacter;

    // The upper-case game's values; a game sets its code and card.
    VowelPeelingGame();

    // The character of a vowel: the Arabic table of this game in Arabic, else the data
    // store's first character of the letter; empty when there is none.
    std::string CharacterOf(const std::string& vowel) const;

    // Each frame: the hint hand hides while a stroke is in progress.
    void Update() override;
    void Start() override;

    void SetNewOption() override;
    void NextOption() override;
    void ShowButtonAndCheckmark(bool show);

    void SetLetter();
    void PlayLetter();
    void DisplayWordBar();
    void HideWordObject();
    void PlayWorld();
    void SetSoundWord();
    void PutWordlObject3D();
    void DestroyWorldObject3D();

    // The widget's callbacks.
    void OnScratched();
    void OnScratchError();

protected:
    // In Arabic: the vowel codes, their pictures and animal words.
    virtual bool Arabic() const;
    void BuildLocator() override;
    void BeforeBar() override;
    void AfterBannerPlacement() override;
    void ShuffleOptions() override;
    void BindCallbacks() override;
    std::string ConceptSlug() const override;

    // The vowel's shape and outline pictures (names as the locator holds them).
    virtual std::string FillName() const;
    virtual std::string OutlineName() const;
    virtual engine::Texture2DPtr Picture(const std::string& name, bool outline);
    virtual engine::AudioClipPtr VowelClip();
    virtual engine::AudioClipPtr WordClip();
    virtual engine::ObjectTemplatePtr Model();
    virtual std::string Word() const;
    // The vowel as the word bar paints it.
    virtual std::string PaintedLetter() const { return currentOption; }
    // Start step 8: the word bar under the vowel (smaller in landscape with `landscapeScale`).
    void PlaceWordBar(bool landscapeScale);
    // The banner and attempts the upper-case game has and its older twin lacks.
    virtual bool Reports() const { return true; }

    engine::Routine PlayHelpMePeelingLetter();
    engine::Routine DisplayButtonAndCheckmarkPeeling();
};

}  // namespace vandoria
