#pragma once
// The rocket's path pieces: a ring to fly through, which lights up when caught, and a
// background object that spins and drifts about the view.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class PK3_GME_RKT;

namespace PK3_GME_RKT_Parts {

class Ring : public engine::Behaviour {
public:
    bool taken = false;
    engine::Vector3 N;  // the path's direction through it: its plane's normal

    // Caught: its glow ramps from black to white in 0.2 s.
    void Take();
    // Free again, its glow off.
    void Detake();
};

class BgObject : public engine::Behaviour {
public:
    engine::Ref<PK3_GME_RKT> parent;
    engine::Vector3 tvel, lvel;  // orbit and spin, degrees a second per axis

    // Draws its rates.
    void Start() override;
    // Spins about its own axes and orbits the centre.
    void Update() override;
};

}  // namespace PK3_GME_RKT_Parts
}  // namespace vandoria
