#pragma once
// The tracing round of the shape, vowel and digit games: a dashed template under the guided
// tracing widget, each wrong stroke reported after the widget's reaction, and the success
// once the decorative background has converged on the finished figure.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"

#include "games/letters/common/LetterRoundGame.h"
#include "widgets/background/TracingBackgroundAnimator.h"
#include "widgets/paths/BezierPath.h"
#include "widgets/tracing/DynamicTracing.h"

namespace vandoria {

class TracingLetterGame : public LetterRoundGame {
public:
    engine::Ref<DynamicTracing> dynamic;
    engine::Ref<TracingBackgroundAnimator> backgroundAnimator;

    // The strokes of a built-in path file at resolution 10; nothing (logged) when it is
    // missing or malformed.
    std::optional<StrokePattern> LoadStrokes(const std::string& path) const;
    // Starts tracing the path file over the locator's texture `templateName`. A missing path
    // file or template is logged and the round is left waiting (no pattern to trace).
    bool StartTracing(const std::string& path, const std::string& templateName);

protected:
    // Path finished -> the background goes back; stroke wrong -> a wrong answer; the
    // background gone back -> the right answer.
    void BindCallbacks() override;
    void ClearRound() override;
    void HideWidget() override;
};

}  // namespace vandoria
