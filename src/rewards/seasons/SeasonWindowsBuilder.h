#pragma once
// Builds the Easter window in code: a veil that takes the touches, the white window with
// the season banner, the exit button and two views (the hunt explained with the eggs found
// and a got-it button; the rabbit with eggs -> coins and the redeem button), and egg
// pictures turning around it. Made for the top bar (UIMain::windowsSeasonEaster), left
// inactive.
namespace engine {
class Transform;
}

namespace vandoria {

class UIWindowsSeasonEaster;

namespace SeasonWindowsBuilder {

inline constexpr const char* NAME = "WindowsSeasonEaster";

UIWindowsSeasonEaster* Create(engine::Transform* parent);

}  // namespace SeasonWindowsBuilder

}  // namespace vandoria
