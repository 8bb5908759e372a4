#pragma once
// Gives every option text of a question screen one common font size: the smallest size that
// best fit chose for any of them, at most the largest size they asked for.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace vandoria {

class BestFitNormalizer {
public:
    std::vector<engine::Ref<engine::Text>> texts;
    int defaultSize = 0;

    void AddText(engine::Text* t);
    // Each frame, from the screen's own update.
    void Update();
    void Clear();
};

}  // namespace vandoria
