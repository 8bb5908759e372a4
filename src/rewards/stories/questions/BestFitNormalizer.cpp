#include "rewards/stories/questions/BestFitNormalizer.h"

#include <algorithm>

namespace vandoria {

void BestFitNormalizer::AddText(engine::Text* t) {
    if (!t) return;
    defaultSize = std::max(defaultSize, t->fontSize);
    t->resizeTextForBestFit = true;
    texts.emplace_back(t);
}

void BestFitNormalizer::Update() {
    int m = defaultSize;
    for (const auto& t : texts) {
        if (!t) return;  // one was destroyed: nothing changes this frame
        // The generator reports pixels; sizes are asked in units.
        const float ppu = t->pixelsPerUnit() > 0.0f ? t->pixelsPerUnit() : 1.0f;
        const int best = static_cast<int>(static_cast<float>(t->fontSizeUsedForBestFit()) / ppu);
        if (best >= 1 && best < m) m = best;
    }
    for (const auto& t : texts) t->resizeTextMaxSize = m;
}

void BestFitNormalizer::Clear() {
    defaultSize = 0;
    texts.clear();
}

}  // namespace vandoria
