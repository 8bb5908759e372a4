#pragma once
// The letter-filling round: six (lower case: eight) letters drawn group by group, each
// placed as an outline that the child fills by dragging materials from a tray of six slots
// (the brush slot shown from the third letter on). A drop outside the letter is a wrong
// answer, the filled letter a right one; the help-me routine of a round is stopped when the
// next one starts. The upper-case game and its lower-case variant differ by `lowerCase`.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"

#include "games/letters/common/LetterRoundGame.h"
#include "util/drag/ElementsToDrag.h"
#include "util/drag/LetterToFill.h"
#include "widgets/fillletter/FillLetterWithElementsDynamic.h"

namespace vandoria {

class LetterFillingGame : public LetterRoundGame {
public:
    static constexpr int SLOTS = 6;
    static constexpr const char* CARD = "UAC_RLU";
    // The six materials; the brush is always the last slot.
    static const std::vector<std::string>& ElementNames();

    struct State {
        // "No letter yet": one character 0.
        std::string currentOption = std::string(1, '\0');
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The letter of the current round, shared by every instance (it hides the round flow's).
    static inline std::string& currentOption = state().currentOption;

    // ---- set when the game is constructed ----
    bool lowerCase = false;                         // the lower-case variant's departures
    std::array<int, 4> lettersByGroup{2, 2, 1, 1};  // taken from each group
    std::array<std::vector<std::string>, 4> optionsES, optionsEN, optionsAR;

    // ---- state ----
    std::array<std::vector<std::string>, 4> options;  // the groups of the language (hides the flow's)
    std::vector<std::string> optionToDisplay;
    int result = 0;
    int difficult = 1;
    engine::Coroutine helpMeFillLetterSound;

    // ---- the scene's parts ----
    engine::Ref<FillLetterWithElementsDynamic> fillLetterWithElementsDynamic;
    engine::Ref<LetterToFill> letterToFill;
    engine::Ref<engine::GameObject> letterToFillObj;
    engine::Ref<engine::GameObject> world;
    engine::Ref<ElementsToDrag> elementsToDrag;
    std::array<engine::Ref<engine::Transform>, SLOTS> elementsToFillSpaces, elementsShadows;
    engine::Ref<engine::Button> buttonNext;

    // Called when created: the banner white, the Next button and the widget taken, the
    // widget's full-space callback set.
    void Awake() override;
    // Called before the first update: the start steps, ending with the introduction.
    void Start() override;
    // Called each frame: the widget's two flags handled and cleared.
    void Update() override;

    void SetNewOption() override;
    // The six materials under their slots, the five natural ones shuffled, the brush last.
    void CreateElementsToFillLetters();
    // The element of template `t` under slot `slot` at its origin, with the slot's shadow.
    void PlaceElement(const engine::ObjectTemplate& t, size_t slot);
    void PrepareOptionToDisplay();
    void SetTextIntruction();
    void SetLetter();
    void PlayLetter();
    // The asset name of the current letter: its text, "NN" ("nn") for Ñ, or its code.
    std::string LetterName() const;
    std::string OptionSlug() const;
    void OnLetterFilled();
    void PlaySpaceFullSound();
    // A letter was chosen in this activity.
    static bool HasLetter() { return currentOption != std::string(1, '\0'); }

protected:
    void BuildLocator() override;
    std::string ConceptSlug() const override { return OptionSlug(); }

    engine::Routine PlayIntro();
    engine::Routine PlayHelpMeFillLetter();
    engine::Routine DisplayLetterFilled();
};

}  // namespace vandoria
