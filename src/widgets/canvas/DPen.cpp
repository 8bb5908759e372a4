/*
 * Fills a round alpha mask, highest near the centre.
 */
#include "widgets/canvas/DPen.h"

#include <cmath>

namespace vandoria {

void DPen::Gen(int W, int H, float softness) {
    w = W > 0 ? 2 * W : 0;
    h = H > 0 ? 2 * H : 0;
    pixels.assign(static_cast<size_t>(w) * h, 0.0f);
    // Softness 1 gives power 1, a straight fall of 1 - r; softness 0 gives 101, nearly solid up to
    // the rim.
    const float power = (1.0f - softness) * 100.0f + 1.0f;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // A non-zero `w` is at least 2, so w - 1 can't be 0.
            const float x = static_cast<float>(i) / static_cast<float>(w - 1) * 2.0f - 1.0f;
            const float y = static_cast<float>(j) / static_cast<float>(h - 1) * 2.0f - 1.0f;
            const float r2 = x * x + y * y;
            if (r2 <= 1.0f)
                pixels[static_cast<size_t>(i) + static_cast<size_t>(j) * w] = 1.0f - std::pow(std::sqrt(r2), power);
        }
}

}  // namespace vandoria
