#pragma once

namespace vandoria {

// How a game's move and idle animations are set on the animator.
enum class AnimationParameterType : int { Bool = 0, Trigger = 1 };

}  // namespace vandoria
