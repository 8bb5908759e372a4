/*
 * Fits a root canvas to the screen and answers questions that depend on how canvases nest. Refresh
 * writes the size, position and scale of the root's RectTransform; CanvasUpdater calls it in each
 * of its passes, after Awake has registered the canvas. Nested canvases keep no scale, camera or
 * render mode of their own in effect: those queries climb to the root and read its fields.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COPYABLE(Canvas);

// Each class's table of virtual functions lives here, so using the class links this declaration.
Canvas::~Canvas() = default;

void Canvas::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
    // Called for its effect: fetching the service makes sure that the hooks which refresh canvases
    // exist.
    CanvasUpdater::Get();
    InstanceRegistry<Canvas>::Register(this);
}

void Canvas::OnEnable() { Refresh(); }

// Null while the object has a plain Transform, which is why Awake adds a RectTransform and other
// callers test the result.
RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Canvas::Of(const Component* c) { return c ? c->GetComponentInParent<Canvas>() : nullptr; }

// The search starts at the parent so that this canvas does not find itself.
bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

// Goes on to the top of the hierarchy and keeps the last canvas found, so the outermost one wins
// and disabled canvases count too. Without any canvas above, the result is this one.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return 1.0f;
    return root->scaleFactor_;
}

// Zero, negative and NaN values are ignored. On a root with an enabled CanvasScaler, the next
// Refresh replaces the value set here.
void Canvas::SetScaleFactor(float f) {
    if (f > 0) scaleFactor_ = f;
}

int Canvas::renderSortingOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    // Of cannot return null here, because isRootCanvas was false and so a canvas exists above. A
    // nested canvas with order 5 and no override, inside a root with order 2, reports 2.
    return Of(transform()->parent())->renderSortingOrder();
}

// Null for an overlay canvas and also for a camera canvas with no camera set; a world canvas falls
// back to the main camera.
Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->worldCamera.get();
        case RenderMode::WorldSpace: return root->worldCamera ? root->worldCamera.get() : Camera::main();
    }
    return nullptr;
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) {
        auto* rt = rectTransform();
        return rt ? rt->GetScreenRect() : Rect();
    }
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void Canvas::Refresh() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float s = scaleFactor_;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        s = scaler->ComputeScaleFactor(Vector2(w, h), Screen::dpi());
    // Written as a negated test so that NaN falls back to 1 as well.
    if (!(s > 0)) s = 1.0f;
    scaleFactor_ = s;

    // With both anchors on one point, sizeDelta is the size itself. A 1920 x 1080 screen at scale
    // 2 then gives a canvas of 960 x 540 units. Each value is compared first, so an unchanged
    // canvas calls none of these setters.
    if (rt->anchorMin() != Vector2::zero() || rt->anchorMax() != Vector2::zero())
        rt->SetAnchors(Vector2::zero(), Vector2::zero());
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot(Vector2(0.5f, 0.5f));
    Vector2 size(w / s, h / s);
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);

    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    if (cam) {
        Transform* ct = cam->transform();
        float d = planeDistance;
        // Height of the camera's view at the plane distance. A 60 degree view at distance 100 is 2
        // * 100 * tan(30) = 115.5 high, so on a 1080 pixel screen one pixel covers about 0.107
        // world units.
        float worldHeight = cam->orthographic ? 2.0f * cam->orthographicSize
                                              : 2.0f * d * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
        float unit = h > 0 ? worldHeight / h : 1.0f;
        rt->SetRotation(ct->rotation());
        rt->SetPosition(ct->position() + ct->forward() * d);
        Vector3 ls(s * unit, s * unit, s * unit);
        // localScale is multiplied by the parent's scale, so that is divided out first; an axis
        // with scale 0 counts as 1 to avoid dividing by zero.
        Vector3 ps = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
        rt->localScale =
            Vector3(ls.x / (ps.x != 0 ? ps.x : 1), ls.y / (ps.y != 0 ? ps.y : 1), ls.z / (ps.z != 0 ? ps.z : 1));
    } else {
        rt->SetRotation(Quaternion::identity());
        // Here one world unit is one pixel. The pivot is the centre, so placing it at half the
        // screen puts the lower left corner at the origin. A camera canvas without a camera ends
        // up here too.
        rt->SetPosition(Vector3(w * 0.5f, h * 0.5f, 0.0f));
        Vector3 ps = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
        rt->localScale = Vector3(s / (ps.x != 0 ? ps.x : 1), s / (ps.y != 0 ? ps.y : 1), s / (ps.z != 0 ? ps.z : 1));
    }
}

void Canvas::ForceUpdateCanvases() { CanvasUpdater::Get().UpdateAll(); }

namespace {
// Lists a parent's graphics before those of its children, which gives the draw order. An inactive
// object ends the walk for its whole subtree. top skips the canvas test for the starting object,
// which GraphicsInDrawOrder has already checked.
void CollectGraphics(GameObject* g, std::vector<Graphic*>& out, bool top) {
    if (!g->activeInHierarchy()) return;
    if (!top)
        if (auto* c = g->GetComponent<Canvas>(); c && !c->enabled()) return;  // a switched-off canvas hides its subtree
    for (auto* gr : g->GetComponents<Graphic>())
        if (gr->enabled()) out.push_back(gr);
    for (Transform* child : g->transform()->children()) CollectGraphics(child->gameObject(), out, false);
}
}  // namespace

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    if (isActiveAndEnabled()) CollectGraphics(gameObject(), out, true);
    return out;
}

}  // namespace engine
