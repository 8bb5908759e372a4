#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

// The transform of a UI object: a rectangle placed against its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of its own size), a size delta and
// an anchored position (pivot offset from the anchor point), all in the parent's units.
//
// The Transform's localPosition stays the stored pose: the anchored position is read from
// it, and writing either moves the other. When a rectangle changes shape (size, anchors,
// pivot), its descendants keep their anchored positions and sizes relative to their anchors,
// so stretched children follow their parent.
//
// Added with AddComponent<RectTransform>(), it replaces the object's Transform.
class RectTransform : public Transform {
public:
    ~RectTransform() override;
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // A new object with a RectTransform under `parent` (default rectangle: centred anchors,
    // 100 x 100).
    static RectTransform* Create(const std::string& name, Transform* parent = nullptr);
    // A new one that fills the part of its parent between the two anchors (size and offset 0).
    static RectTransform* CreateFilling(const std::string& name, Transform* parent, const Vector2& anchorMin,
                                        const Vector2& anchorMax);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& v);
    void SetSizeDelta(const Vector2& v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    // Lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);

    // The rectangle in local space (origin at the pivot).
    Rect rect() const;
    // World-space corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // The rectangle on screen in pixels (the bounding box of its corners as its canvas
    // shows them). Empty when the object is not under a canvas.
    Rect GetScreenRect() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Direct children that are RectTransforms, in sibling order.
    std::vector<RectTransform*> rectChildren() const;

private:
    // Anchor point of this rectangle's pivot in the parent's local space.
    Vector2 AnchorReference() const;
    Rect ParentRect() const;
    void PlaceAt(const Vector2& anchored);
    // Runs `change` and keeps this rectangle's and every descendant's anchored position.
    template <class F>
    void ChangeShape(F&& change);
    void CollectDescendants(std::vector<std::pair<RectTransform*, Vector2>>& out) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
