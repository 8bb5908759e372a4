/*
 * Waits a frame, takes the smallest best-fit size in a group of texts and makes it their common
 * maximum.
 */
#include "ui/sizing/UITextSizeNormalized.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(UITextSizeNormalized);

void UITextSizeNormalized::Start() { StartCoroutine(Normalize()); }

engine::Routine UITextSizeNormalized::Normalize() {
    co_await engine::Wait::Frame();  // every text laid out
    int m = 999;
    for (auto& t : uiTextGroup)
        if (t) m = std::min(m, t->fontSizeUsedForBestFit());
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    // A smallest size of 45 on a canvas scaled by 2 gives floor(22.5) = 22.
    for (auto& t : uiTextGroup)
        if (t) t->resizeTextMaxSize = static_cast<int>(std::floor(m / scale));
}

}  // namespace vandoria
