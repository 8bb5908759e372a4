/*
 * Polls the animator's flag each frame and lets the carried bodies go the first time it is set.
 * `released` makes this happen once, whether Update or another caller triggers it.
 */
#include "games/nature/K5_LNL_CVP/ToolRelease.h"

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(ToolRelease);

void ToolRelease::Update() {
    auto* animator = GetComponent<engine::Animator>();
    if (!released && animator && animator->GetBool("release")) Release();
}

void ToolRelease::Release() {
    if (released) return;
    released = true;
    for (auto* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>()) {
        // Detached with its world pose kept, so the tool's further movement no longer carries the
        // body along.
        body->transform()->SetParent(nullptr, true);
        body->isKinematic = false;
        body->useGravity = true;
    }
    for (auto* fx : gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) fx->Play();
}

}  // namespace vandoria
