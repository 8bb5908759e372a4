#pragma once
// A character running laps of a looping path on a loading screen.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenBase.h"

namespace vandoria {

class LoadingDogRun : public engine::Behaviour {
public:
    static constexpr float LOOK_SECONDS = 0.7f;

    float lapTime = 7.0f;
    std::vector<engine::Ref<engine::Transform>> path;

    // At the first point of the path.
    void Awake() override;
    // One curve through the points, a lap every lapTime seconds for ever, facing ahead.
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Vector3> Points() const;
    engine::TweenPtr run_;
};

}  // namespace vandoria
