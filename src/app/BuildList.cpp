#include "app/BuildList.h"

#include "core/navigation/LoaderScene.h"
#include "core/navigation/SceneNames.h"
#include "core/navigation/SynchronizationScene.h"
#include "startup/MainAppScene.h"
#include "ui/houses/MenuHousesScene.h"
#include "ui/hud/WorldScene.h"

namespace vandoria {

void RegisterScenes() {
    RegisterBuildList();
    RegisterLoaderScene();
    RegisterSynchronizationScene();
    RegisterMainAppScene();
    RegisterMenuHousesScene();
    RegisterWorldScene();
}

}  // namespace vandoria
