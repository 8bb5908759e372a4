/*
 * Adds a fixed-size record of finger positions to the base tracing and puts its own drawing state
 * in place of the base's. The base still runs the canvas, the pattern and the state machine.
 */
#include "widgets/tracing/DynamicFreeTracing.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "widgets/tracing/FreeTracingStates.h"

namespace vandoria {

ENGINE_COPYABLE(DynamicFreeTracing);

DynamicFreeTracing* DynamicFreeTracing::Create(engine::Transform* parent, engine::Vector2 size) {
    engine::RectTransform* root = engine::RectTransform::Create("DynamicFreeTracing", parent);
    root->SetSizeDelta(size);
    auto* d = root->gameObject()->AddComponent<DynamicFreeTracing>();
    BuildParts(d, root);
    return d;
}

void DynamicFreeTracing::Start() {
    // Sized before the base sets `started`, and only then, so later calls leave the record alone.
    // A `maxPoints` of 0 or less still gives one entry.
    if (!started) pointCache.assign(static_cast<size_t>(maxPoints > 0 ? maxPoints : 1), engine::Vector2());
    DynamicTracing::Start();
}

// The record restarts even if the base then refuses the pattern.
bool DynamicFreeTracing::StartDrawing(const StrokePattern& newPattern, engine::Texture2DPtr picture) {
    Start();
    StartPointRecording();
    return DynamicTracing::StartDrawing(newPattern, std::move(picture));
}

void DynamicFreeTracing::Cancel() { stateMachine.Clear(); }

void DynamicFreeTracing::StartPointRecording() {
    pointWait = 0;
    pointCount = 0;
    pointStep = 1;
}

// After a stored position, the next `pointStep` calls are skipped. A full record of 50 keeps
// entries 0, 2, 4 to 48 in its first 25 places, puts the new position at index 25 and doubles the
// step, so the record still spans the whole movement.
void DynamicFreeTracing::RecordPoint(engine::Vector2 p) {
    if (pointWait > 0) {
        --pointWait;
        return;
    }
    const int capacity = static_cast<int>(pointCache.size());
    if (capacity == 0) return;
    if (pointCount < capacity) {
        pointCache[static_cast<size_t>(pointCount++)] = p;
    } else {
        const int h = pointCount / 2;
        // Copying in place works because the source index is never below the target.
        for (int i = 0; i < h; ++i) pointCache[static_cast<size_t>(i)] = pointCache[static_cast<size_t>(2 * i)];
        pointCount = h + 1;
        pointStep *= 2;
        pointCache[static_cast<size_t>(h)] = p;
    }
    pointWait = pointStep;
}

std::shared_ptr<StateMachine::State> DynamicFreeTracing::MakeDrawingState() {
    return std::make_shared<FreeDrawingState>(*this);
}

}  // namespace vandoria
