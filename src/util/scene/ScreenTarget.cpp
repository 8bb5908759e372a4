/*
 * Turns a slash-separated path into scene objects and an object into a screen rectangle. The
 * searches split the path once, then scan the engine's object list for active objects whose own
 * and ancestors' names match it from the last segment back. The rectangle comes from the UI layout
 * for a RectTransform, otherwise from world bounds projected through the main camera. Nothing is
 * cached, so a result holds for the moment of the call.
 */
#include "util/scene/ScreenTarget.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace vandoria {

namespace {

// Empty segments vanish: "/A//B/" gives A and B, and a path of slashes alone gives no parts.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c != '/') {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(part);
            part.clear();
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// The object's own name and its ancestors' match the path's segments from the last back.
bool EndsWith(engine::GameObject* obj, const std::vector<std::string>& parts) {
    // For "A/B" the object must be named B and its parent A; ancestors above A are not looked at.
    // Running out of ancestors before segments is a mismatch.
    engine::Transform* t = obj->transform();
    for (auto it = parts.rbegin(); it != parts.rend(); ++it, t = t->parent())
        if (!t || t->gameObject()->name != *it) return false;
    return true;
}

}  // namespace

engine::GameObject* ScreenTarget::Find(const std::string& path) {
    const std::vector<std::string> parts = Split(path);
    // EndsWith accepts any object for an empty list, so without this test an empty path would find
    // the first active object.
    if (parts.empty()) return nullptr;
    for (engine::GameObject* g : engine::detail::AllObjects())
        if (g->activeInHierarchy() && EndsWith(g, parts)) return g;
    return nullptr;
}

std::vector<engine::GameObject*> ScreenTarget::FindAll(const std::string& path) {
    std::vector<engine::GameObject*> found;
    const std::vector<std::string> parts = Split(path);
    if (parts.empty()) return found;
    for (engine::GameObject* g : engine::detail::AllObjects())
        if (g->activeInHierarchy() && EndsWith(g, parts)) found.push_back(g);
    return found;
}

std::optional<engine::Rect> ScreenTarget::RectOf(engine::GameObject* obj) {
    if (!obj) return std::nullopt;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(obj->transform())) {
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(*rt);
        if (r.width > 0.0f && r.height > 0.0f) return r;
        // A UI element without area ends here and is not tried through the camera.
        return std::nullopt;
    }
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return std::nullopt;
    std::optional<engine::Bounds> box;
    if (auto* r = obj->GetComponent<engine::Renderer>())
        box = r->bounds();
    else if (auto* c = obj->GetComponent<engine::Collider>())
        box = c->bounds();
    if (!box) return std::nullopt;
    // The eight corners through the camera; a corner behind it makes the box unusable.
    const engine::Vector3 lo = box->min(), hi = box->max();
    float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the high side in x, y and z: i = 5 takes hi.x, lo.y, hi.z.
        const engine::Vector3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        const engine::Vector3 s = cam->WorldToScreenPoint(corner);
        if (!cam->orthographic && s.z <= 0.0f) return std::nullopt;
        xMin = std::min(xMin, s.x);
        xMax = std::max(xMax, s.x);
        yMin = std::min(yMin, s.y);
        yMax = std::max(yMax, s.y);
    }
    return engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

std::optional<engine::Vector2> ScreenTarget::CentreOf(const std::string& path) {
    // Find may return null, which RectOf answers with an empty result.
    if (auto r = RectOf(Find(path))) return r->center();
    return std::nullopt;
}

}  // namespace vandoria
