#pragma once
// The test game: a real learning game of the round flow on the scene ActivitySceneBuilder
// makes, registered as activity PK3_LLK_DRP (whose cards are UAC_UOSPAB and
// UAC_UOSPE). Each option shows a "Right" button on the left and a "Wrong" one on the right;
// the free variant shows one "Score" button that ends the game with `score` coins.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include "activity/rounds/FreeGame.h"
#include "activity/rounds/RoundFlow.h"

namespace activitysupport {

inline const std::string TEST_GAME = "PK3_LLK_DRP";
// The build index the test game is registered at, past the application's own scenes.
constexpr int TEST_GAME_SCENE_INDEX = 40;
// A free game's code outside the catalogue ("GME" marks it free); the catalogue check adds
// it to the catalogue where it needs a code without a game.
inline const std::string TEST_FREE_GAME = "K5_GME_TST";
// The colours of the round game's two buttons.
inline const engine::Color RIGHT_COLOUR{0.0f, 0.835f, 0.576f, 1.0f};  // 00D593
inline const engine::Color WRONG_COLOUR{1.0f, 0.294f, 0.0f, 1.0f};    // FF4B00

class TestGame : public vandoria::RoundFlow {
public:
    std::vector<std::string> concepts{"AB", "E"};  // one option each
    engine::Ref<engine::RectTransform> optionsParent;
    engine::Ref<engine::RectTransform> option;  // the option on screen
    std::vector<int> built;                     // options built, in order
    int questionsPlayed = 0;

    engine::Button* RightButton() const;
    engine::Button* WrongButton() const;

protected:
    void PrepareOptions() override { timesToWin = static_cast<int>(concepts.size()); }
    void ClearOption() override;
    void BuildOption(int index) override;
    engine::Routine QuestionRoutine() override;
};

class TestFreeGame : public vandoria::FreeGame {
public:
    int score = 4;
    float finishDelay = 3.0f;
    engine::Ref<engine::Button> scoreButton;
};

// The scenes' builders: the standard parts, the game object named by its code, its values.
void BuildTestGameScene();
void BuildTestFreeGameScene();
// The round game's instruction clips: `intro` and `question` from `folder` (built-in) or
// from the bundles.
void UseTestGameClips(const std::string& folder, const std::string& intro, const std::string& question);
// The test game's own instruction clips (tools/test-game-sounds.sh), and the keys of their
// texts in the tables; "<LANG>" in a folder stands for the language being played.
inline const std::string TEST_GAME_CLIPS = "Tests/Sounds/TestGame/<LANG>/";
inline const std::string TEST_GAME_INTRO = "test_game_intro";
inline const std::string TEST_GAME_QUESTION = "test_game_question";
// Registers both scenes (the round game by build index, in place of the game built for its
// code); the round game's instruction clips are `intro` and `question` from `folder`
// (built-in) or from the bundles.
void RegisterTestGames(const std::string& folder = TEST_GAME_CLIPS, const std::string& intro = TEST_GAME_INTRO,
                       const std::string& question = TEST_GAME_QUESTION);

}  // namespace activitysupport
