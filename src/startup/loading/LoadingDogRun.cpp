/*
 * Awake puts the object on the first path point, and Start hands the points to an endless tween
 * that OnDestroy kills.
 */
#include "startup/loading/LoadingDogRun.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ObjectCopy.h"
#include "engine/tween/Tween.h"

namespace vandoria {

ENGINE_COPYABLE(LoadingDogRun);

// Empty references are skipped, so the result can be shorter than path.
std::vector<engine::Vector3> LoadingDogRun::Points() const {
    std::vector<engine::Vector3> points;
    for (const auto& p : path)
        if (p) points.push_back(p->position());
    return points;
}

void LoadingDogRun::Awake() {
    const auto points = Points();
    if (!points.empty()) transform()->SetPosition(points.front());
}

void LoadingDogRun::Start() {
    const auto points = Points();
    // A path of one point, or a lap of no length, has nothing to run.
    if (points.size() < 2 || !std::isfinite(lapTime) || lapTime <= 0.0f) return;
    // The look-ahead is a share of the path: 0.7 seconds of a 7 second lap gives 0.1, and laps
    // under 0.7 seconds are capped at 1.
    run_ = engine::Tween::Path(transform(), points, lapTime, engine::PathType::CatmullRom)
               ->SetLookAhead(std::min(1.0f, LOOK_SECONDS / lapTime))
               ->SetEase(engine::Ease::Linear)
               ->SetLoops(-1, engine::LoopType::Restart)
               ->SetTarget(transform());
}

void LoadingDogRun::OnDestroy() {
    if (run_) run_->Kill();
}

}  // namespace vandoria
