#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// Makes the Loader scene's objects: a canvas with the bar, the percentage label, the message
// and the exit button; the asset-bundle manager; the Loader component.
void BuildLoaderScene(engine::Scene scene);

// Registers BuildLoaderScene as the builder of "Loader"; call after RegisterBuildList.
void RegisterLoaderScene();

}  // namespace vandoria
