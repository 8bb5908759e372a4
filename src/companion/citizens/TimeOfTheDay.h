#pragma once

namespace vandoria {

// The world climate's part of the day. A citizen's phrase for NONE may be said at any time.
enum class TimeOfTheDay : int { SUNRISE = 0, MORNING = 1, AFTERNOON = 2, SUNSET = 3, NIGHT = 4, NONE = 5 };

}  // namespace vandoria
