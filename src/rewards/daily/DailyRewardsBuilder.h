#pragma once
// Builds the daily rewards in code: the calendar window inside the houses menu's
// "CanvasDailyRewards" with the manager and timer object beside it, and the top bar's
// gift button look.
namespace engine {
class GameObject;
}

namespace vandoria {

class UIMenuHouses;
class UICanvasDailyReward;
class ViewManager;

namespace DailyRewardsBuilder {

// Fills the menu's daily-reward window (left inactive) and adds the "DailyRewards" object
// with DailyRewardsManager and DailyRewardsTimer to the scene. Returns the window.
UICanvasDailyReward* Build(UIMenuHouses& menu);
// Gives the top bar's daily-reward button its claim look component and glow, and makes it
// the view service's gift button.
void AttachGiftButton(ViewManager& view, engine::GameObject* button);

}  // namespace DailyRewardsBuilder

}  // namespace vandoria
