#pragma once
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// A light on the scene. Directional lights shine along their object's forward axis;
// point lights from its position, fading to nothing at `range`. Renderers add the
// scene's ambient colour (RenderSettings) to what the lights give; a scene without
// a light is lit by a default one from the upper left.
class Light : public Behaviour {
public:
    ~Light() override;
    enum class Type { Directional, Point };
    Type type = Type::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    // Layers it lights (by GameObject::layer bit).
    int cullingMask = ~0;
};

// Scene-wide lighting settings.
struct RenderSettings {
    struct State {
        Color ambientLight = Color(0.4f, 0.4f, 0.45f, 1.0f);
        float ambientIntensity = 1.0f;
        MaterialPtr skybox;
    };
    static State& state();
    // Added to every lit surface's light, scaled by `ambientIntensity`.
    static inline Color& ambientLight = state().ambientLight;
    static inline float& ambientIntensity = state().ambientIntensity;
    // The sky's material (a procedural sky: "_SkyTint", "_GroundColor", "_AtmosphereThickness",
    // "_Exposure"), or none; the window clears to its tint.
    static inline MaterialPtr& skybox = state().skybox;
    // The ambient term a lit surface receives.
    static Color ambient() { return ambientLight * ambientIntensity; }
};

}  // namespace engine
