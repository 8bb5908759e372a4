#pragma once
#include "engine/scene/Player.h"

namespace engine {

// Per-player service that keeps the UI current: at the start of every frame (before the
// event system) and after LateUpdate, root canvases follow the screen and changed layouts
// are rebuilt. Created by the first canvas.
class CanvasUpdater : public PlayerService {
public:
    CanvasUpdater();
    static CanvasUpdater& Get();
    // Canvases follow the screen, then layouts whose inputs changed are rebuilt.
    void UpdateNow();
    // As UpdateNow, rebuilding every layout.
    void UpdateAll();

private:
    void Run(bool everything);
};

}  // namespace engine
