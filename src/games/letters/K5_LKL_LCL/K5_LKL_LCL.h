#pragma once
// Cursive letters: the child picks any letter from a grid whose letters show up to three
// stars, and traces it in cursive; black dots fly in screaming to every traced point and
// scatter when a stroke goes wrong. No round bar: the game's own exit button leads from the
// tracing back to the grid and from the grid out of the activity. The same class serves the
// upper-case activity (K5_LKL_UCL) when the scene sets UPPER.
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

#include "games/letters/K5_LKL_LCL/UIGridCursivesLetters.h"
#include "games/letters/common/LetterRoundGame.h"
#include "util/assets/VFS.h"
#include "widgets/tracing/DynamicFreeTracing.h"

namespace vandoria {

class K5_LKL_LCL : public LetterRoundGame {
public:
    static constexpr const char* CODE = "K5_LKL_LCL";
    static constexpr const char* UPPER_CODE = "K5_LKL_UCL";

    CURSIVE_LETTER typeCursiveLetter = CURSIVE_LETTER::LOWER;
    engine::Ref<UIGridCursivesLetters> uIGridCursivesLetters;
    std::vector<std::string> letters;
    std::vector<engine::SpritePtr> lettersImgs;
    engine::Ref<DynamicFreeTracing> dynamic;
    VFS soundVfs, lettersVfs, prefabVfs;
    std::string cardAC, AC, patternType;
    bool firtsTimeInstruction = false;
    engine::ObjectTemplatePtr funnyDotPrefab;
    engine::AudioClipPtr dotScreamClip;
    engine::Ref<engine::RectTransform> dotsContainer;
    float minDotDistance = 0.05f;
    engine::Vector2 lastDotPoint;
    std::vector<engine::Ref<engine::GameObject>> addedDots;
    float cradius = 0.0f;
    std::string currentLetter, currentConcept, letterWord, letterUpper;
    int numView = 0;
    engine::Coroutine letterCR;

    // Creation: the alphabet of the language, "ñ" as "nn".
    K5_LKL_LCL();
    void Awake() override;
    // Before the first update: the locators, the host, the instructions, the grid.
    void Start() override;

    // A grid template's touch: tracing the letter.
    void SetLetter(const std::string& letter);
    void OnCorrect();
    void OnError();
    // The Next button: back to the grid.
    void TouchNextOption();
    void NextOption() override { TouchNextOption(); }
    // The game's exit button: from tracing to the grid, from the grid out of the activity.
    void TouchButtonExit();
    void PlaySelectCursiveLetter();
    void PlayCongratsSound() override;
    engine::SpritePtr GetLetterSprite(const std::string& letter);
    void GetImageLetters();
    void AddDots() {}

    // The dot of a trace point (canvas coordinates), once it is far enough from the last one.
    void DropDot(engine::Vector2 p);
    // The dots of the strokes since the last right one fly out and are destroyed.
    void ScatterDots();

protected:
    float ShowReward() override { return 0.5f; }

private:
    engine::Routine TraceLetterInstruction();
    engine::Routine Move(engine::Ref<engine::GameObject> holder, engine::Vector3 from, engine::Vector3 to,
                         float seconds, bool destroyAtEnd);
    engine::Vector3 OutsidePoint() const;
    void Hide();
};

}  // namespace vandoria
