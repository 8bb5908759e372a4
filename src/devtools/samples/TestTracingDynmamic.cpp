/*
 * Loads a stroke pattern and a template picture and starts a tracing widget on them.
 * StartTracingSample takes all it needs as arguments, so another sample can use it with its own
 * widget and tag; Start hooks its callbacks first and calls it last.
 */
#include "devtools/samples/TestTracingDynmamic.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "util/assets/VFS.h"

namespace vandoria {

ENGINE_COPYABLE(TestTracingDynmamic);

bool StartTracingSample(DynamicTracing& tracing, const std::string& pathFile, int resolution,
                        const std::string& templateImage, const std::string& tag) {
    auto text = engine::Resources::LoadText(pathFile);
    // Stays "missing" when there is no text; otherwise LoadCurve is given it for its own reason.
    std::string why = "missing";
    auto pattern = text ? BezierPath::LoadCurve(text->text, resolution, &why) : std::nullopt;
    if (!pattern || pattern->empty()) {
        engine::Debug::LogError("[" + tag + "] no path in " + pathFile + ": " + why);
        return false;
    }
    engine::Texture2DPtr picture = VFS("").Get<engine::Texture2D>(templateImage);
    if (!picture) {
        engine::Debug::LogError("[" + tag + "] no template " + templateImage);
        return false;
    }
    // A refusal by the widget gives false with no log line from here.
    if (!tracing.StartDrawing(*pattern, picture)) return false;
    engine::Debug::Log("[" + tag + "] tracing " + pathFile);
    return true;
}

void TestTracingDynmamic::Start() {
    if (!tracing) return;
    engine::Ref<TestTracingDynmamic> self(this);
    // Holds a Ref, tested before use, because the widget keeps the callback and may call it after
    // this component is gone.
    tracing->onPathFinishCallback = [self] {
        engine::Debug::Log("[TestTracingDynmamic] path finished");
        if (self && self->backgroundAnimator) self->backgroundAnimator->GoBack();
    };
    tracing->onStrokeRightCallback = [] { engine::Debug::Log("[TestTracingDynmamic] stroke right"); };
    tracing->onStrokeWrongCallback = [] { engine::Debug::Log("[TestTracingDynmamic] stroke wrong"); };
    StartTracingSample(*tracing, pathFile, RESOLUTION, templateImage, "TestTracingDynmamic");
}

}  // namespace vandoria
