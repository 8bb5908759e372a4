#pragma once
// The transform lives in the engine's maths, shared with the audio sources' spectrum.
#include "engine/math/FFT.h"

namespace vandoria {

using FFT = engine::FFT;

}  // namespace vandoria
