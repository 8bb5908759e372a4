#pragma once
// The component of the scene "Synchronization": while an activity is being launched it
// fills the shared bar in fixed steps; the bar's own completion then clears
// ViewManager::needSynch and opens ViewManager::newScene.
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

#include "core/navigation/BarSynchronization.h"

namespace vandoria {

class Synchronization : public engine::Behaviour {
public:
    engine::Ref<engine::Text> message;
    engine::Ref<BarSynchronization> barProgress;

    // Called when the component exists: message and bar hidden.
    void Awake() override;
    // Called before the first frame: message and bar shown, Run started.
    void Start() override;

    engine::Routine Run();
};

}  // namespace vandoria
