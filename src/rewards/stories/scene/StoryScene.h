#pragma once
// The "Story" scene, built in code on the activity scene builder: the page and title views,
// the keyword window, the end view with its keyword cards and controls, the progress bar, the
// four question screens with their templates, and the player wired to all of them.
#include "engine/scene/Scene.h"

namespace vandoria {

struct StoryScene {
    static constexpr const char* NAME = "Story";
    static constexpr int ORDERING_SLOTS = 6;
    static constexpr int END_CARDS = 3;
    static void Build(engine::Scene scene);
    // Registers the scene by name.
    static void Register();
};

}  // namespace vandoria
