/*
 * Finds the graphics of one canvas that lie under a screen point and appends them to the caller's
 * results, last drawn first. Raycast takes the root canvas's graphics in draw order, keeps those
 * belonging to its own canvas, and tests each against its rectangle and then with the graphic's
 * own Raycast. Awake registers the raycaster in InstanceRegistry.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/PoseCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_COPYABLE(GraphicRaycaster);
ENGINE_COPYABLE(Mask);
ENGINE_COPYABLE(RectMask2D);

// Each class's table of virtual functions lives here, so using the class links this declaration.
GraphicRaycaster::~GraphicRaycaster() = default;
Mask::~Mask() = default;
RectMask2D::~RectMask2D() = default;

void GraphicRaycaster::Awake() {
    EventSystem::current();
    InstanceRegistry<GraphicRaycaster>::Register(this);
}

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const Vector2& sp, std::vector<RaycastResult>& results) const {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    Camera* cam = c->eventCamera();
    // With a camera, a point outside its viewport hits nothing, whatever the rectangles would say.
    if (cam) {
        Vector3 vp = cam->ScreenToViewportPoint(Vector3(sp.x, sp.y, 0));
        if (vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) return;
    }
    // Every graphic's test climbs its parents: each parent's pose is worked out once.
    PoseCache poses;
    Canvas* root = c->rootCanvas();
    std::vector<Graphic*> drawn = root->GraphicsInDrawOrder();
    std::vector<RaycastResult> hits;
    for (size_t i = 0; i < drawn.size(); ++i) {
        Graphic* g = drawn[i];
        // The list comes from the root, so it can also hold graphics of nested canvases; those are
        // left to a raycaster on their own canvas.
        if (!g->raycastTarget || Canvas::Of(g) != c) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        Vector3 world;
        // This finds the point on the rectangle's plane, which may lie outside its edges; the next
        // test checks the bounds.
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, sp, cam, world)) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(*rt, sp, cam)) continue;
        if (!g->Raycast(sp, cam)) continue;
        float distance = 0;
        if (cam) {
            // A rectangle seen from the front has its forward axis pointing the same way as the
            // camera's; zero or less means edge-on or from behind.
            if (ignoreReversedGraphics && Vector3::Dot(cam->transform()->forward(), rt->forward()) <= 0) continue;
            distance = Vector3::Distance(cam->transform()->position(), world);
        }
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = const_cast<GraphicRaycaster*>(this);
        r.camera = cam;
        r.distance = distance;
        // The index in the root's draw order, not among the hits, so depths compare across
        // canvases under one root.
        r.depth = static_cast<int>(i);
        r.sortingOrder = Canvas::Of(g)->renderSortingOrder();
        r.overlay = root->renderMode == RenderMode::ScreenSpaceOverlay ||
                    (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera);
        r.screenPosition = sp;
        r.worldPosition = world;
        hits.push_back(r);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace engine
