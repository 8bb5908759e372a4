/*
 * Keeps one endless rotation tween, and on each update compares the fields with the values it was
 * started from.
 */
#include "startup/loading/RotateOrbit.h"

#include <cmath>

#include "engine/scene/ObjectCopy.h"
#include "engine/tween/Tween.h"

namespace vandoria {

ENGINE_COPYABLE(RotateOrbit);

void RotateOrbit::Update() {
    const bool same = turn_ && turn_->IsActive() && runningLoop_ == loopType && runningTime_ == timeAnimation &&
                      runningVector_ == rotationVector;
    if (same) return;
    // The old tween never ends by itself; left alive, it would turn the object along with the new
    // one.
    if (turn_) turn_->Kill();
    turn_ = nullptr;
    runningLoop_ = loopType;
    runningTime_ = timeAnimation;
    runningVector_ = rotationVector;
    if (!std::isfinite(timeAnimation) || timeAnimation <= 0.0f) return;
    // A rotationVector of (0, 0.5, 0) adds 180 degrees about y per loop.
    turn_ = engine::Tween::LocalRotate(transform(), rotationVector * 360.0f, timeAnimation,
                                       engine::RotateMode::LocalAxisAdd)
                ->SetEase(engine::Ease::Linear)
                ->SetLoops(-1, loopType)
                ->SetTarget(transform());
}

void RotateOrbit::OnDestroy() {
    if (turn_) turn_->Kill();
}

}  // namespace vandoria
