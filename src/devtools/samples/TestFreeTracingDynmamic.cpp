/*
 * Hooks the finish callback that sends the background back, then starts the widget through
 * StartTracingSample.
 */
#include "devtools/samples/TestFreeTracingDynmamic.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "devtools/samples/TestTracingDynmamic.h"

namespace vandoria {

ENGINE_COPYABLE(TestFreeTracingDynmamic);

void TestFreeTracingDynmamic::Start() {
    if (!tracing) return;
    engine::Ref<TestFreeTracingDynmamic> self(this);
    // The widget keeps the callback, which may outlive this component, so it holds a Ref and tests
    // it first.
    tracing->onPathFinishCallback = [self] {
        engine::Debug::Log("[TestFreeTracingDynmamic] path finished");
        if (self && self->backgroundAnimator) self->backgroundAnimator->GoBack();
    };
    StartTracingSample(*tracing, pathFile, RESOLUTION, templateImage, "TestFreeTracingDynmamic");
}

}  // namespace vandoria
