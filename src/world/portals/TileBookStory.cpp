/*
 * Watches for the companion around the book, opens it, and leaves for the story player once the
 * companion has reached the centre. LateUpdate does the watching and sends the companion to the
 * book; the "Done" message then starts GoToSite, which saves the way back and calls the loader.
 * isEntering is set on the first contact and isn't cleared here, so later frames skip the search.
 * LateUpdate also finishes the animator switches that OpenBook and CloseBook turn on.
 */
#include "world/portals/TileBookStory.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "activity/host/ActivityManager.h"
#include "companion/hints/HintSystemManager.h"
#include "core/Links.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "world/manager/WorldCompanion.h"
#include "world/manager/WorldLinks.h"
#include "world/manager/WorldManager.h"
#include "world/portals/PortalPreferences.h"
#include "world/portals/StoryToPlay.h"

namespace vandoria {

ENGINE_COPYABLE(TileBookStory);

namespace {
bool InAR() { return ViewManager::instance && ViewManager::instance->arWorldActive; }
}  // namespace

void TileBookStory::Awake() {
    tilePortals = GetComponent<TilePortals>();
    // Turns the delay into a point in time: awake at 2 seconds with a delay of 5, the book starts
    // reacting at 7.
    delayInit = engine::Time::timeSinceLevelLoad() + delayInit;
    bookIdle = engine::Animator::StringToHash("Book State.book_stories_idle");
    bookOpen = engine::Animator::StringToHash("Book State.book_stories_open");
    bookClose = engine::Animator::StringToHash("Book State.book_stories_close");
}

void TileBookStory::Start() {
    if (!audionEnv || clipsEnv.empty()) return;
    const int pick = engine::Random::Range(0, 3);
    // The pick doesn't depend on the list's size, so with two clips a pick of 2 leaves the
    // source's own clip in place.
    if (pick < static_cast<int>(clipsEnv.size())) audionEnv->clip = clipsEnv[pick];
}

void TileBookStory::LateUpdate() {
    if (engine::Time::timeSinceLevelLoad() < delayInit) return;
    // Each switch is turned off once its state is reached, so that it works as a single request
    // and can't start the same transition again later.
    if (anim) {
        stateInfo = anim->GetCurrentAnimatorStateInfo(0);
        if (stateInfo.fullPathHash == bookOpen && firtsOpen) {
            anim->SetBool("open", false);
            firtsOpen = false;
        }
        if (stateInfo.fullPathHash == bookClose && firtsClose) {
            anim->SetBool("close", false);
            firtsClose = false;
        }
    }
    if (isEntering) return;
    collisionNode = transform()->position();
    for (engine::Collider* c : engine::Physics::OverlapSphere(collisionNode, collisionRadius)) {
        if (!c->CompareTag("COMPANION")) continue;
        // This id stands for a book with no story assigned: it neither opens nor draws the
        // companion in.
        if (tilePortals && tilePortals->siteToGo == "MYSTORYID") continue;
        OpenBook();
        // The return point lies 0.8 behind the companion: with its centre at (4, 0, 4) and facing
        // +z, that is (4, 0, 3.2).
        playerPositionReturn = c->bounds().center - c->transform()->forward().normalized() * 0.8f;
        if (HintSystemManager::instance) HintSystemManager::instance->HideAll();
        if (auto* hints = FindWorldLink<WorldHintsLink>()) hints->HideAll();
        if (WorldCompanion* companion = WorldCompanion::Current())
            companion->SetAgentDestination(collisionNode, gameObject(), 0.0f);
        isEntering = true;
        break;
    }
}

void TileBookStory::OpenBook() {
    // Outside the idle state the request is dropped, sound included, but the companion still goes
    // in.
    if (!anim || anim->GetCurrentAnimatorStateInfo(0).fullPathHash != bookIdle) return;
    if (audioOpen) audioOpen->Play();
    anim->SetBool("open", true);
    firtsOpen = true;
}

void TileBookStory::CloseBook() {
    if (anim) anim->SetBool("close", true);
    firtsClose = true;
}

void TileBookStory::OnMessage(const std::string& name, const std::any&) {
    if (name != "Done") return;
    if (particlesEnter) particlesEnter->Play();
    StartCoroutine(GoToSite());
}

// Stops the companion, then plays the exit over 3 seconds (1 for the zoom, 2 for the fade). In AR
// the camera steps are left out but the waits stay.
engine::Routine TileBookStory::GoToSite() {
    if (WorldCompanion* companion = WorldCompanion::Current()) {
        companion->DisableAgent();
        companion->DisableInput();
    }
    if (!InAR())
        if (auto* cam = FindWorldLink<WorldCameraLink>()) cam->ZoomIn();
    if (audioEffect) audioEffect->Play();
    co_await engine::Wait::Seconds(WAIT_ZOOM);
    if (!InAR())
        if (auto* cam = FindWorldLink<WorldCameraLink>()) cam->FadeOut();
    co_await engine::Wait::Seconds(WAIT_FADE);

    const std::string id = tilePortals ? tilePortals->siteToGo : std::string();
    // The way back, the coins and the story id must all be stored before CallLoaderActivity leaves
    // the world.
    PortalPreferences::Save(playerPositionReturn, transform()->position());
    if (WorldManager::instance) WorldManager::instance->PersistCurrentCoinsInWorld();
    StoryToPlay::idStory = id;
    ActivityManager::activityToPlay = "Story";
    if (!id.empty() && DataManager::instance) DataManager::instance->LogEvent("child", "story_played", id);
    if (ViewManager* vm = ViewManager::instance) {
        vm->HideUIMain();
        if (auto* bar = LinkOf<TopBarLink>(vm->uIMain)) bar->StopSoundBackground();
        vm->CallLoaderActivity();
    }
}

}  // namespace vandoria
