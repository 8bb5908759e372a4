#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A polyline through its points (world space, or the object's when useWorldSpace is off),
// its width and colour running from the start values to the end values.
class LineRenderer : public Renderer {
public:
    ~LineRenderer() override;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops the last ones; negative counts as 0.
    void SetPositionCount(int count);
    // Ignored outside 0..positionCount - 1.
    void SetPosition(int index, const Vector3& position);
    // The origin outside 0..positionCount - 1.
    Vector3 GetPosition(int index) const;
    // Replaces every point.
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& positions() const { return positions_; }
    // Width and colour at a fraction 0..1 of the line.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;
    // The points' box in world space, grown by half the widest width.
    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
