#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The step sequencer's scene: the instrument panel down the left, the board of note
// places beside it with the step arrows and their tracks, the recycle bin, the play,
// pause and restart buttons, the drag layer and the confirmation window.
class K5_GME_CMPScene {
public:
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
