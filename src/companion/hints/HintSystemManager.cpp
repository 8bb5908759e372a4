/*
 * Runs the cycle of offering, guiding to and rewarding hint targets. Init fills the target list,
 * and a one-second tick then decides when to offer one and when an ignored balloon goes away. A
 * tap turns the offer into guidance, which LateUpdate steers until the companion is close enough
 * for the reward. Three flags carry the state: activeHint while an offer or its guidance is up,
 * acceptedHint between the tap and the arrival, and blockedHint while the checkmark shows. HideAll
 * clears all three and is the common way back to idle.
 */
#include "companion/hints/HintSystemManager.h"

#include <exception>
#include <initializer_list>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "companion/camera/CharCamera.h"
#include "companion/hints/HintLines.h"
#include "companion/hints/HintPictures.h"
#include "companion/hints/HintWorldLinks.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(HintSystemManager);

using engine::Debug;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr const char* kCoinTag = "Coin";
constexpr const char* kBookTag = "TileBook";
constexpr const char* kEffectorTag = "TileEffector";
constexpr const char* kTeleporterTag = "TileTeleporter";
constexpr const char* kWorldSpecificTag = "TileWorldSpecific";
constexpr const char* kBookName = "tile_book_story";

// Every time stamp here is read from this clock, so stamps are only comparable within one loaded
// level.
float Now() { return engine::Time::timeSinceLevelLoad(); }

bool ARWorld() { return ViewManager::instance && ViewManager::instance->arWorldActive; }

bool OnboardingDone() { return DataManager::ONBOARDING_COMPLETED_APP != 0; }

void EnableCompanionAgent() {
    if (auto* core = CompanionWorldCore::instance; core && core->m_companionWorldAgent)
        core->m_companionWorldAgent->EnableAgent();
}

// The world's pictures of one kind, or the built-in ones of `subfolder` when it has none.
std::vector<engine::TexturePtr> Pictures(std::vector<engine::TexturePtr> (HintWorldLink::*ofWorld)() const,
                                         const std::string& subfolder) {
    auto* world = HintWorldLinks::world;
    auto list = world ? (world->*ofWorld)() : std::vector<engine::TexturePtr>{};
    return list.empty() ? HintPictures::LoadAll(HintPictures::FOLDER + subfolder) : list;
}
std::vector<engine::TexturePtr> WorldHintPictures() { return Pictures(&HintWorldLink::textureHints, "Images"); }
std::vector<engine::TexturePtr> PortalPictures() { return Pictures(&HintWorldLink::texturePortals, "Portals"); }
std::vector<engine::TexturePtr> EffectorPictures() { return Pictures(&HintWorldLink::textureEffectors, "Effectors"); }

// The source interfaces are not component types themselves, so each component is tried with a
// dynamic cast and the first match wins.
template <class Source>
Source* SourceOn(const GameObject* g) {
    for (const auto& c : g->components())
        if (auto* s = dynamic_cast<Source*>(c.get())) return s;
    return nullptr;
}

// A hint of `category` for each tile tagged with one of `tags` whose source names one of `pictures`.
template <class Source, class NameOf>
void AddTileHints(std::vector<HintWorld>& hints, std::initializer_list<const char*> tags, HintWorld::CATEGORY category,
                  const std::vector<engine::TexturePtr>& pictures, NameOf nameOf) {
    for (const char* tag : tags) {
        for (GameObject* tile : GameObject::FindGameObjectsWithTag(tag)) {
            auto* source = SourceOn<Source>(tile);
            if (!source) continue;
            const std::string name = nameOf(*source);
            // The name must equal the picture's name exactly. A tile whose name has no picture
            // gets no hint.
            for (const auto& picture : pictures)
                if (picture && picture->name == name) hints.emplace_back(category, picture, tile->transform(), name);
        }
    }
}

}  // namespace

void HintSystemManager::Awake() {
    ClaimInstance();
    CompanionWorldLinks::hints = this;
    // Kept so that ShowHintLocation can put the duration back if it was changed in the meantime.
    showHintDurationInitial = showHintDuration;
    if (arrowHint3D) {
        arrowHint3D->SetPosition(Vector3::zero());
        SetActive(arrowHint3D.get(), true);
    }
}

void HintSystemManager::Start() {
    SetActive(arrowHint3D.get(), false);
    // The time checks in UpdateHint are therefore only as fine as one second.
    InvokeRepeating([this] { UpdateHint(); }, 0.0f, 1.0f);
}

void HintSystemManager::OnDestroy() {
    // Clears the link only while it still points here, so a manager that has since taken over
    // keeps its own.
    if (CompanionWorldLinks::hints == this) CompanionWorldLinks::hints = nullptr;
}

void HintSystemManager::LateUpdate() {
    if (!worldLoaded || !OnboardingDone()) return;
    CompassBehaviour();
    FaceCamera();
}

// Copies the camera's rotation instead of looking at its position, which keeps the picture
// parallel to the screen. Without a usable camera the balloon keeps its last rotation.
void HintSystemManager::FaceCamera() {
    if (!companionBalloon) return;
    Transform* camera = nullptr;
    if (ARWorld()) {
        if (auto* main = engine::Camera::main()) camera = main->transform();
    } else if (CharCamera::instance && CompanionWorldCore::instance) {
        camera = CharCamera::instance->transform();
    }
    if (camera) companionBalloon->transform()->SetRotation(camera->rotation());
}

void HintSystemManager::UpdateHint() {
    const float now = Now();
    // Runs once, on the first tick that finds the world built; the wait for the first hint counts
    // from here.
    if (!worldSeen_ && HintWorldLinks::world && HintWorldLinks::world->worldCreated()) {
        worldSeen_ = true;
        worldLoaded = true;
        timeStampHint = now;
        HideAll();
    }
    // An accepted hint has no time limit: neither a new offer nor the timeout below runs until the
    // flag is cleared.
    if (!worldLoaded || !OnboardingDone() || acceptedHint) return;
    if (now > timeStampHint + showHintEverySeconds) {
        // The stamp is set ahead by the display time, so the pause counts from the balloon's end.
        // With the default 30 s and 10 s, a world seen at 0 s and ticks on whole seconds, a hint
        // shows at 31 and the stamp becomes 41; the balloon goes at 42 and the next turn comes at
        // 72.
        timeStampHint = now + showHintDuration;
        HandleHint();
    }
    if (activeHint && now > timeStampHintDuration + showHintDuration) HideAll();
}

// A standard exception while gathering is only logged: hints added before it stay usable, and the
// compass and HideAll steps still run. Gathering appends to the lists without clearing them, so
// this belongs to one call per built world.
void HintSystemManager::Init() {
    try {
        GatherHints();
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("Hint System Warning : ") + e.what());
    }
    // Kept at the scene's root so the compass does not turn with the companion.
    if (companionCompass) companionCompass->SetParent(nullptr, true);
    if (companionCompassBG) companionCompassBG->SetParent(nullptr, true);
    HideAll();
}

void HintSystemManager::GatherHints() {
    // Must come first, because the GetHintTexture lookups below search this list.
    for (auto& t : WorldHintPictures()) hintsImages.push_back(t);
    textureCoin = GetHintTexture("hint_bubble_tile_coin");
    texturePortalGameEmpty = GetHintTexture("hint_bubble_tile_portal_minigame");
    texturePortalActivityEmpty = GetHintTexture("hint_bubble_tile_portal_activity");

    const auto portalPictures = PortalPictures();
    if (auto* world = HintWorldLinks::world) {
        for (const auto& entry : world->portals()) {
            auto* portal = dynamic_cast<HintPortalSource*>(entry.get());
            if (!portal) continue;  // a destroyed tile
            // A portal that leads to no activity is never offered.
            if (!portal->haveActivity()) continue;
            const std::string site = portal->siteToGo();
            for (const auto& picture : portalPictures) {
                // A real destination code has to equal the picture's name, while the two
                // placeholder codes pass for every picture.
                if (site != "MYACTIVITYID" && site != "MYGAMEID" && (!picture || site != picture->name)) continue;
                // A played portal shows its own picture; an unplayed one shows the general
                // activity or minigame bubble. The name given with it later selects the arrow
                // height and the spoken lines.
                if (portal->played()) {
                    hints.emplace_back(HintWorld::CATEGORY::game_or_challenge, picture, entry->transform(),
                                       "portal_played");
                } else if (portal->isActivity()) {
                    hints.emplace_back(HintWorld::CATEGORY::game_or_challenge, texturePortalActivityEmpty,
                                       entry->transform(), "portal_not_played_activity");
                } else {
                    hints.emplace_back(HintWorld::CATEGORY::game_or_challenge, texturePortalGameEmpty,
                                       entry->transform(), "portal_not_played_game");
                }
            }
        }
    }

    for (const auto& picture : portalPictures) {
        if (!picture || picture->name != kBookName) continue;
        for (GameObject* book : GameObject::FindGameObjectsWithTag(kBookTag))
            hints.emplace_back(HintWorld::CATEGORY::game_or_challenge, picture, book->transform(), kBookName);
        // One picture is enough: going on to another of the same name would list every book again.
        break;
    }

    // Teleporter tiles go through the same source interface and pictures as effector tiles, so
    // both end up in one category.
    AddTileHints<HintEffectorSource>(hints, {kEffectorTag, kTeleporterTag}, HintWorld::CATEGORY::world_element,
                                     EffectorPictures(), [](const HintEffectorSource& s) { return s.effectorName(); });
    AddTileHints<HintNameSource>(hints, {kWorldSpecificTag}, HintWorld::CATEGORY::world_specific, WorldHintPictures(),
                                 [](const HintNameSource& s) { return s.hintName(); });
}

// Switching off drops the current hint and restarts the wait. Switching on shows nothing at once:
// it only lets ShowHint and ShowHintCoin through again at the next turn of UpdateHint.
void HintSystemManager::Enable(bool active) {
    if (!active) {
        acceptedHint = false;
        timeStampHint = timeStampHintDuration = Now();
        HideAll();
    }
    show = active;
}

// Leaves target, hintToShow and the time stamps as they are; with activeHint false,
// CompassBehaviour no longer uses the target. Resetting the line index makes the next hint start
// with its first line.
void HintSystemManager::HideAll() {
    hintCurrentIndex = 0;
    activeHint = false;
    acceptedHint = false;  // a tile that hides the guidance ends it too
    blockedHint = false;
    if (companionBalloon) companionBalloon->SetActive(false);
    SetActive(companionCompass.get(), false);
    SetActive(companionCompassBG.get(), false);
    SetActive(arrowHint3D.get(), false);
    if (handHintSprite) handHintSprite->gameObject()->SetActive(false);
    if (groundHint) groundHint->gameObject()->SetActive(false);
}

void HintSystemManager::HandleHint() {
    // The coin is the fallback only when no target was gathered at all, not when all of them have
    // been used.
    if (hints.empty()) {
        Debug::LogError("HandleHint() No Hits Founds, fallback to Coin");
        HideAll();
        ShowHintCoin();
        return;
    }
    // The category is drawn before looking at what is left in it, so a turn can pass without a
    // balloon when that category has no unused target.
    switch (engine::Random::Range(0, 3)) {
        case 0: ShowHint(HintWorld::CATEGORY::game_or_challenge); break;
        case 1: ShowHint(HintWorld::CATEGORY::world_specific); break;
        default: ShowHint(HintWorld::CATEGORY::world_element); break;
    }
}

std::optional<size_t> HintSystemManager::GetClosestHint(const std::vector<size_t>& candidates) const {
    std::optional<size_t> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    const Vector3 from = transform()->position();
    for (size_t i : candidates) {
        // The target may have been destroyed since it was gathered.
        if (!hints[i].target) continue;
        const float d = Vector3::Distance(from, hints[i].target->position());
        // The strict comparison keeps the earlier candidate on a tie, and the result stays empty
        // when no candidate has a living target.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

Transform* HintSystemManager::GetClosestCoin() const {
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    const Vector3 from = transform()->position();
    for (GameObject* coin : GameObject::FindGameObjectsWithTag(kCoinTag)) {
        // Coins that are switched off, directly or through a parent, do not count.
        if (!coin->activeInHierarchy()) continue;
        const float d = Vector3::Distance(from, coin->transform()->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = coin->transform();
        }
    }
    return best;
}

void HintSystemManager::ShowHint(HintWorld::CATEGORY category) {
    // A balloon that is already up is not replaced, and nothing is offered while hints are
    // disabled.
    if (activeHint || !show) return;
    HideAll();
    // Indices are collected rather than copies, so the tap can later mark the very entry in hints
    // as used.
    std::vector<size_t> candidates;
    for (size_t i = 0; i < hints.size(); ++i)
        if (hints[i].category == category && !hints[i].used) candidates.push_back(i);
    nameStringToShowInfo.clear();
    const auto chosen = GetClosestHint(candidates);
    if (!chosen) {
        EnableCompanionAgent();
        return;
    }
    // The hint is only remembered here. It becomes used on the tap, so a balloon that was ignored
    // can be offered again.
    hintToShow = chosen;
    const HintWorld& hint = hints[*chosen];
    nameStringToShowInfo = hint.instanceName;
    SetBalloonTexture(hint.texture);
    target = hint.target;
    timeStampHintDuration = Now();
    ShowBalloon();
}

void HintSystemManager::ShowHintCoin() {
    if (activeHint || !show) return;
    Transform* coin = GetClosestCoin();
    // Checked before HideAll, so that finding no coin leaves the display untouched.
    if (!coin) return;
    HideAll();
    target = coin;
    nameStringToShowInfo = "coin";
    SetBalloonTexture(textureCoin);
    timeStampHintDuration = Now();
    ShowBalloon();
}

void HintSystemManager::ShowBalloon() {
    // Set even without a balloon object, so the timeout in UpdateHint works the same way.
    activeHint = true;
    if (companionBalloon) companionBalloon->SetActive(true);
}

// Turns the offer into guidance: marks the hint used, sends the camera to it outside AR, and
// brings up the compass, arrow and ground marker.
void HintSystemManager::ShowHintLocation() {
    // Taps are ignored while the checkmark of a reached hint is showing.
    if (blockedHint) return;
    if (handHintSprite) handHintSprite->gameObject()->SetActive(false);
    showHintDuration = showHintDurationInitial;
    EnableCompanionAgent();
    if (hintToShow && *hintToShow < hints.size()) hints[*hintToShow].used = true;
    // Each call moves on to the next line, so tapping the same balloon again gives a different key
    // when the hint has several.
    const std::string key = ObtainText(nameStringToShowInfo);
    if (!ARWorld() && CharCamera::instance && target) CharCamera::instance->ShowHintLocation(target->gameObject(), key);
    ShowCompass();
    if (!target) return;
    PutArrow3D(target->position() + Vector3(0, HintLines::ArrowHeight(nameStringToShowInfo), 0));
    PutGroundHint(target->position());
}

void HintSystemManager::ShowCompass() {
    // From here UpdateHint pauses and CompassBehaviour starts checking for the arrival.
    acceptedHint = true;
    SetActive(companionCompass.get(), true);
    SetActive(companionCompassBG.get(), true);
}

// Sets neither activeHint nor acceptedHint, so this pointer has no compass steering, no arrival
// check and no reward.
void HintSystemManager::OnBoardingHint(Transform* pos, float hideTime) {
    if (!pos) return;
    if (!ARWorld() && CharCamera::instance) CharCamera::instance->ShowHintLocation2(pos->gameObject());
    PutArrow3D(pos->position() + Vector3(0, 1, 0));
    PutGroundHint(pos->position());
    if (hideTime > 0) {
        // Cancels the earlier timer, which would otherwise hide this newer pointer too soon.
        StopCoroutine(onboardingHide_);
        onboardingHide_ = Invoke([this] { HideAll(); }, hideTime);
    }
}

void HintSystemManager::PutArrow3D(const Vector3& pos) {
    if (!arrowHint3D) return;
    arrowHint3D->SetPosition(pos);
    SetActive(arrowHint3D.get(), true);
}

void HintSystemManager::PutGroundHint(const Vector3& pos) {
    if (!groundHint) return;
    GameObject* marker = groundHint->gameObject();
    marker->transform()->SetPosition(pos);
    // The marker is active before Play is called on it, and is hidden again when the ray finds
    // nothing below.
    marker->SetActive(true);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(pos, Vector3::down(), hit, engine::Mathf::Infinity, groundLayers)) {
        // Lifted slightly so it does not lie in the same plane as the ground: a target at height 2
        // over ground at 0 puts the marker at 0.01.
        marker->transform()->SetPosition(hit.point + Vector3(0, 0.01f, 0));
        groundHint->Play();
    } else {
        marker->SetActive(false);
    }
}

engine::TexturePtr HintSystemManager::GetHintTexture(const std::string& name) const {
    for (const auto& t : hintsImages)
        if (t && t->name == name) return t;
    return nullptr;
}

void HintSystemManager::CompassBehaviour() {
    const Vector3 companion = transform()->position();
    // Both pieces follow by position only, since Init took them out from under the companion.
    for (Transform* t : {companionCompass.get(), companionCompassBG.get()})
        if (t) t->SetPosition(companion + Vector3(0, 0.02f, 0));
    if (!activeHint || !target) return;
    if (companionCompass) {
        Vector3 along = target->position() - companion;
        // Dropping the height keeps the compass flat. Directly above or below the target no
        // direction is left, so the last rotation stays.
        along.y = 0;
        if (along.sqrMagnitude() > 0) {
            const auto look = engine::Quaternion::LookRotation(along);
            // Turns by a share of the remaining angle, so it eases in: at 60 frames a second the
            // share is about 0.042, which makes a first step of 3.75 degrees out of 90.
            companionCompass->SetRotation(engine::Quaternion::Slerp(companionCompass->rotation(), look,
                                                                    engine::Time::deltaTime() * COMPASS_TURN_SPEED));
        }
    }
    // Unlike the compass direction, this distance includes the height difference.
    if (acceptedHint && Vector3::Distance(companion, target->position()) < REACH_DISTANCE) HintReached();
}

void HintSystemManager::HintReached() {
    if (ActivityManager::instance && ActivityManager::instance->coins)
        ActivityManager::instance->coins->AddCoinsFromWorld(REACH_COINS);
    if (HintWorldLinks::world) HintWorldLinks::world->PlayCoinSound();
    // Cleared at once so that the next frame does not pay the coins again; blockedHint then holds
    // off taps until HideAll.
    acceptedHint = false;
    blockedHint = true;
    StopCoroutine(reached_);
    reached_ = StartCoroutine(ReachedRoutine());
}

engine::Routine HintSystemManager::ReachedRoutine() {
    Debug::Log("HINT REACHED");
    const std::string world = DataManager::instance ? DataManager::instance->worldToLoad : std::string();
    const int index = target ? target->GetSiblingIndex() : 0;
    // The key joins the world and the target's place among its siblings: world "w" and index 3
    // give "hintw3". Changing the sibling order changes which key a target writes.
    engine::PlayerPrefs::SetInt("hint" + world + std::to_string(index), 1);
    // Restarting both stamps keeps the timeout in UpdateHint from cutting the checkmark short, and
    // the wait for the next offer begins here.
    timeStampHint = timeStampHintDuration = Now();
    SetBalloonTexture(textureCheckmark);
    if (arrowHint3D) arrowHint3D->SetPosition(Vector3::zero());
    co_await engine::Wait::Seconds(REACHED_SECONDS);
    HideAll();
}

std::string HintSystemManager::ObtainText(const std::string& id) {
    const auto& keys = HintLines::Keys(id);
    if (keys.empty()) return "NULL";
    // The index may be left over from a name with more lines: 2 does not fit a list of two keys
    // and starts again at 0.
    if (hintCurrentIndex < 0 || hintCurrentIndex >= static_cast<int>(keys.size())) hintCurrentIndex = 0;
    const std::string key = keys[static_cast<size_t>(hintCurrentIndex)];
    hintCurrentIndex = (hintCurrentIndex + 1) % static_cast<int>(keys.size());
    return key;
}

engine::Routine HintSystemManager::ShowHandHint() {
    if (!handHintSprite) co_return;
    handHintSprite->gameObject()->SetActive(true);
    size_t frame = 0;
    // Hiding the hand, as HideAll and a tap do, is what ends this loop; it notices after the
    // current half second. The reference is tested again because the hand may be destroyed during
    // the wait.
    while (handHintSprite && handHintSprite->gameObject()->activeSelf()) {
        // The remainder wraps the count, so three frames run 0, 1, 2, 0. Without frames the hand
        // keeps its present sprite.
        if (!handSprites.empty()) handHintSprite->sprite = handSprites[frame++ % handSprites.size()];
        co_await engine::Wait::Seconds(0.5f);
    }
}

void HintSystemManager::SetBalloonTexture(const engine::TexturePtr& t) {
    if (!companionBalloonImage) return;
    if (auto material = companionBalloonImage->material()) material->SetMainTexture(t);
}

void HintSystemManager::SetActive(Transform* t, bool active) {
    // Accepts null, so callers can pass references that were never set.
    if (t) t->gameObject()->SetActive(active);
}

}  // namespace vandoria
