/*
 * Connects the guided tracing widget to the round flow. StartTracing feeds it strokes and a
 * template; a finished path sends the background back, and only the end of that movement counts as
 * the right answer. A wrong stroke is reported at once and the round goes on.
 */
#include "games/letters/common/TracingLetterGame.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(TracingLetterGame);

std::optional<StrokePattern> TracingLetterGame::LoadStrokes(const std::string& path) const {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("<" + activityCode + "> no path file " + path);
        return std::nullopt;
    }
    std::string why;
    auto pattern = BezierPath::LoadCurve(text->text, 10, &why);
    // A file that parses but holds no strokes is refused like a malformed one, so callers never
    // receive an empty pattern.
    if (!pattern || pattern->empty()) {
        engine::Debug::LogError("<" + activityCode + "> unreadable path file " + path + ": " + why);
        return std::nullopt;
    }
    return pattern;
}

// Both assets are fetched before either is tested, so one call logs a missing path file and a
// missing template together.
bool TracingLetterGame::StartTracing(const std::string& path, const std::string& templateName) {
    auto strokes = LoadStrokes(path);
    engine::Texture2DPtr picture = vfs.Get<engine::Texture2D>(templateName);
    if (!picture) engine::Debug::LogError("<" + activityCode + "> no template " + templateName);
    if (!strokes || !picture || !dynamic) return false;
    return dynamic->StartDrawing(*strokes, picture);
}

void TracingLetterGame::BindCallbacks() {
    engine::Ref<TracingLetterGame> self(this);
    if (dynamic) {
        dynamic->onPathFinishCallback = [self] {
            if (self && self->backgroundAnimator) self->backgroundAnimator->GoBack();
        };
        dynamic->onStrokeWrongCallback = [self] {
            if (self) self->ReportAnswer(false);
        };
    }
    if (backgroundAnimator)
        backgroundAnimator->onGoBackFinishCallback = [self] {
            if (self) self->RightAnswer();
        };
}

void TracingLetterGame::ClearRound() {
    if (camLoader) camLoader->DestroyObjectInCamera();
    // Undoes HideWidget from the previous right answer; without it the next round would have no
    // visible widget.
    if (dynamic) dynamic->gameObject()->SetActive(true);
}

void TracingLetterGame::HideWidget() {
    if (dynamic) dynamic->gameObject()->SetActive(false);
}

}  // namespace vandoria
