#include "app/BuildList.h"

#include "core/navigation/LoaderScene.h"
#include "core/navigation/SceneNames.h"
#include "startup/MainAppScene.h"

namespace vandoria {

void RegisterScenes() {
    RegisterBuildList();
    RegisterLoaderScene();
    RegisterMainAppScene();
}

}  // namespace vandoria
