#pragma once
// Builds the top bar (UIMain with its badge, coins, language pop-up, music switch and
// buttons) on the persistent view service and links it there (ViewManager::uIMain,
// canvasGroupUIMain) with the music and button-sound sources the bar plays on.
namespace vandoria {

class ViewManager;

struct TopBarBuilder {
    // Does nothing when the view service already has a bar.
    static void AttachTo(ViewManager& viewManager);
};

}  // namespace vandoria
