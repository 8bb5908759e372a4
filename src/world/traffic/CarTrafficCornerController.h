#pragma once
// A corner of a car route: cars of its stretch drive as its children along its forward
// axis, and its lists say which turns, speed marks, stop lines and release lines apply to
// them. Its trigger (tagged "StreetCorner") near the stretch's end starts the turn.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class CarTrafficSpeedControl;

class CarTrafficCornerController : public engine::Behaviour {
public:
    engine::Ref<CarTrafficCornerController> nextCorner;
    std::vector<engine::Ref<CarTrafficCornerController>> routeCorners;
    std::vector<engine::Ref<CarTrafficSpeedControl>> speedControls;
    std::vector<engine::Ref<engine::GameObject>> routeLightpostValidator;
    std::vector<engine::Ref<engine::GameObject>> routeLightpostInvalidator;
    engine::Ref<engine::Transform> transform_;

    // Called before the first frame: takes its transform.
    void Start() override { transform_ = transform(); }

    bool HasRouteCorner(const CarTrafficCornerController* c) const;
    bool HasSpeedControl(const CarTrafficSpeedControl* s) const;
    static bool Holds(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* g);
};

}  // namespace vandoria
