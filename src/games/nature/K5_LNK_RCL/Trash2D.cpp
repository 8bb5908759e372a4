/*
 * Lets a piece be dragged onto a container and judges the drop. Trigger events keep the list of
 * containers being touched, Update picks the nearest of them as cur while dragging, and Release
 * compares its type with the piece's and reports the result to the game. Without a drag the piece
 * spins and glides back to src_pos. NoGyro::locked is held for the length of a drag, so each way
 * out of a drag has to clear it.
 */
#include "games/nature/K5_LNK_RCL/Trash2D.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include "games/nature/K5_LNK_RCL/Container.h"
#include "util/orientation/NoGyro.h"

namespace vandoria {

using engine::Vector3;

void K5_LNK_RCL::Trash2D::Start() {
    start_scale = transform()->localScale;
    started_ = true;
}

void K5_LNK_RCL::Trash2D::OnTriggerEnter(engine::Collider& other) {
    Container* c = other.gameObject()->GetComponent<Container>();
    if (!c) return;
    for (const auto& have : currentCollisions)
        if (have.get() == c) return;
    currentCollisions.emplace_back(c);
}

void K5_LNK_RCL::Trash2D::OnTriggerExit(engine::Collider& other) {
    Container* c = other.gameObject()->GetComponent<Container>();
    // Dead references are swept out together with the container that was left.
    std::erase_if(currentCollisions, [c](const engine::Ref<Container>& r) { return !r || r.get() == c; });
}

Vector3 K5_LNK_RCL::Trash2D::projectPointer(engine::Camera* c) const {
    Vector3 screen = engine::Input::mousePosition();
    if (engine::Input::touchCount() > 0) {
        const engine::Vector2 p = engine::Input::GetTouch(0).position;
        screen = Vector3(p.x, p.y, 0.0f);
    }
    screen.z = 0.0f;
    if (!c) return transform()->position();
    const engine::Ray ray = c->ScreenPointToRay(screen);
    // The plane faces the camera and passes through the piece, so dragging keeps the piece's depth
    // along the camera's view.
    const engine::Plane plane(c->transform()->forward(), transform()->position());
    float enter = 0.0f;
    plane.Raycast(ray, enter);
    return ray.GetPoint(enter);
}

void K5_LNK_RCL::Trash2D::OnMouseDown() {
    last_p = projectPointer(cam.get());
    drag = true;
    NoGyro::locked = true;
    if (arrows_go) arrows_go->SetActive(false);
}

void K5_LNK_RCL::Trash2D::OnMouseUp() { Release(); }

void K5_LNK_RCL::Trash2D::Release() {
    // Both OnMouseUp and Update may end the same drag; this check lets the drop be judged once.
    if (!drag) return;
    if (arrows_go) arrows_go->SetActive(true);
    drag = false;
    // Cleared so that the arrival sound can play again when the piece gets home.
    in_place = false;
    NoGyro::locked = false;
    engine::Ref<Container> chosen = cur;
    cur = nullptr;
    if (!chosen) return;
    chosen->Deselect();
    if (!par) return;
    if (chosen->type == type) {
        par->OnCorrectContainer();
        chosen->SetCount(chosen->count() + 1);
    } else {
        par->StartCoroutine(par->IncorrectContainer());
    }
}

void K5_LNK_RCL::Trash2D::Update() {
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime();
    if (drag) {
        // A finger lifted off the piece still ends the drag.
        if (!engine::Input::GetMouseButton(0)) Release();
    }
    // Tested again because Release above may just have ended the drag.
    if (drag) {
        t->SetPosition(projectPointer(cam.get()));
        Container* best = nullptr;
        float bestDistance = 100000.0f;
        for (const auto& c : currentCollisions) {
            if (!c) continue;
            const float rowScale = c->transform()->parent() ? c->transform()->parent()->localScale.x : 1.0f;
            const float rowX = c->transform()->parent() ? c->transform()->parent()->localPosition.x : 0.0f;
            // The container's x is brought out of its row first: a row at 0.5 with scale 2 puts a
            // container at local 1 at 2.5, which is 0.5 from a piece at 2. Height and depth do not
            // count.
            const float d = std::abs(rowX + c->transform()->localPosition.x * rowScale - t->localPosition.x);
            if (d < bestDistance) {
                bestDistance = d;
                best = c.get();
            }
        }
        // With no container touched, best is null, and the old choice is deselected and dropped.
        if (best != cur.get()) {
            if (best) best->PlayAudio();
            if (cur) cur->Deselect();
            cur = best;
        }
        if (cur) cur->Select();
    } else {
        t->Rotate(rot_vel * dt, engine::Transform::Space::World);
        const Vector3 to = src_pos - t->localPosition;
        const float dist = to.magnitude();
        // The last step is cut to the remaining distance, so the piece settles exactly on src_pos.
        if (dist > 0.0f) t->localPosition = t->localPosition + to.normalized() * std::min(dist, ret_vel * dt);
        if (Vector3::Distance(src_pos, t->localPosition) <= 0.000001f && !in_place) {
            if (!par || par->timesIncorrect != 2)
                if (auto* s = GetComponent<engine::AudioSource>(); s && s->clip) s->Play();
            in_place = true;
        }
    }
    if (cset && cset->ground_line) {
        const float g = cset->ground_line->transform()->localPosition.y;
        const float span = src_pos.y - g;
        if (span != 0.0f) {
            // Full size at the height of src_pos, half size at the ground line: with the line at 0
            // and src_pos at 2, a height of 1 gives 0.75.
            const float f = (t->localPosition.y - g) / span * 0.5f + 0.5f;
            t->localScale = start_scale * f;
        }
    }
}

void K5_LNK_RCL::Trash2D::Kill() {
    NoGyro::locked = false;
    engine::Destroy(gameObject());
}

void K5_LNK_RCL::Trash2D::OnDestroy() {
    // The lock is touched just for a piece destroyed in mid-drag; an idle piece leaves it as it
    // is.
    if (drag) NoGyro::locked = false;
}

}  // namespace vandoria
