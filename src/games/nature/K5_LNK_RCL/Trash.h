#pragma once
// A piece of waste on the sand: its highlight pulses while the game allows it, and a touch
// may bring an environment message before the game sends the companion for it.
#include "engine/math/Math.h"
#include "engine/render/Material.h"

#include "games/nature/K5_LNK_RCL/K5_LNK_RCL.h"

namespace vandoria {

class K5_LNK_RCL::Trash : public engine::Behaviour {
public:
    // Shared by every piece for the whole run: the touch-message counter.
    struct State {
        int numAudio = 0;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline int& numAudio = state().numAudio;

    engine::Ref<K5_LNK_RCL> par;
    int type = 0;
    int ri = 0;
    int index = 0;
    float em_freq = 2.0f;
    float em_time = 0.5f;
    float em_amount = 0.5f;
    engine::Color em_color = engine::Color::white();
    float emt = 0.0f;
    float emr = 0.0f;
    engine::MaterialPtr hl_mat;

    // Called before the first frame: the highlight draws in the transparent queue 3299.
    void Start() override;
    // Every frame: the pulse.
    void Update() override;
    // A touch on the piece.
    void OnMouseDown() override;
};

}  // namespace vandoria
