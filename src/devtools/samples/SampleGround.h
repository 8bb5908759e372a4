#pragma once
// The ground of the sample scenes: the standard activity parts without the hint hand, on
// the calm sand background.
#include "engine/math/Math.h"

#include "activity/base/ActivityScene.h"

namespace vandoria {

inline const engine::Color SAMPLE_SAND(0.96f, 0.93f, 0.84f, 1);

ActivityScene SampleGround();

}  // namespace vandoria
