#pragma once
// The containers of a level's row and the set that holds them.
#include <map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/render/TextMesh.h"

#include "games/nature/K5_LNK_RCL/K5_LNK_RCL.h"

namespace vandoria {

class K5_LNK_RCL::Container : public engine::Behaviour {
public:
    // Shared by every container: pieces sorted per type, kept across the levels of a game.
    struct State {
        std::map<int, int> counts;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::map<int, int>& counts = state().counts;

    int type = 0;
    engine::Ref<engine::Transform> arrow_target;
    engine::Color em_color{0.1f, 0.1f, 0.1f, 0.1f};
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::TextMesh> count_display;
    engine::Ref<K5_LNK_RCL> par;
    std::string audioName;  // the voice's name, also its text key

    static void ResetCounts() { counts.clear(); }

    // Called before the first frame: finds its parts (also on first need) and shows its
    // count, taken from `counts`.
    void Start() override;
    void FindParts();
    int count() const { return count_; }
    void SetCount(int value);
    void SetAudio(const std::string& name);
    void PlayAudio();
    void Select();
    void Deselect();
    // A touch plays its name.
    void OnMouseDown() override;

private:
    int count_ = 0;
    bool found_ = false;
};

class K5_LNK_RCL::ContainerSet : public engine::Behaviour {
public:
    std::vector<engine::Ref<Container>> containers;
    engine::Ref<engine::GameObject> ground_line;  // "ContLine"
};

}  // namespace vandoria
