// Every cursive letter's path file, in both cases, written by a finger on the free tracing
// widget the game uses (its tolerance), the way a child follows it: along each stroke at two
// samples a frame, strokes that join in one movement, a little past each movement's end.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/input/InputSimulator.h"

#include "support/UITestSupport.h"
#include "widgets/paths/BezierPath.h"
#include "widgets/tracing/DynamicFreeTracing.h"
#include "widgets/tracing/FreeTracingStates.h"

namespace letterstest {
namespace {

using engine::InputSimulator;
using engine::Vector2;
using namespace vandoria;

class CursivePathsTest : public uitest::UITest {
protected:
    CursivePathsTest() {
        auto* canvas = uitest::MakeCanvas();
        tracing = DynamicFreeTracing::Create(canvas->transform(), Vector2(100, 100));
        tracing->maxError = 0.1f;  // as the game's scene sets it
        tracing->reactionDuration = 0.05f;
        tracing->onPathFinishCallback = [this] { finished = true; };
        tracing->onStrokeImmediateWrongCallback = [this] { ++wrong; };
        Frames(1);
    }
    // A small widget (its ink is cheap to draw): 100 x 100 of the 800 x 600 screen, from (350, 250).
    static Vector2 Screen(Vector2 c) { return {350.0f + c.x * 100.0f, 250.0f + c.y * 100.0f}; }
    bool Drawing() const { return dynamic_cast<FreeDrawingState*>(tracing->stateMachine.state.get()) != nullptr; }

    // The pattern's movements: strokes that join are traced in one.
    static std::vector<std::vector<Vector2>> Movements(const StrokePattern& pattern) {
        std::vector<std::vector<Vector2>> out;
        for (size_t i = 0; i < pattern.size(); ++i) {
            const Vector2 d = i > 0 ? pattern[i][0] - pattern[i - 1].back() : Vector2(1, 1);
            if (out.empty() || d.x * d.x + d.y * d.y >= 0.01f * 0.01f) out.emplace_back();
            out.back().insert(out.back().end(), pattern[i].begin(), pattern[i].end());
        }
        return out;
    }

    // True when the letter was written without a wrong stroke.
    bool Write(const StrokePattern& pattern) {
        finished = false;
        wrong = 0;
        tracing->animationVel = 1000.0f;
        if (!tracing->StartDrawing(pattern, std::make_shared<engine::Texture2D>(4, 4))) return false;
        for (auto path : Movements(pattern)) {
            for (int i = 0; i < 100 && !Drawing(); ++i) Frames(1);
            if (!Drawing()) return false;
            // On past the end in the last step's direction.
            size_t k = path.size() - 2;
            while (k > 0 && path[k] == path.back()) --k;
            const Vector2 d = path.back() - path[k];
            const float n = std::sqrt(d.x * d.x + d.y * d.y);
            path.push_back(n > 0.0f ? path.back() + d * (0.02f / n) : path.back() + Vector2(0.01f, 0.0f));
            InputSimulator::PressFinger(0, Screen(path.front()));
            Frames(1);
            for (size_t i = 2; i < path.size() + 1; i += 2) {
                InputSimulator::MoveFinger(0, Screen(path[std::min(i, path.size() - 1)]));
                Frames(1);
            }
            InputSimulator::ReleaseFinger(0, Screen(path.back()));
            Frames(1);
            if (wrong > 0) return false;
        }
        Frames(5);
        return finished;
    }

    DynamicFreeTracing* tracing = nullptr;
    bool finished = false;
    int wrong = 0;
};

TEST_F(CursivePathsTest, EveryLetterInBothCasesIsWrittenWithoutAWrongStroke) {
    std::vector<std::string> letters;
    for (char c = 'a'; c <= 'z'; ++c) {
        letters.emplace_back(1, c);
        if (c == 'n') letters.emplace_back("nn");
    }
    int written = 0;
    for (const char* type : {"lower", "upper"})
        for (const std::string& l : letters) {
            const std::string path = "Patterns/Letters/" + l + "_" + type + "_cursive";
            const auto text = engine::Resources::LoadText(path);
            ASSERT_TRUE(text) << path;
            const auto pattern = BezierPath::LoadCurve(text->text, 10);
            ASSERT_TRUE(pattern && !pattern->empty()) << path;
            for (const Stroke& s : *pattern) ASSERT_GE(s.size(), 2u) << path;
            EXPECT_TRUE(Write(*pattern)) << path << (wrong ? ": a wrong stroke" : ": not finished");
            ++written;
        }
    EXPECT_EQ(written, 54);
}

}  // namespace
}  // namespace letterstest
