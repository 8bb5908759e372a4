/*
 * Runs a 2D drag from press to release: the press stores a return point, each drag event puts the
 * object under the finger, and the release gathers the colliders there. lastHits and hittedPos are
 * filled before onHitElementAction is called, so the action can read both.
 */
#include "widgets/drag/Drag2DWithAction.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/host/AudioManager.h"
#include "widgets/drag/PointerRay.h"

namespace vandoria {

ENGINE_COPYABLE(Drag2DWithAction);

using namespace engine;

namespace {
float CameraZ() {
    Camera* cam = Camera::main();
    return cam ? cam->transform()->position().z : 0.0f;
}
bool Under(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}
}  // namespace

void Drag2DWithAction::Creation() { _transform = transform(); }

void Drag2DWithAction::StartStep() {
    initPos = transform()->position();
    initLocalPos = transform()->localPosition;
    initRotation = transform()->rotation();
}

void Drag2DWithAction::PressStep() { initDragPos = transform()->position(); }

// The depth counts from the camera: one at z -10 that looks along +z gets depth 10, which is z 0.
void Drag2DWithAction::DragStep() { transform()->SetPosition(PointerRay::WorldAtDepth(-CameraZ())); }

void Drag2DWithAction::ReleaseStep() {
    lastHits.clear();
    for (Collider2D* c : HasHittedSomething()) lastHits.emplace_back(c);
    if (lastHits.empty()) {
        ReturnToInitialPos("WRONG_SOUND");
        return;
    }
    if (onHitElementAction) onHitElementAction();
}

std::vector<Collider2D*> Drag2DWithAction::HasHittedSomething() {
    const Vector3 p = PointerRay::WorldAtDepth(1 - CameraZ());
    std::vector<Collider2D*> hits = Physics2D::OverlapPointAll(Vector2(p.x, p.y));
    if (hits.empty()) return hits;
    // The dragged object is under the finger too, so its own colliders would otherwise count as a
    // hit.
    std::erase_if(hits, [this](Collider2D* c) { return Under(c->transform(), transform()); });
    hittedPos = PointerRay::WorldAtDepth(-CameraZ());
    return hits;
}

void Drag2DWithAction::SetHitPosition() { transform()->SetPosition(hittedPos); }

void Drag2DWithAction::ReturnToInitialPos(const std::string& soundType) {
    // This is the position at the latest press, not the one from StartStep. A name that matches
    // neither sound moves the object silently.
    transform()->SetPosition(initDragPos);
    if (!AudioManager::instance) return;
    if (soundType == "SUCCESS_SOUND")
        AudioManager::instance->PlaySuccessSound();
    else if (soundType == "WRONG_SOUND")
        AudioManager::instance->PlayWrongSound();
}

}  // namespace vandoria
