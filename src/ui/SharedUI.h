#pragma once
// Puts this library's shared pieces on the persistent view service: the top bar
// (ViewManager::uIMain), the companion and citizen banners on its canvas
// (ViewManager::bannerCompanion, bannerNPC) and the maintenance window's component on its window.
#include "engine/scene/Component.h"

namespace vandoria {

class ViewManager;

class SharedUI : public engine::Behaviour {
public:
    // Called before the first update, on the view service's object: attaches when that
    // copy is the one kept (a second copy is gone by then).
    void Start() override;

    // Builds what the view service does not have yet; does nothing without its canvas.
    static void Attach(ViewManager& viewManager);
};

}  // namespace vandoria
