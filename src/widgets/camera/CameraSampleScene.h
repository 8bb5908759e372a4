#pragma once

namespace vandoria {

// "CameraSample": a small stage seen through a camera held to 16:9 by its aspect fixer, a
// dark camera behind it painting the bars, a sky gradient, two trees, a turning apple and
// music notes over a playing speaker. A tap on the grass walks the camera toward it, one on
// the apple turns it again. For opening the camera and scene helpers on their own
// (`--scene CameraSample`, with `--size 2400x1080` for side bars).
struct CameraSampleScene {
    static constexpr const char* NAME = "CameraSample";
    static constexpr int GROUND_LAYER = 8;
    static void Register();
    static void Build();
};

}  // namespace vandoria
