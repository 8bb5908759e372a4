/*
 * Keeps a toy's logical position P apart from the drawn one. The mouse handlers set the clicked
 * and dragging flags; Update reads them each frame, moves P with the finger, tests the target box
 * and finally writes P plus a shift towards the camera to the transform. A drop on the target ends
 * the drag inside Update, so the later OnMouseUp finds both flags cleared and reports nothing.
 */
#include "games/letters/PK3_LLK_DRP/DragToArea.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(DragToArea);

using engine::Vector3;

namespace {
void PlaySound(const engine::Ref<engine::AudioSource>& source) {
    if (source && source->clip) source->Play();
}
}  // namespace

void DragToArea::Start() {
    initPos = transform()->position();
    P = initPos;
}

// Needed after the toy is moved from outside: otherwise the next Update would put it back at the
// old P.
void DragToArea::ResetPos() { P = transform()->position(); }

void DragToArea::ReleaseGrab() {
    PlaySound(putSound);
    // Lets the approach shrink again in Update, and keeps OnMouseUp from playing the put sound a
    // second time.
    clicked = false;
}

Vector3 DragToArea::Footing() const {
    const auto* box = GetComponent<engine::BoxCollider>();
    if (!box) return transform()->position();
    const Vector3 size = box->size;
    const Vector3 centre = box->center;
    // Half the height below the box's centre in local space, so the toy's rotation and scale are
    // taken into account.
    return transform()->TransformPoint(centre - Vector3(0.0f, size.y * 0.5f, 0.0f));
}

Vector3 DragToArea::DropPoint(const engine::BoxCollider& box, const Vector3& footing, bool centre) {
    const engine::Transform* t = box.transform();
    const Vector3 c = box.center;
    const Vector3 s = box.size;
    Vector3 local = t->InverseTransformPoint(footing);
    if (centre) {
        local.x = c.x;
        local.z = c.z;
    } else {
        // With centre 0 and size 4 the range is -1 to 1, so a footing at 1.5 lands at 1. The size
        // must not be negative, as std::clamp needs its low bound first.
        local.x = std::clamp(local.x, c.x - s.x * 0.25f, c.x + s.x * 0.25f);
        local.z = std::clamp(local.z, c.z - s.z * 0.25f, c.z + s.z * 0.25f);
    }
    local.y = c.y - s.y * 0.5f;
    return t->TransformPoint(local);
}

// False without a main camera or when the ray misses the plane; `point` is then left unchanged.
bool DragToArea::PointerOnPlane(const Vector3& through, Vector3& point) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
    const engine::Plane plane(cam->transform()->forward(), through);
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return false;
    point = ray.GetPoint(enter);
    return true;
}

void DragToArea::OnMouseDown() {
    clicked = true;
    PlaySound(grabSound);
    if (!rightOption) {
        // clicked is already set, so a wrong toy still comes forward while held, but dragging
        // stays false and P does not change.
        if (onError) onError();
        return;
    }
    dragging = true;
    lastPos = P;
    toOffset = nearOffset;
    if (!PointerOnPlane(transform()->position(), lastMousePosition)) lastMousePosition = transform()->position();
    // A difference of two points on the toy, so the shift towards the camera cancels out.
    downOffset = Footing() - transform()->position();
}

void DragToArea::OnMouseUp() {
    if (clicked) ReleaseGrab();
    // Still dragging means the target was not reached, so the toy returns to where it was grabbed.
    if (dragging) {
        dragging = false;
        P = lastPos;
        engine::Debug::Log(" - Wrong");
        if (onError) onError();
    }
    dragging = false;
}

void DragToArea::Update() {
    const float dt = engine::Time::deltaTime();
    if (clicked) {
        const bool before = approch < 1.0f;
        // Grows from 0 to 1 in 1 / offsetVelocity seconds: at 2, about half a second. onObjectGrab
        // fires in the frame that reaches 1, so a shorter press does not call it.
        approch = std::min(1.0f, approch + dt * offsetVelocity);
        if (before && approch >= 1.0f && onObjectGrab) onObjectGrab();
    } else {
        approch = std::max(0.0f, approch - dt * offsetVelocity);
    }

    engine::Camera* cam = engine::Camera::main();
    if (dragging && cam) {
        Vector3 now;
        if (PointerOnPlane(P, now)) {
            const Vector3 forward = cam->transform()->forward();
            Vector3 moved = now - lastMousePosition;
            // Takes out the part along the view direction, so dragging does not change the toy's
            // depth. Adding the movement rather than the point keeps the toy from jumping to the
            // finger.
            moved = moved - forward * Vector3::Dot(moved, forward);
            P = P + moved;
            lastMousePosition = now;
        }
        engine::RaycastHit hit;
        const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
        // Tests this one collider, so the toy itself or other objects in front do not block the
        // ray.
        if (target && target->gameObject()->activeInHierarchy() && target->Raycast(ray, hit, cam->farClipPlane)) {
            dragging = false;
            ReleaseGrab();
            // DropPoint works on the footing, so the offset is added before and taken off after.
            // onComplete comes last and finds P at its final place.
            P = DropPoint(*target, P + downOffset, center) - downOffset;
            engine::Debug::Log(" - Correct");
            if (onComplete) onComplete();
        }
    }

    Vector3 drawn = P;
    if (cam) {
        const Vector3 toCamera = cam->transform()->position() - P;
        // The length test avoids normalizing a zero vector. The shift goes into `drawn` and not P,
        // so it does not build up from frame to frame.
        if (toCamera.magnitude() >= 0.00001f) drawn = P + toCamera.normalized() * (approch * nearOffset);
    }
    transform()->SetPosition(drawn);
}

void DragToArea::CreateOutlines(const engine::MaterialPtr& material) {
    struct Source {
        engine::Renderer* renderer;
        engine::MeshPtr mesh;
    };
    // All sources are collected before the first outline is created, and outlines from an earlier
    // call are left out by name, so no outline gets one of its own.
    std::vector<Source> sources;
    for (auto* r : GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (r->gameObject()->name == "outline") continue;
        auto* filter = r->GetComponent<engine::MeshFilter>();
        sources.push_back({r, filter ? filter->sharedMesh : nullptr});
    }
    for (auto* r : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) sources.push_back({r, r->sharedMesh});
    for (const Source& s : sources) {
        engine::GameObject* outline = engine::GameObject::Create("outline", s.renderer->gameObject());
        // A shell a little larger than the part, so its see-through colour rims the toy.
        outline->transform()->localScale = Vector3::one() * OUTLINE_SCALE;
        outline->AddComponent<engine::MeshFilter>()->sharedMesh = s.mesh;
        auto* drawn = outline->AddComponent<engine::MeshRenderer>();
        // One copy of the material for each slot of the part and at least one: 3 slots give 3,
        // none gives 1.
        drawn->sharedMaterials.assign(std::max<size_t>(1, s.renderer->sharedMaterials.size()), material);
    }
}

}  // namespace vandoria
