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
    int numCapVertices = 0;  // points of the round cap beyond each end of an open line (0: square ends)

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
    // The round cap at an end of half width `halfWidth`: numCapVertices + 2 points (at most 92)
    // on the half circle from end + side to end - side through end + outward, `side` and
    // `outward` being unit vectors across and along the line. Empty without cap points.
    std::vector<Vector3> CapArc(const Vector3& end, const Vector3& outward, const Vector3& side,
                                float halfWidth) const;
    // The points' box in world space, grown by half the widest width.
    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
