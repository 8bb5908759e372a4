/*
 * Moves a content rectangle behind a viewport by dragging, inertia and normalized positions. The
 * drag handlers place the content from where the drag began, and LateUpdate glides or springs it
 * once released, measures velocity during a drag and reports movement. Both correct positions
 * through CalculateOffset, which compares bounds in the viewport's local space. The velocity
 * gathered while dragging is what LateUpdate spends afterwards.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
namespace engine {

ENGINE_COPYABLE(ScrollRect);

// Each class's table of virtual functions lives here, so using the class links this declaration.
ScrollRect::~ScrollRect() = default;

// Copies settings, velocity and listeners. The state of a drag and the previous position are not
// assigned.
ScrollRect& ScrollRect::operator=(const ScrollRect& o) {
    Behaviour::operator=(o);
    content = o.content;
    viewport = o.viewport;
    horizontal = o.horizontal;
    vertical = o.vertical;
    movementType = o.movementType;
    elasticity = o.elasticity;
    inertia = o.inertia;
    decelerationRate = o.decelerationRate;
    scrollSensitivity = o.scrollSensitivity;
    velocity = o.velocity;
    onValueChanged = o.onValueChanged;
    return *this;
}

namespace {
// The corners go through world space into the local space of `space`, so rotated content yields
// the upright box around it.
Rect BoundsOf(const RectTransform& rt, const RectTransform& space) {
    auto corners = rt.GetWorldCorners();
    Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(-Mathf::Infinity, -Mathf::Infinity);
    for (auto& w : corners) {
        Vector3 l = space.InverseTransformPoint(w);
        mn = Vector2(Mathf::Min(mn.x, l.x), Mathf::Min(mn.y, l.y));
        mx = Vector2(Mathf::Max(mx.x, l.x), Mathf::Max(mx.y, l.y));
    }
    return Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

// Resistance past the edge: the result keeps the sign of the stretch and nears viewSize without
// reaching it. In a view of 100, a stretch of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - (1 / ((Mathf::Abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = viewRect();
    return v ? v->rect() : Rect();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* v = viewRect();
    if (!content || !v) return Rect();
    return BoundsOf(*content, *v);
}

// Returns the correction that brings the content, once moved by `delta`, back to covering the
// view. It stays zero on locked axes and when movement is unrestricted.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Rect c = ContentBounds(), v = ViewBounds();
    float cmin[2] = {c.xMin() + delta.x, c.yMin() + delta.y}, cmax[2] = {c.xMax() + delta.x, c.yMax() + delta.y};
    float vmin[2] = {v.xMin(), v.yMin()}, vmax[2] = {v.xMax(), v.yMax()};
    bool axes[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) continue;
        // Content smaller than the view is held where its pivot puts it.
        float csize = cmax[i] - cmin[i], vsize = vmax[i] - vmin[i];
        // The bounds are padded to the view's size by the pivot. In a view of 0..100, content at
        // 20..80 with pivot 1 becomes -20..80, so the offset is 20 and it comes to rest against
        // the upper end.
        if (csize < vsize) {
            float excess = vsize - csize, piv = content->pivot()[i];
            cmin[i] -= excess * piv;
            cmax[i] += excess * (1 - piv);
        }
        if (cmin[i] > vmin[i])
            offset[i] = vmin[i] - cmin[i];
        else if (cmax[i] < vmax[i])
            offset[i] = vmax[i] - cmax[i];
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    if (!content) return;
    // A locked axis keeps its current value, whatever the caller worked out.
    Vector2 cur = content->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) content->SetAnchoredPosition(p);
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect c = ContentBounds(), v = ViewBounds();
    Vector2 out;
    float cmin[2] = {c.xMin(), c.yMin()}, csize[2] = {c.width, c.height};
    float vmin[2] = {v.xMin(), v.yMin()}, vsize[2] = {v.width, v.height};
    for (int i = 0; i < 2; ++i) {
        float range = csize[i] - vsize[i];
        // There is nothing to scroll, and the division would fail or flip its sign, so the answer
        // is one end or the other.
        if (range <= 1e-4f)
            out[i] = vmin[i] > cmin[i] ? 1.0f : 0.0f;
        else
            out[i] = (vmin[i] - cmin[i]) / range;
    }
    return out;
}

// The inverse of normalizedPosition: with content 300, view 100 and value 0.25, the content's
// minimum goes 0.25 * 200 = 50 below the view's. The value is not clamped.
void ScrollRect::SetNormalized(int axis, float value) {
    if (!content) return;
    Rect c = ContentBounds(), v = ViewBounds();
    float cmin = axis == 0 ? c.xMin() : c.yMin(), csize = axis == 0 ? c.width : c.height;
    float vmin = axis == 0 ? v.xMin() : v.yMin(), vsize = axis == 0 ? v.width : v.height;
    float wantedMin = vmin - value * (csize - vsize);
    float shift = wantedMin - cmin;
    if (Mathf::Abs(shift) < 1e-4f) return;
    Vector2 p = content->anchoredPosition();
    p[axis] += shift;
    content->SetAnchoredPosition(p);
    // Otherwise leftover inertia would carry the content away from the position just set.
    velocity[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(const Vector2& p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData& d) {
    if (d.button == InputButton::Left) velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& d) {
    if (d.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    RectTransform* v = viewRect();
    if (!v) return;
    pointerStartLocal_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, d.position, d.pressEventCamera(), pointerStartLocal_);
    // The pointer and content starts are taken together; OnDrag adds the pointer's whole travel to
    // this, so errors don't build up from event to event.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& d) {
    if (!dragging_ || d.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    RectTransform* v = viewRect();
    Vector2 local;
    if (!v || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, d.position, d.pressEventCamera(), local))
        return;
    Vector2 pointerDelta = local - pointerStartLocal_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    // The offset is worked out for the wanted position, so the delta is taken from where the
    // content is now.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position = position + offset;
    // Adding the offset has put the content at the edge; elastic movement gives back part of the
    // overshoot. Pulled 100 past the edge of a 100-unit view, it sits about 35.5 past.
    if (movementType == MovementType::Elastic) {
        Rect vb = ViewBounds();
        if (offset.x != 0) position.x = position.x - RubberDelta(offset.x, vb.width);
        if (offset.y != 0) position.y = position.y - RubberDelta(offset.y, vb.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& d) {
    if (d.button != InputButton::Left) return;
    // The velocity is kept, so the content can glide on from LateUpdate.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = Vector2::zero();
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    // Also runs with no velocity when the content is out of bounds, so that it can come back.
    if (!dragging_ && (offset != Vector2::zero() || velocity != Vector2::zero())) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                float smooth = elasticity;
                // The target is the position at the edge; `speed` is updated by the call and has
                // to be carried to the next frame.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth, dt,
                                                   Mathf::Infinity);
                if (Mathf::Abs(speed) < 1) speed = 0;
                velocity[axis] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, which makes the slowdown
                // independent of the frame rate: at 0.1, a speed of 1000 is 100 a second later.
                // Speeds under 1 are cut to 0 so the glide ends.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (Mathf::Abs(velocity[axis]) < 1) velocity[axis] = 0;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Checked after both axes have moved, since the glide itself may have passed the edge.
            Vector2 o = CalculateOffset(position - content->anchoredPosition());
            position = position + o;
        }
        SetContentAnchoredPosition(position);
    }
    // Needs an earlier position and a nonzero dt to divide by. The blend smooths jerky input: at
    // dt 0.02 the velocity goes 20% of the way to the new one.
    if (dragging_ && inertia && hasPrev_ && dt > 0) {
        Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
        velocity = Vector2::Lerp(velocity, newVelocity, dt * 10);
    }
    Vector2 now = content->anchoredPosition();
    // Comparing with the last frame catches a move from whatever source; the first call just
    // records. `now` is read before the listeners run, so a move they make is reported on the next
    // frame.
    if (hasPrev_ && now != prevPosition_) onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = now;
    hasPrev_ = true;
}

}  // namespace engine
