#pragma once

namespace vandoria {

// The two kinds of emotion the claw sorts.
enum class EmotionType { POSITIVE = 0, NEGATIVE = 1 };

}  // namespace vandoria
