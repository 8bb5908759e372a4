#pragma once
#include <vector>

namespace vandoria {

// A soft round alpha mask of 2W x 2H; the canvas draws with `w` as its radius.
class DPen {
public:
    DPen(int W, int H, float softness) { Gen(W, H, softness); }

    // Rebuilds the mask: 1 - r^((1 - softness) * 100 + 1) inside the unit circle, 0 outside.
    void Gen(int W, int H, float softness);

    std::vector<float> pixels;
    int w = 0;
    int h = 0;
};

}  // namespace vandoria
