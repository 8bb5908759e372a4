#pragma once
// The end tile's portal. Activated when the character steps in: its lines rise faster and
// are born more often, and its mesh takes the active colour.
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

class CodingPortal : public engine::Behaviour {
public:
    engine::Vector3 speed{0, 1, 0};
    float linesCooldownBase = 2.0f;
    float sparksCooldownMax = 0.1f;
    float lineLifeDuration = 1.0f;
    float sparkAnimationDuration = 2.0f;
    engine::Color activeColor = engine::Color(1.0f, 0.85f, 0.2f, 1.0f);
    engine::Ref<engine::Renderer> portalMeshRdr;
    bool activated = false;

    void ActivatePortal();
};

}  // namespace vandoria
