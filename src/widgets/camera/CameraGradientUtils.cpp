#include "widgets/camera/CameraGradientUtils.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(CameraGradientUtils);

void CameraGradientUtils::Awake() { skyBackground = GetComponent<Camera>(); }

void CameraGradientUtils::SetCameraGradient(const ColorGradient& gradient) {
    // A scene being built calls before the component is awake.
    if (!skyBackground) skyBackground = GetComponent<Camera>();
    if (skyBackground) skyBackground->backgroundGradient = gradient;
}

void CameraGradientUtils::UpdateGradient(const ColorGradient& gradient, float duration) {
    if (!skyBackground) skyBackground = GetComponent<Camera>();
    StopCoroutine(gradientUpdate);
    gradientUpdate = StartCoroutine(BackgroundGradientTransition(gradient, duration));
}

Routine CameraGradientUtils::BackgroundGradientTransition(ColorGradient to, float duration) {
    // A background without keys, or a target without any, has no ends to blend.
    if (!skyBackground || !skyBackground->backgroundGradient || skyBackground->backgroundGradient->keys.empty() ||
        to.keys.empty())
        co_return;
    float u = 0.0f;
    const Color c1 = to.keys.front().color, c2 = to.keys.back().color;
    ColorGradient g = *skyBackground->backgroundGradient;
    std::vector<ColorGradient::Key> k = g.keys;
    ColorGradient::Key s1 = k.front(), s2 = k.back();
    while (u < 1.0f) {
        u += duration > 0.0f ? Time::deltaTime() / duration : 1.0f;
        const float w = Mathf::Clamp(u, 0.0f, 1.0f);
        s1.color = Color::LerpUnclamped(s1.color, c1, w);
        s2.color = Color::LerpUnclamped(s2.color, c2, w);
        // With one key the two ends are that key, and the last written wins.
        k.front() = s1;
        k.back() = s2;
        g.keys = k;
        if (!skyBackground) co_return;
        skyBackground->backgroundGradient = g;
        co_await Wait::Frame();
    }
}

}  // namespace vandoria
