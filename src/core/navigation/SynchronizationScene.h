#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// Makes the Synchronization scene's objects: a canvas with the bar and the message, and the
// Synchronization component that fills them.
void BuildSynchronizationScene(engine::Scene scene);

// Registers BuildSynchronizationScene as the builder of "Synchronization"; call after
// RegisterBuildList.
void RegisterSynchronizationScene();

}  // namespace vandoria
