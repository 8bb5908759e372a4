#pragma once
#include "engine/core/Callbacks.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class RectTransform;

// Scrolls `content` inside `viewport` (its own rectangle when unset) by dragging. After a
// drag the content keeps moving with `velocity`, slowed by `decelerationRate` per second
// (inertia); Elastic content springs back inside the viewport, Clamped content never
// leaves it. normalizedPosition is (0, 0) with the content's bottom-left corner at the
// viewport's, (1, 1) with its top-right corner there.
class ScrollRect : public Behaviour, public DragInitializer {
public:
    ~ScrollRect() override;
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Vector2 velocity;
    Callbacks<Vector2> onValueChanged;

    // An object copy takes the settings, references and velocity; the copy is not dragged.
    ScrollRect& operator=(const ScrollRect& o);

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { velocity = Vector2::zero(); }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* viewRect() const;
    // Content and view bounds in the view's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move to sit inside the view (zero when inside).
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalized(int axis, float value);

    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
