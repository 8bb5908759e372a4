/*
 * Swings a light on two sine waves and gives it a random colour at random intervals. Start draws
 * the swing and fetches the colours; without a ViewManager the list can stay empty, and then the
 * light only swings.
 */
#include "world/props/TileMusicDiscoLight.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(TileMusicDiscoLight);

void TileMusicDiscoLight::Start() {
    if (ViewManager::instance) listOfColors = ViewManager::instance->GetStrongColors();
    // Each value serves twice: as the swing in degrees on its own axis and as the phase of the
    // other axis.
    movX = engine::Random::Range(5, 30);
    movZ = engine::Random::Range(5, 30);
    if (!meshRenderer && transform()->childCount() > 0)
        meshRenderer = transform()->GetChild(0)->GetComponent<engine::Renderer>();
}

engine::Color TileMusicDiscoLight::Quantized(const engine::Color& c) const {
    // Rounds to steps of 1/255: 0.5 becomes 128/255. Alpha is not taken from the colour but from
    // alphaTransparency, counted in 255ths.
    auto q = [](float v) { return static_cast<float>(std::nearbyint(engine::Mathf::Clamp01(v) * 255.0f)) / 255.0f; };
    return engine::Color(q(c.r), q(c.g), q(c.b), alphaTransparency / 255.0f);
}

void TileMusicDiscoLight::Update() {
    const float now = engine::Time::time();
    if (now > strobeTimeStamp && !listOfColors.empty()) {
        const engine::Color c = listOfColors[static_cast<size_t>(engine::Random::Range(0, int(listOfColors.size())))];
        if (meshRenderer && meshRenderer->material()) meshRenderer->material()->SetColor(Quantized(c));
        strobeTimeStamp = now + engine::Random::Range(strobeTimeMin, strobeTimeMax);
    }
    const float t = engine::Time::realtimeSinceStartup();
    transform()->localRotation = engine::Quaternion::Euler(movX * std::sin(t + movZ), 0.0f, movZ * std::sin(t + movX));
}

}  // namespace vandoria
