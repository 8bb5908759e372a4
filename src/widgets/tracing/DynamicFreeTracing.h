#pragma once
#include <functional>
#include <vector>

#include "widgets/tracing/DynamicTracing.h"

namespace vandoria {

// Free tracing for cursive letters: as DynamicTracing, but the ink follows the finger,
// its positions are reported (`onTracePoint`) and kept in a thinned record, strokes that
// join may be traced in one movement (`isCursive`), and a failed stroke is shown again
// before the child retries.
class DynamicFreeTracing : public DynamicTracing {
public:
    static DynamicFreeTracing* Create(engine::Transform* parent, engine::Vector2 size);

    int maxPoints = 50;
    std::vector<engine::Vector2> pointCache = std::vector<engine::Vector2>(50);
    int pointCount = 0;
    int pointStep = 1;
    int pointWait = 0;
    bool isCursive = true;
    std::function<void(engine::Vector2)> onTracePoint;
    Callback onStrokeImmediateWrongCallback;

    // Before the first frame: the record gets `maxPoints` entries, then the set-up.
    void Start() override;
    bool StartDrawing(const StrokePattern& pattern, engine::Texture2DPtr picture) override;
    // Empties the machine; every state's exit (and reaction callback) still runs.
    void Cancel();
    void StartPointRecording();
    // Keeps at most the record's length of positions, thinning it by half when full.
    void RecordPoint(engine::Vector2 p);

    std::shared_ptr<StateMachine::State> MakeDrawingState() override;
};

}  // namespace vandoria
