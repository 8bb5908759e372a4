// The world manager's passport travel: the travel view shown over the world when a played
// passport book is touched. The companion's journey to the portal comes after the view.
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"

#include "core/view/ViewManager.h"
#include "world/manager/WorldLinks.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

using engine::Debug;

engine::GameObject* WorldManager::CreatePassportTravelView(const PassportHandlerInfo& info, bool activity) {
    engine::GameObject* view = engine::ObjectTemplates::Instantiate(
        engine::ObjectTemplate{PassportTravelViewLink::PASSPORT_TRAVEL_VIEW, nlohmann::json::object()});
    if (!view) {
        Debug::LogError("<passport> - no travel view template");
        return nullptr;
    }
    if (auto* page = view->GetComponentInChildren<PassportTravelViewLink>(true)) page->SetBookMode(info, activity);
    engine::Destroy(view, TIME_DISPLAYED_VIEW_TRAVEL);
    return view;
}

void WorldManager::OpenPassportPortal(const PassportHandlerInfo& info, bool activity) {
    Debug::Log("<passport> = OpenPassportPortal() " + info.slugInte + " " + info.slugAct);
    if (ViewManager::instance) {
        ViewManager::instance->HideUIMain();
        ViewManager::instance->HideBanners();
        if (auto* grid = LinkOf<PassportGridLink>(ViewManager::instance->uiPassportGrid)) grid->HideWindowsPassport();
    }
    CreatePassportTravelView(info, activity);
    // Where the journey goes once the view is gone.
    slugDestiny = info.slugAct;
    slugIntelligeceDestiny = info.slugInte;
    activityDestiny = activity;
}

void WorldManager::OpenPassportOnboarding(const PassportHandlerInfo& info) {
    Debug::Log("<passport> = OpenPassportOnboarding() " + info.slugAct);
    CreatePassportTravelView(info, true);
}

}  // namespace vandoria
