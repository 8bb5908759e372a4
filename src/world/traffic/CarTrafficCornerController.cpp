/*
 * Answers whether a corner's lists hold a given object by comparing raw pointers, so an entry
 * matches by identity and not by equal contents. A null argument gives false before the list is
 * searched, so an empty reference in a list cannot match it.
 */
#include "world/traffic/CarTrafficCornerController.h"

#include <algorithm>

#include "engine/scene/ObjectCopy.h"

#include "world/traffic/CarTrafficSpeedControl.h"

namespace vandoria {

ENGINE_COPYABLE(CarTrafficCornerController);

bool CarTrafficCornerController::HasRouteCorner(const CarTrafficCornerController* c) const {
    return c && std::any_of(routeCorners.begin(), routeCorners.end(), [c](const auto& r) { return r.get() == c; });
}

bool CarTrafficCornerController::HasSpeedControl(const CarTrafficSpeedControl* s) const {
    return s && std::any_of(speedControls.begin(), speedControls.end(), [s](const auto& r) { return r.get() == s; });
}

bool CarTrafficCornerController::Holds(const std::vector<engine::Ref<engine::GameObject>>& list,
                                       const engine::GameObject* g) {
    return g && std::any_of(list.begin(), list.end(), [g](const auto& r) { return r.get() == g; });
}

}  // namespace vandoria
