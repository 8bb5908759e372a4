#pragma once
// The pot's soil: its skinned mesh's first blend shape is how empty the pot is (100 empty),
// the second a mound that peaks when it is half full; the child "plane" is the surface.
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include "games/nature/K5_LNL_CVP/K5_LNL_CVP.h"

namespace vandoria {

class K5_LNL_CVP::Soil : public engine::Behaviour {
public:
    engine::Ref<K5_LNL_CVP> parent;
    engine::Ref<engine::SkinnedMeshRenderer> skin;
    engine::Ref<engine::Transform> planeCache;

    // Called when added: the skinned mesh of the object.
    void Awake() override { skin = GetComponent<engine::SkinnedMeshRenderer>(); }
    // Takes `v` off the emptiness, raises the mound and the surface with it.
    void Add(float v);
    void Fill() { Add(100); }
    // A physics object landing on the soil goes into it.
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace vandoria
