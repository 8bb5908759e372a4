#pragma once
#include "engine/math/ColorGradient.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

// Sets or blends the gradient sky behind its camera. Only the first and last colour keys
// blend; the other keys and every key's position stay.
class CameraGradientUtils : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> skyBackground;  // the camera whose background is the gradient
    engine::Coroutine gradientUpdate;           // the running blend

    // Called when created: the camera on the same object is taken.
    void Awake() override;
    // The background becomes `gradient` at once.
    void SetCameraGradient(const engine::ColorGradient& gradient);
    // Stops the running blend and starts one toward `gradient` from the background as it is now.
    void UpdateGradient(const engine::ColorGradient& gradient, float duration);
    // The blend: each frame the end keys move by the share of the time gone from where the last
    // step left them, so the blend runs ahead of a straight line and lands on the target.
    engine::Routine BackgroundGradientTransition(engine::ColorGradient to, float duration);
};

}  // namespace vandoria
