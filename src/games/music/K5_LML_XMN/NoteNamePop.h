#pragma once
// On the 3D letters' holder: a touch makes the letters grow for 0.4 s, the note and its
// name sound again, and they shrink back; a touch during a pop does nothing.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class K5_LML_XMN;

class NoteNamePop : public engine::Behaviour {
public:
    static constexpr float SECONDS = 0.4f;
    bool ppo = false;              // a pop is running
    K5_LML_XMN* parent = nullptr;  // the game; it outlives the holder's component

    // The letters are touched.
    void OnMouseDown() override;

private:
    engine::Routine Pop();
};

}  // namespace vandoria
