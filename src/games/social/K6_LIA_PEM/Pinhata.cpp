/*
 * Runs the pinata from hanging to removal, with fixFallingPosition as the switch. While it is
 * false, Update passes taps to Hitted and swings forceHolder; once BrokePinnata has set it, Update
 * just counts down to the removal and FixedUpdate steers the halves for a time. Start has to run
 * first, since it collects the audio sources and makes the mask that taps are tested against.
 * References to scene parts are tested before use, so a pinata without some of them still runs.
 */
#include "games/social/K6_LIA_PEM/Pinhata.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/bundles/ABManager.h"

namespace vandoria {

ENGINE_COPYABLE(Pinhata);

using engine::Vector3;

namespace {

// The clip comes from the bundle when there is a bundle manager, otherwise from the sound folder,
// where the bundle name plays no part.
engine::AudioClipPtr FxClip(const std::string& bundle, const std::string& name) {
    if (ABManager::instance) return ABManager::instance->GetAsset<engine::AudioClip>(bundle, name);
    return engine::LoadAudioClip("AssetBundle/Sounds/Sound FX/" + name);
}

}  // namespace

void Pinhata::Start() {
    audioSrcs.clear();
    for (auto* s : gameObject()->GetComponentsInChildren<engine::AudioSource>(true)) audioSrcs.emplace_back(s);
    // Turns the layer's number into the bit mask that Raycast takes: layer 8 gives 256.
    pinhataLayer = 1 << gameObject()->layer;
    SetEmission(false);
    for (size_t i = 0; i < partsFloorPosition.size(); ++i)
        if (partsFloorPosition[i]) {
            const Vector3 p = partsFloorPosition[i]->position();
            partsFloorPositionV2[i] = engine::Vector2(p.x, p.z);
        }
    if (!audioSrcs.empty() && audioSrcs[0]) audioSrcs[0]->clip = FxClip("sounds/fx/projectile_hit", "projectile_hit");
    for (size_t i = 0; i < fillingClips.size(); ++i)
        fillingClips[i] = FxClip("sounds/fx/fairy", "fairy_" + std::to_string(i + 1));
}

void Pinhata::SetEmission(bool on) {
    if (hitParticles) hitParticles->emission.enabled = on;
}

void Pinhata::Update() {
    const float dt = engine::Time::deltaTime();
    // Hitted sets 0.125 s, so at 60 frames a second the sparks stop in the eighth frame after the
    // hit.
    emitTime -= dt;
    if (emitTime < 0.0f && hitParticles && hitParticles->emission.enabled) SetEmission(false);

    // This branch ends in a return, so a broken pinata takes no more taps and no longer swings.
    if (fixFallingPosition) {
        confetisLifetime -= dt;
        if (confetisLifetime < 0.0f) {
            if (hitParticles) engine::Destroy(hitParticles->gameObject());
            for (const auto& g : {conffetis, conffetisInsidePinnata[0], conffetisInsidePinnata[1]})
                if (g) engine::Destroy(g.get());
            for (const auto& part : pinnataParts)
                if (part) engine::Destroy(part->gameObject());
            if (pinnataRope) engine::Destroy(pinnataRope->gameObject());
            // Removes this component alone, after the whole objects above, so the countdown does
            // not go on.
            engine::Destroy(this);
        }
        return;
    }

    if (engine::Input::GetMouseButtonDown(0)) {
        engine::Debug::Log("Input mouse down 0");
        if (engine::Camera* cam = engine::Camera::main()) {
            const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(ray, hit, 100.0f, pinhataLayer)) Hitted(hit.point);
        }
    }

    if (animHitting && forceHolder) {
        // The push lasts 0.25 s: at 120 degrees a second it turns the holder by 30 degrees.
        hitRotTimer -= dt;
        if (hitRotTimer > 0.0f) {
            forceHolder->Rotate(hitRot * dt);
        } else {
            // The target keeps the present yaw, so the tilt is eased out while the twist stays.
            const engine::Quaternion upright = engine::Quaternion::Euler(0, forceHolder->localEulerAngles().y, 0);
            const engine::Quaternion now = forceHolder->localRotation;
            if (engine::Quaternion::Angle(now, engine::Quaternion::identity()) > 1.0f)
                forceHolder->localRotation = engine::Quaternion::Lerp(now, upright, dt * fixRotationSpeed);
        }
    }
}

void Pinhata::Hitted(const Vector3& point) {
    engine::Debug::Log("Particles hit");
    if (hitParticles) hitParticles->transform()->SetPosition(point);
    emitTime = 0.125f;
    SetEmission(true);

    hitRot = (forceHolder ? forceHolder->forward() : Vector3(0, 0, 1)) * hitForce;
    // Replaces the y part with a random twist, so that hits differ from one another.
    hitRot.y = static_cast<float>(engine::Random::Range(-180, 180));
    hitRotTimer = 0.25f;

    if (!audioSrcs.empty() && audioSrcs[0]) {
        audioSrcs[0]->pitch = engine::Random::Range(0.6f, 2.0f);
        audioSrcs[0]->Play();
    }
    if (audioSrcs.size() > 1 && audioSrcs[1]) {
        audioSrcs[1]->clip = fillingClips[static_cast<size_t>(engine::Random::Range(0, 3))];
        if (audioSrcs[1]->clip) audioSrcs[1]->Play();
    }
    if (!animHitting) {
        if (animtr) animtr->SetTrigger("hitting");
        animHitting = true;
    }
    // Sparks, push and sounds have already happened by here, so a hit that does not count still
    // gets its response.
    if (!ableToDecreaseHits) return;
    // Starting from 10, the tenth counted hit leaves 0 and the eleventh gives -1, which breaks the
    // pinata. The pieces are already loose when onBroke runs.
    hitsToBroke -= 1;
    if (hitsToBroke < 0) {
        BrokePinnata();
        if (onBroke) onBroke();
        fixFallingPosition = true;
    }
}

// The animator goes off first so that it no longer drives the nodes. The bodies must stop being
// kinematic before the torques, which have no effect on a kinematic body.
void Pinhata::BrokePinnata() {
    if (animtr) animtr->SetEnabled(false);
    fixFallingPosition = true;
    for (const auto& body : {pinnataParts[0], pinnataParts[1], pinnataRope})
        if (body) body->isKinematic = false;
    if (pinnataParts[0]) pinnataParts[0]->AddTorque(Vector3(10, -15, 10));
    if (pinnataParts[1]) pinnataParts[1]->AddTorque(Vector3(-15, -20, 15));
    for (const auto& o : pinnataPartsNavMeshObstacles)
        if (o) o->SetEnabled(true);
    for (const auto& g : {conffetisInsidePinnata[0], conffetisInsidePinnata[1], conffetis})
        if (g) g->SetActive(true);
}

void Pinhata::FixedUpdate() {
    if (!fixFallingPosition || timeOver) return;
    const float dt = engine::Time::fixedDeltaTime();
    timeToFixPosition -= dt;
    for (size_t i = 0; i < pinnataParts.size(); ++i) {
        engine::Rigidbody* part = pinnataParts[i].get();
        if (!part || !partsFloorPosition[i]) continue;
        const Vector3 now = part->transform()->position();
        // Covers a share of the remaining way per step: with 0.02 s and adjustSpeed 4 that is 8
        // percent, so the half slows as it nears its point. The clamp keeps a long step from
        // overshooting.
        Vector3 target =
            Vector3::Lerp(now, partsFloorPosition[i]->position(), engine::Mathf::Clamp01(dt * adjustSpeed));
        // Height is left to gravity, so the half falls while it is being steered sideways.
        target.y = now.y;
        partsLerpPos[i] = target;
        part->MovePosition(target);
    }
    // The drag brings the pieces to rest, and timeOver makes later steps return at once.
    if (timeToFixPosition < 0.0f) {
        for (const auto& body : {pinnataRope, pinnataParts[0], pinnataParts[1]})
            if (body) {
                body->angularDrag = 10.0f;
                body->drag = 7.0f;
            }
        timeOver = true;
    }
}

}  // namespace vandoria
