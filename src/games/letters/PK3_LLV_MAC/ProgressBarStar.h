#pragma once
// One of the three stars the letter-monster game lays on the round bar: its frame and the
// star inside it.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace vandoria {

struct ProgressBarStar {
    engine::Ref<engine::Image> starContainer;
    engine::Ref<engine::Image> starImg;
};

}  // namespace vandoria
