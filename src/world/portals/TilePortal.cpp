/*
 * Detects the companion on the portal, has it walk to the centre and then either leaves for the
 * activity or shows the incoming-activity window. FixedUpdate starts the walk and sets isEntering,
 * which blocks further detection; the "Done" message leads to ArrivedAtCentre, where haveActivity
 * decides the way. After the window closes, a delay clears isEntering and the portal can react
 * again. The display methods keep the icon, question mark, padlock and haveActivity in step with
 * the assigned code.
 */
#include "world/portals/TilePortal.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "activity/host/ActivityManager.h"
#include "companion/hints/HintSystemManager.h"
#include "core/coins/CoinBatches.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "ui/hud/UIWorldView.h"
#include "world/loading/HandlerResources.h"
#include "world/manager/WorldCompanion.h"
#include "world/manager/WorldLinks.h"
#include "world/manager/WorldManager.h"
#include "world/portals/PortalPreferences.h"

namespace vandoria {

ENGINE_COPYABLE(TilePortal);

namespace {
const std::string kNoCode;

bool InAR() { return ViewManager::instance && ViewManager::instance->arWorldActive; }

// Replaces the first slot and keeps the others; a renderer without materials gets its first one.
void SetFirstMaterial(engine::Renderer* r, engine::MaterialPtr m) {
    if (!r) return;
    if (r->sharedMaterials.empty())
        r->sharedMaterials.push_back(std::move(m));
    else
        r->sharedMaterials.front() = std::move(m);
}
}  // namespace

// Returns a reference, so the empty case needs a string that outlives the call.
const std::string& TilePortal::code() const { return tilePortals ? tilePortals->siteToGo : kNoCode; }

void TilePortal::Awake() {
    tilePortals = GetComponent<TilePortals>();
    delayInit = engine::Time::timeSinceLevelLoad() + delayInit;
    // Has to run before Start, whose recolouring uses stairsMaterials. If the first child has no
    // "portal_base", the list stays empty and the stairs keep their colour.
    if (transform()->childCount() > 0) {
        if (engine::Transform* base = transform()->GetChild(0)->Find("portal_base")) {
            meshPortalBase = base->gameObject()->GetComponent<engine::Renderer>();
            if (meshPortalBase) stairsMaterials = meshPortalBase->materials();
        }
    }
    padLockCollider = GetComponent<engine::SphereCollider>();
    if (iconPortal) rendererIcon = iconPortal->GetComponent<engine::Renderer>();
}

void TilePortal::Start() {
    if (isActivity) ChangeColorBaseByIntelligence();
    transform()->SetParent(nullptr, true);
}

void TilePortal::ChangeColorBaseByIntelligence() {
    if (!ViewManager::instance) return;
    const std::string key = DataManager::instance ? DataManager::instance->keyWorld : std::string();
    engine::MaterialPtr m = ViewManager::instance->GetMaterialIntelligence(key);
    // Without the scene's material for the intelligence, one in its colour (the linguistic
    // one for any other key, as the materials go).
    // One each, shared by the portals so that they draw together.
    if (!m) {
        static constexpr std::array<const char*, 8> kKeys = {"LIN", "MAT", "NAT", "VIS", "MUS", "KIN", "INTRA", "INTER"};
        static std::map<std::string, engine::MaterialPtr> made;
        const std::string known = std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end() ? key : "LIN";
        // The first use of a key inserts a null entry, which is filled just below; being static,
        // the map gives later portals the same material.
        engine::MaterialPtr& shared = made[known];
        if (!shared) {
            shared = std::make_shared<engine::Material>("intelligence_" + known);
            shared->SetColor(ViewManager::GetColorIntelligences(known));
        }
        m = shared;
    }
    // The stairs keep their own materials and take only the colour, while the base and columns get
    // the material itself.
    for (const auto& mat : stairsMaterials)
        if (mat) mat->SetColor(m->color());
    for (const auto& part : {basePortal, columnsPortal})
        if (part) SetFirstMaterial(part->GetComponent<engine::Renderer>(), m);
}

void TilePortal::FixedUpdate() {
    if (engine::Time::timeSinceLevelLoad() < delayInit) return;
    if (isEntering) {
        // goalCenter is cleared before the routine starts, or every physics step during the wait
        // would start another one.
        if (goalCenter && !UIWorldView::displayedIncoming) {
            goalCenter = false;
            StartCoroutine(WaitCompanionExit());
        }
        return;
    }
    if (padlock && padlock->activeSelf()) return;
    collisionNode = transform()->position();
    for (engine::Collider* c : engine::Physics::OverlapSphere(collisionNode, collisionRadius)) {
        if (!c->CompareTag("COMPANION")) continue;
        if (haveActivity) HideIcon();
        HideQuestion();
        // One unit behind the companion: with its centre at (2, 0, 2) and facing +x, the stored
        // point is (1, 0, 2).
        playerPositionReturn = c->bounds().center - c->transform()->forward().normalized();
        if (HintSystemManager::instance) HintSystemManager::instance->HideAll();
        if (auto* hints = FindWorldLink<WorldHintsLink>()) hints->HideAll();
        if (WorldCompanion* companion = WorldCompanion::Current())
            companion->SetAgentDestination(collisionNode, gameObject(), 0.0f);
        isEntering = true;
        break;
    }
}

void TilePortal::OnMessage(const std::string& name, const std::any&) {
    if (name == "Done") ArrivedAtCentre();
}

// Without an activity the companion stays in the world, and goalCenter lets FixedUpdate free the
// portal once the window is gone. With one, accumulated coins are passed on before the exit
// begins.
void TilePortal::ArrivedAtCentre() {
    if (WorldCompanion* companion = WorldCompanion::Current()) companion->DisableAgent();
    goalCenter = true;
    if (!haveActivity) {
        if (engine::GameObject* canvas = engine::GameObject::Find("CanvasWorld"))
            if (auto* hud = canvas->GetComponent<UIWorldView>()) hud->ShowWindowsIncomingActivity();
        if (iconPortal) iconPortal->SetActive(true);
        return;
    }
    if (CoinBatches::HaveCoinsAccumulated()) CoinBatches::RefreshCoinsBackend(CoinBatches::coinsAccumulated);
    if (particlesEnter) particlesEnter->Play();
    StartCoroutine(GoToSite());
}

// The exit takes 3 seconds: 0.5 for the zoom, 0.5 for the sound and 2 for the fade. The activity
// code, the way back and the coins must be stored before the loader is called at the end.
engine::Routine TilePortal::GoToSite() {
    if (WorldCompanion* companion = WorldCompanion::Current()) companion->DisableInput();
    SetIconInActivityManager();
    if (!InAR())
        if (auto* cam = FindWorldLink<WorldCameraLink>()) cam->ZoomIn();
    co_await engine::Wait::Seconds(WAIT_ZOOM);
    if (HandlerResources::instance) HandlerResources::instance->PlayEffect(HandlerResources::EFFECT::Portal);
    co_await engine::Wait::Seconds(WAIT_SOUND);
    if (!InAR())
        if (auto* cam = FindWorldLink<WorldCameraLink>()) cam->FadeOut();
    co_await engine::Wait::Seconds(WAIT_FADE);

    const std::string site = code();
    PortalPreferences::Save(playerPositionReturn, transform()->position());
    if (WorldManager::instance) WorldManager::instance->PersistCurrentCoinsInWorld();
    ActivityManager::activityToPlay = site;
    if (DataManager* dm = DataManager::instance) {
        // The code itself tells the kind: one containing "GME", such as K5_GME_1, logs
        // mini_game_played and the screen mini_game_K5_GME_1; others use the activity names.
        const bool game = site.find("GME") != std::string::npos;
        dm->LogEvent("child", "tile_used", "tile_portal");
        dm->LogEvent("child", game ? "mini_game_played" : "activity_played", site);
        dm->LogScreen((game ? "mini_game_" : "activity_") + site);
    }
    if (ViewManager::instance) ViewManager::instance->CallLoaderActivity();
}

// Gives the companion time to step off; otherwise the next physics step could catch it again at
// once.
engine::Routine TilePortal::WaitCompanionExit() {
    co_await engine::Wait::Seconds(WAIT_EXIT);
    isEntering = false;
}

void TilePortal::DisplayIcon() {
    SetIconPortal();
    if (iconPortal) iconPortal->SetActive(true);
}

void TilePortal::HideIcon() {
    if (iconPortal) iconPortal->SetActive(false);
}

// The review comes last because it may undo the question: a placeholder code hides it again and
// brings back the icon as a sand clock.
void TilePortal::DisplayQuestion() {
    HideIcon();
    if (question) question->SetActive(true);
    ReviewIDAssigned();
}

void TilePortal::HideQuestion() {
    if (question) question->SetActive(false);
}

// Sets haveActivity, on which ArrivedAtCentre depends, so it has to run again after a new code is
// assigned.
void TilePortal::ReviewIDAssigned() {
    if (IsPlaceholder(code())) {
        HideQuestion();
        SetClockSandImage();
    } else {
        HidePadlock();
        haveActivity = true;
    }
}

void TilePortal::SetClockSandImage() {
    haveActivity = false;
    // Without the clock material the method ends here: haveActivity is already false, but the
    // padlock and the icon stay as they were.
    if (!matIconClockSand) {
        engine::Debug::Log("IMG clock no assigned");
        return;
    }
    SetFirstMaterial(rendererIcon.get(), matIconClockSand);
    HidePadlock();
    if (iconPortal) iconPortal->SetActive(true);
}

// FixedUpdate ignores the companion while the padlock is active, so hiding it also opens the
// portal.
void TilePortal::HidePadlock() {
    if (padlock) padlock->SetActive(false);
    if (padLockCollider) padLockCollider->SetEnabled(false);
}

void TilePortal::SetIconPortal() {
    // Without the resources the icon keeps its present material.
    if (!HandlerResources::instance) return;
    SetFirstMaterial(rendererIcon.get(), HandlerResources::instance->GetMaterialPortalIcon(code()));
}

void TilePortal::SetIconInActivityManager() {
    if (ActivityManager::instance)
        ActivityManager::instance->spriteIconActivity = ActivityManager::GetIconInActivityManager(code());
}

}  // namespace vandoria
