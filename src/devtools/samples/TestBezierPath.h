#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include "widgets/paths/BezierPath.h"

namespace vandoria {

// Moves an object along the paths of a path file, segment after segment and path after path,
// back to the first after the last; the object's local position is the point × 100.
class TestBezierPath : public engine::Behaviour {
public:
    static constexpr const char* PATH_FILE = "Tests/testcurve";
    static constexpr int RESOLUTION = 10;

    engine::Ref<engine::GameObject> o;
    float vel = 1.0f;  // path units per second
    StrokePattern paths;
    int path = 0, segment = 0;
    float along = 0.0f;  // distance into the current segment

    // Called before the first frame: reads the path file (logged when it cannot).
    void Start() override;
    // Called every frame: moves on by vel × deltaTime.
    void Update() override;

private:
    void Place();
};

}  // namespace vandoria
