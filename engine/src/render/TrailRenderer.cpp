/*
 * Leaves a trail of points behind a moving object and removes them as they age. TrailService calls
 * Advance once a frame for each trail registered by the constructor. ages_ runs parallel to the
 * line's positions, oldest first, so both must change together.
 */
#include "engine/render/TrailRenderer.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"
#include "render/TrailService.h"

namespace engine {

ENGINE_COPYABLE(TrailRenderer);

TrailRenderer::TrailRenderer() {
    if (Player* p = Player::TryCurrent()) p->Service<TrailService>().Add(this);
}

TrailRenderer::~TrailRenderer() = default;

TrailRenderer& TrailRenderer::operator=(const TrailRenderer& o) {
    if (this == &o) return *this;
    LineRenderer::operator=(o);
    time = o.time;
    minVertexDistance = o.minVertexDistance;
    emitting = o.emitting;
    // Only the settings are taken over: the copy starts with an empty trail, since ages_ is not
    // copied and points without ages would break the pairing.
    Clear();
    return *this;
}

void TrailRenderer::Clear() {
    SetPositionCount(0);
    ages_.clear();
}

void TrailRenderer::AddPosition(const Vector3& position) {
    std::vector<Vector3> points = positions();
    points.push_back(position);
    SetPositions(points);
    ages_.push_back(0.0f);
}

void TrailRenderer::Advance(float dt) {
    if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    size_t expired = 0;
    for (float& age : ages_) {
        age += dt;
        // The negated test also expires every point when `time` is NaN.
        if (!(age <= time)) ++expired;
    }
    // With time 5 and ages 6, 5.5 and 2, the first two points go.
    if (expired > 0) {
        // Ages grow from the newest back to the oldest, so the expired points lead.
        std::vector<Vector3> points(positions().begin() + static_cast<std::ptrdiff_t>(expired), positions().end());
        ages_.erase(ages_.begin(), ages_.begin() + static_cast<std::ptrdiff_t>(expired));
        SetPositions(points);
    }
    GameObject* go = gameObject();
    // Ageing has already run above, so a trail that stops emitting still fades out.
    if (!emitting || !enabled || !go || !go->activeInHierarchy()) return;
    const Vector3 here = transform()->position();
    // Distance is measured from the newest point; an empty trail gets its first point at once.
    if (positionCount() == 0 || Vector3::Distance(here, GetPosition(positionCount() - 1)) >= minVertexDistance)
        AddPosition(here);
}

}  // namespace engine
