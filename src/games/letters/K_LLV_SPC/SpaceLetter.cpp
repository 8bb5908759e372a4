/*
 * Moves one letter with two springs stepped in physics time: one blends its rotation between rest
 * and facing the camera, the other scales it about its base size. Start takes the base size from
 * the current local scale, so that scale must be set before it runs. A tap only starts a timer,
 * which the following steps turn into extra size.
 */
#include "games/letters/K_LLV_SPC/SpaceLetter.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(SpaceLetter);

using engine::Quaternion;
using engine::Vector3;

void SpaceLetter::Start() {
    base_size = transform()->localScale;
    // Makes 1 + size_state * size_increment zero, so the letter starts with no size; an increment
    // of 0.5 gives -2. The increment must not be zero.
    size_state = -1.0f / size_increment;
    view = engine::Camera::main();
}

void SpaceLetter::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    float a = highlight ? 1.0f : 0.0f;
    if (mdt > 0.0f) {
        mdt -= dt;
        // The tap adds to the highlight: an aimed-at letter that is tapped heads for 1.5, a plain
        // one for 0.5.
        a += 0.5f;
    }
    // The turn spring: 0 resting, 1 facing the camera.
    const float oldMix = rot_mix;
    rot_mix = engine::Mathf::Clamp01(rot_mix + rot_mix_vel * 0.8f * dt);
    const float goal = highlight || taken ? 1.0f : 0.0f;
    rot_mix += (goal - rot_mix) * rot_mix_k;
    rot_mix_vel = (rot_mix - oldMix) / dt;
    if (!view) view = engine::Camera::main();
    if (engine::Camera* cam = view.get()) {
        engine::Transform* c = cam->transform();
        const Vector3 toCam = c->position() - transform()->position();
        if (toCam.sqrMagnitude() > 1e-8f) hl_rot = Quaternion::LookRotation(toCam, c->up());
    }
    transform()->localRotation = Quaternion::Slerp(rest_rot, hl_rot, rot_mix);
    // The size spring.
    const float oldSize = size_state;
    size_state += size_vel * 0.8f * dt;
    size_state += (a - size_state) * grow_k;
    size_vel = (size_state - oldSize) / dt;
    transform()->localScale = base_size * (1.0f + size_state * size_increment);
}

void SpaceLetter::OnMouseDown() {
    mdt = TAP_PULSE_SECONDS;
    if (!clip) return;
    if (engine::GameObject* voice = engine::GameObject::Find("NameLetterInSpace"))
        if (auto* source = voice->GetComponent<engine::AudioSource>()) {
            source->clip = clip;
            source->Play();
        }
}

void SpaceLetter::Kill() {
    // Reuses a body the letter already has, so a repeated call adds no second one.
    if (!GetComponent<engine::Rigidbody>()) gameObject()->AddComponent<engine::Rigidbody>();
    engine::Destroy(gameObject(), KILL_SECONDS);
}

}  // namespace vandoria
