#pragma once
// A line left behind its moving object: after each frame's LateUpdate, while emitting, the
// object's position is added when it lies at least minVertexDistance from the newest point,
// and points older than `time` seconds go. Points run from the oldest (index 0, the line's
// start values) to the newest (its end values); width and colour are the line's.
//   auto* trail = go->AddComponent<TrailRenderer>();
//   trail->time = 2.0f;
//   trail->widthMultiplier = 0.5f;
#include <vector>

#include "engine/render/LineRenderer.h"

namespace engine {

class TrailRenderer : public LineRenderer {
public:
    // Joins the player's trail list (engine/src/render/TrailService.cpp).
    TrailRenderer();
    ~TrailRenderer() override;
    float time = 5.0f;  // seconds a point lives
    float minVertexDistance = 0.1f;
    bool emitting = true;

    // An object copy takes the settings; the copy starts with no points.
    TrailRenderer& operator=(const TrailRenderer& o);

    // Drops every point.
    void Clear();
    // Adds a point now, whatever its distance from the newest.
    void AddPosition(const Vector3& position);
    // Ages the points by dt seconds, drops the expired ones and, while emitting on an
    // enabled renderer of an active object, follows the object (the service calls it).
    void Advance(float dt);

private:
    std::vector<float> ages_;  // seconds, one per point
};

}  // namespace engine
