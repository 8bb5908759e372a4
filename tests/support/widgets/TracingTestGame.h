#pragma once
// A test game on the tracing widget, of the round flow: the lower-case "a" (two strokes) on
// its template, then a square. A wrong stroke is a wrong answer; a finished pattern pulls the
// cloud behind it in to a burst, and the burst's end is a right one. The test-games build
// puts it behind the sample world's tracing portal, "PK3_LKV_TVL".
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

#include "activity/rounds/RoundFlow.h"
#include "widgets/background/TracingBackgroundAnimator.h"
#include "widgets/tracing/DynamicTracing.h"

namespace testgames {

inline constexpr const char* TRACING_TEST_GAME = "PK3_LKV_TVL";
// Its build index, past the application's scenes and the test game's.
constexpr int TRACING_TEST_GAME_SCENE_INDEX = 41;
// The accepted ink.
inline const engine::Color INK{0.16f, 0.32f, 0.9f, 1.0f};

class TracingTestGame : public vandoria::RoundFlow {
public:
    struct Level {
        std::string path, picture, conceptSlug;
    };
    std::vector<Level> levels{{"Patterns/Letters/a_lower", "Patterns/Templates/a", "AB"},
                              {"Patterns/Shapes/square", "", "E"}};
    engine::Ref<engine::RectTransform> area;
    engine::Ref<vandoria::DynamicTracing> widget;
    engine::Ref<vandoria::TracingBackgroundAnimator> cloud;
    int built = 0;  // levels built so far

protected:
    void PrepareOptions() override;
    void ClearOption() override;
    void BuildOption(int index) override;
};

// The game's scene on the standard activity parts, as activity `code`, its two instruction
// clips `intro` and `question` (of the activity's bundle, else of `folder`).
void BuildTracingTestGameScene(const std::string& code, const std::string& folder, const std::string& intro,
                               const std::string& question);
// Registers it by build index as TRACING_TEST_GAME, in place of that code's own game.
void RegisterTracingTestGame();

}  // namespace testgames
