/*
 * Runs the pad as two states, with interaction telling them apart. While idle, Update asks
 * RideZone each frame whether the companion is inside; a hit sets the deadline in timestamp, and
 * until it passes the zone is not tested again. Awake keeps the material's emission colour before
 * Update first overwrites it, so the end of a glow can put it back.
 */
#include "world/props/TileMusicSoundSquare.h"

#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "core/view/ViewManager.h"
#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileMusicSoundSquare);

void TileMusicSoundSquare::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    audioSource->playOnAwake = false;
    audioSource->volume = 0.5f;
    if (!rend && transform()->childCount() > 0) rend = transform()->GetChild(0)->GetComponent<engine::Renderer>();
    if (rend && rend->material()) initialEmissionColor = rend->material()->GetColor("_EmissionColor");
}

void TileMusicSoundSquare::Start() {
    beep = engine::LoadAudioClip("World/Sounds/effect_beep");
    if (!rend || !rend->material()) return;
    if (ViewManager::instance) {
        const auto strong = ViewManager::instance->GetStrongColors();
        if (!strong.empty())
            rend->material()->SetColor(strong[static_cast<size_t>(engine::Random::Range(0, int(strong.size())))]);
    }
    rend->material()->EnableKeyword("_EMISSION");
}

// One call does one state's work: the frame of the touch only beeps and sets the deadline, and the
// glow starts on the next frame.
void TileMusicSoundSquare::Update() {
    const float now = engine::Time::time();
    if (!interaction) {
        if (!RideZone::CompanionIn(transform()->position(), ZONE_RADIUS)) return;
        interaction = true;
        timestamp = now + GLOW_SECONDS;
        audioSource->pitch = engine::Random::Range(1.0f, 3.0f);
        if (beep) audioSource->PlayOneShot(beep);
        ++beeps;
        return;
    }
    if (!rend || !rend->material()) return;
    if (now > timestamp) {
        interaction = false;
        rend->material()->SetColor("_EmissionColor", initialEmissionColor);
        return;
    }
    // The pulse follows game time, not the moment of touch, so a glow can begin at any brightness.
    // PingPong rises for one second and falls for the next: 12.25 gives 0.25 and 13.25 gives 0.75,
    // before the gamma conversion.
    const float v = engine::Mathf::LinearToGammaSpace(engine::Mathf::PingPong(now, 1.0f));
    rend->material()->SetColor("_EmissionColor", engine::Color(1.0f * v, 0.92156863f * v, 0.015686275f * v, v));
}

}  // namespace vandoria
