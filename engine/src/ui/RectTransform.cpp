/*
 * Works out rectangles from anchors, pivot and size delta relative to the parent's rectangle.
 * Position is stored once, in localPosition; the anchored position and the offsets are computed
 * from it and AnchorReference. As that reference moves when a shape changes, the setters for
 * anchors, pivot and size go through ChangeShape, which puts the anchored positions of this object
 * and its descendants back.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_COPYABLE(RectTransform);

// Each class's table of virtual functions lives here, so using the class links this declaration.
RectTransform::~RectTransform() = default;

RectTransform* RectTransform::Create(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::CreateFilling(const std::string& name, Transform* parent, const Vector2& anchorMin,
                                            const Vector2& anchorMax) {
    RectTransform* rt = Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(Vector2::zero());
    rt->SetAnchoredPosition(Vector2::zero());
    return rt;
}

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    // Under a parent without a rectangle the anchors have no effect: the size is the size delta
    // alone and the reference is the origin.
    return Rect();
}

Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    // The point between the anchors at the pivot's fraction: with a parent from x = -100 to 100,
    // anchors 0 and 0.5 and pivot 0.5, a.x is 0.25 and the reference is -50.
    Vector2 a(Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
              Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y));
    return Vector2(pr.x + pr.width * a.x, pr.y + pr.height * a.y);
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    Vector2 size(pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
    // The origin is at the pivot: a parent 200 wide, anchors 0.25 and 0.75 and size delta 20 give
    // a width of 120, and with pivot 0.5 x is -60.
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(localPosition.x, localPosition.y) - AnchorReference();
}

void RectTransform::PlaceAt(const Vector2& anchored) {
    Vector2 p = AnchorReference() + anchored;
    localPosition = Vector3(p.x, p.y, localPosition.z);
}

void RectTransform::SetAnchoredPosition(const Vector2& v) { PlaceAt(v); }

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return Vector3(a.x, a.y, localPosition.z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    PlaceAt(Vector2(v.x, v.y));
    localPosition = Vector3(localPosition.x, localPosition.y, v.z);
}

void RectTransform::CollectDescendants(std::vector<std::pair<RectTransform*, Vector2>>& out) const {
    for (RectTransform* c : rectChildren()) {
        out.emplace_back(c, c->anchoredPosition());
        c->CollectDescendants(out);
    }
}

// Positions are read before change() runs, because afterwards anchoredPosition would subtract the
// new reference from the old localPosition.
template <class F>
void RectTransform::ChangeShape(F&& change) {
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    CollectDescendants(kept);
    Vector2 own = anchoredPosition();
    change();
    PlaceAt(own);
    for (auto& [rt, anchored] : kept) rt->PlaceAt(anchored);  // parents come before children
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    ChangeShape([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    ChangeShape([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(const Vector2& mn, const Vector2& mx) {
    ChangeShape([&] {
        anchorMin_ = mn;
        anchorMax_ = mx;
    });
}
void RectTransform::SetPivot(const Vector2& v) {
    ChangeShape([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    ChangeShape([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2(1.0f - pivot_.x, 1.0f - pivot_.y));
}

// Moves the lower left corner and keeps the upper right. With size delta 100, pivot 0.5 and
// anchored position 0, going from -50 to -30 gives d = 20, size delta 80 and position 10, so
// offsetMax stays 50.
void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 d = v - offsetMin();
    Vector2 ap = anchoredPosition() + Vector2::Scale(d, Vector2(1.0f - pivot_.x, 1.0f - pivot_.y));
    ChangeShape([&] { sizeDelta_ = sizeDelta_ - d; });
    // ChangeShape has restored the old anchored position, so the new one is set after it. Children
    // need no second pass, as rect() does not depend on position.
    PlaceAt(ap);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 d = v - offsetMax();
    Vector2 ap = anchoredPosition() + Vector2::Scale(d, pivot_);
    ChangeShape([&] { sizeDelta_ = sizeDelta_ + d; });
    PlaceAt(ap);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    glm::mat4 m = localToWorldMatrix();
    for (auto& v : c) v = Vector3(glm::vec3(m * glm::vec4(glm::vec3(v), 1.0f)));
    return c;
}

Rect RectTransform::GetScreenRect() const { return RectTransformUtility::ScreenRect(*this); }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = ParentRect();
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 sd = sizeDelta_;
    float parentSize = i == 0 ? pr.width : pr.height;
    // A parent of 200 with anchors 0 and 1 and a wanted size of 150 gives a size delta of -50.
    sd[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float a = end ? 1.0f : 0.0f;
    Vector2 mn = anchorMin_, mx = anchorMax_, sd = sizeDelta_;
    mn[axis] = a;
    mx[axis] = a;
    sd[axis] = size;
    ChangeShape([&] {
        anchorMin_ = mn;
        anchorMax_ = mx;
        sizeDelta_ = sd;
    });
    Vector2 ap = anchoredPosition();
    // Right edge, inset 10, size 50 and pivot 0.5 give -35, which puts the right side 10 inside
    // the parent's.
    ap[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    PlaceAt(ap);
}

std::vector<RectTransform*> RectTransform::rectChildren() const {
    std::vector<RectTransform*> out;
    // A plain Transform child is left out with all below it; a rectangle directly under one sees
    // an empty parent rectangle, so changes above do not move its reference.
    for (Transform* c : children())
        if (auto* r = dynamic_cast<RectTransform*>(c)) out.push_back(r);
    return out;
}

}  // namespace engine
