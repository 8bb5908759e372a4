// The world manager's passport travel: the travel view shown over the world when a played
// passport book is touched, then the companion's parachute landing by the book's portal, in
// this world or, after a reload, in the book's own.
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"

#include "engine/tween/Tween.h"

#include "companion/camera/CharCamera.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldAnimation.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/view/ViewManager.h"
#include "world/loading/World.h"
#include "world/manager/WorldLinks.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

using engine::Debug;

// Fills the page found inside the view with the book's data. Without the template the result is
// null; both travel routines and the onboarding test the stored view before destroying it, so the
// travel goes on without a picture.
engine::GameObject* WorldManager::CreatePassportTravelView(const PassportHandlerInfo& info, bool activity) {
    engine::GameObject* view = engine::ObjectTemplates::Instantiate(
        engine::ObjectTemplate{PassportTravelViewLink::PASSPORT_TRAVEL_VIEW, nlohmann::json::object()});
    if (!view) {
        Debug::LogError("<passport> - no travel view template");
        return nullptr;
    }
    if (auto* page = view->GetComponentInChildren<PassportTravelViewLink>(true)) page->SetBookMode(info, activity);
    return view;
}

namespace {
// Without a view manager this counts as not in AR, so the camera steps below still run.
bool InAR() { return ViewManager::instance && ViewManager::instance->arWorldActive; }
}  // namespace

// Looks up the portal in the loaded world, then picks one of two routines by comparing the book's
// slugInte with the running world's intelligence. Voices stay off until the same-world routine, or
// ArrivedInPortalNewWorld after a reload, turns them on again.
void WorldManager::OpenPassportPortal(const PassportHandlerInfo& info, bool activity) {
    Debug::Log("<passport> = OpenPassportPortal() " + info.slugInte + " " + info.slugAct);
    if (ViewManager::instance) {
        ViewManager::instance->HideUIMain();
        ViewManager::instance->HideBanners();
        if (auto* grid = LinkOf<PassportGridLink>(ViewManager::instance->uiPassportGrid)) grid->HideWindowsPassport();
    }
    enableVoices = false;
    objView = CreatePassportTravelView(info, activity);
    obj = activity ? GetGameObjectActivityPortal(info.slugAct) : GetGameObjectStoryPortal(info.slugAct);
    activityDestiny = activity;
    const std::string running = world ? world->worldData.intelligence : std::string();
    if (info.slugInte == running) {
        Debug::Log("<passport> - The same world");
        // A missing portal doesn't stop the travel: the routine must still run to remove the view,
        // bring back the interface and enable the voices. It only skips the landing.
        if (!obj)
            Debug::LogError("<passport> - Portal not found");
        else if (!InAR() && CharCamera::instance)
            CharCamera::instance->ShowPortalLocation(obj.get());
        StartCoroutine(RunViewPassportTravelInSameWorld());
        return;
    }
    Debug::Log("<passport> - Another world, we need reload to " + info.slugInte);
    // obj belongs to the world being left, so the destination is kept as slugs. The routine reads
    // slugIntelligeceDestiny to choose the world; ArrivedInPortalNewWorld reads slugDestiny and
    // activityDestiny to find the portal there.
    needTravelToNewWorld = true;
    slugDestiny = info.slugAct;
    slugIntelligeceDestiny = info.slugInte;
    StartCoroutine(RunViewPassportTravelInOtherWorld());
}

engine::Routine WorldManager::RunViewPassportTravelInSameWorld() {
    co_await engine::Wait::Seconds(TIME_DISPLAYED_VIEW_TRAVEL);
    if (objView) engine::Destroy(objView.get());
    objView = {};
    if (ViewManager::instance) ViewManager::instance->ShowUIMain();
    enableVoices = true;
    if (obj) StartParachuteLanding(obj.get());
}

engine::Routine WorldManager::RunViewPassportTravelInOtherWorld() {
    co_await engine::Wait::Seconds(TIME_DISPLAYED_VIEW_TRAVEL);
    needRefreshWorld = true;
    // worldToLoad has to be set before LoadScene. With no file for the intelligence it becomes
    // empty rather than keeping its former value.
    if (DataManager::instance)
        DataManager::instance->worldToLoad =
            ChildProgressFiles::GetFileWorldByIntelligence(slugIntelligeceDestiny).value_or(std::string());
    // The view goes with the scene it was shown over.
    if (objView) engine::Destroy(objView.get());
    objView = {};
    if (ViewManager::instance) ViewManager::instance->LoadScene(ViewManager::instance->GetWorldScene());
}

void WorldManager::ArrivedInPortalNewWorld() {
    Debug::Log("<passport> = ArrivedInPortalNewWorld() - " + slugDestiny);
    needTravelToNewWorld = false;
    enableVoices = true;
    // Drops the portal found before the reload, so that an empty slugDestiny ends in the error
    // branch and not in a landing by a stale object.
    obj = {};
    if (!slugDestiny.empty())
        obj = activityDestiny ? GetGameObjectActivityPortal(slugDestiny) : GetGameObjectStoryPortal(slugDestiny);
    if (obj) {
        StartParachuteLanding(obj.get());
        if (!InAR() && CharCamera::instance) CharCamera::instance->ShowPortalLocation(obj.get());
    } else {
        Debug::LogError("<passport> - Portal not found");
    }
    activityDestiny = false;
}

// Brings the companion down by a tween. For a portal at (10, 0, 10) it starts at (15, 15, 5) and
// lands at (11, 0, 11), beside the portal. The look target takes the body's own height, so the
// companion turns without tipping downwards. The agent is disabled first so that it doesn't steer
// against the tween, and EndParachuteLanding waits the same TIME_PARACHUTE as the descent.
void WorldManager::StartParachuteLanding(engine::GameObject* location) {
    CompanionWorldCore* core = CompanionWorldCore::instance;
    if (!location || !core) return;
    if (core->m_companionWorldAgent) core->m_companionWorldAgent->DisableAgent();
    const engine::Vector3 p = location->transform()->position();
    engine::Transform* body = core->transform();
    body->SetPosition({p.x + 5, p.y + 15, p.z - 5});
    core->LookAtAxis(p.x + 1, body->position().y, p.z + 1);
    if (core->m_companionWorldAnimation) core->m_companionWorldAnimation->Animate("parachute_on", false);
    engine::Tween::Move(body, {p.x + 1, p.y, p.z + 1}, TIME_PARACHUTE)->SetEase(engine::Ease::OutSine);
    Invoke([this] { EndParachuteLanding(); }, TIME_PARACHUTE);
}

// Looks the companion up again, since it may have gone during the descent.
void WorldManager::EndParachuteLanding() {
    CompanionWorldCore* core = CompanionWorldCore::instance;
    if (!core) return;
    if (core->m_companionWorldAnimation) core->m_companionWorldAnimation->Animate("parachute_off", false);
    if (core->m_companionWorldAgent) core->m_companionWorldAgent->EnableAgent();
    if (!InAR() && CharCamera::instance) CharCamera::instance->objectToFollow = core->gameObject();
}

void WorldManager::OpenPassportOnboarding(const PassportHandlerInfo& info) {
    Debug::Log("<passport> = OpenPassportOnboarding() " + info.slugAct);
    objView = CreatePassportTravelView(info, true);
    // Nothing of the tutorial takes it down: it goes after the travel's time.
    if (objView) engine::Destroy(objView.get(), TIME_DISPLAYED_VIEW_TRAVEL);
}

}  // namespace vandoria
