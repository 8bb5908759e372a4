#pragma once

namespace vandoria {

// The text table a line is read from.
enum class NuvixMessageType : int { UI = 0, WORD = 1, COMPANION = 2, ACTIVITY = 3, PET = 4, CHARACTER_NAME = 5 };

}  // namespace vandoria
