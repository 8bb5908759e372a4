/*
 * Passes the Light on this object to the world manager's climate controller, which colours it with
 * each look; without either one, nothing happens.
 */
#include "world/climate/ClimateControllerLight.h"

#include "engine/render/Light.h"
#include "engine/scene/ObjectCopy.h"

#include "world/climate/ClimateController.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

ENGINE_COPYABLE(ClimateControllerLight);

void ClimateControllerLight::Start() {
    if (!WorldManager::instance || !WorldManager::instance->climateController) return;
    WorldManager::instance->climateController->worldLight = GetComponent<engine::Light>();
}

}  // namespace vandoria
