#include "pet/scene/PetHandler.h"

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "pet/scene/PetTemplates.h"

namespace vandoria {

ENGINE_COPYABLE(PetHandler);

const char* PetHandler::SceneForMode(const std::string& mode) {
    if (ViewManager::IsDesktop()) return "PetViewVR";
    return mode == "AR" ? PetTemplates::PET_VIEW_AR : "PetViewVR";
}

void PetHandler::Start() {
    const std::string stored = engine::PlayerPrefs::GetString(DataManager::MODE_VIEW_PET, "");
    const std::string scene = SceneForMode(stored);
    // Any mode but "AR" opens the plain view, and the screen there must see that view's mode
    // (an empty or unknown one would run the plain view as AR and never switch).
    DataManager::MODE_VIEW_PET_APP = stored == "AR" ? "AR" : "VR";
    engine::Debug::Log("<pet> - PetHandler loads " + scene);
    engine::SceneManager::LoadScene(scene);
}

}  // namespace vandoria
