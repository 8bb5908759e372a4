#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The space-painting scene: the standard activity parts; the view group without augmented
// reality (the main camera turned by OrientationMan) and the AR group (a plain camera, as
// this machine has no camera feed); the Play button; the tool column (pen, stars, shapes,
// palette, camera) with its selection ring, the shape row and the colour slider; the
// shutter, the turn hint, the pinch scaler and the game with its scene references. The
// shapes, the stroke and the stars come from the game's content at its set-up.
struct K5_GME_DARScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
