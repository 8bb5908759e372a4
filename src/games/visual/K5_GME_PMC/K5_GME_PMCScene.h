#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The template-painting scene: the standard activity parts, the painting screen (the sheet,
// the paint with its brush, the template picture, undo and redo), the two selectors over it
// (scrolling groups with their contents), the back button, the clips, the option templates
// and the game with its scene references. The tool bar and the sliders come from the game's
// content at its set-up.
struct K5_GME_PMCScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
