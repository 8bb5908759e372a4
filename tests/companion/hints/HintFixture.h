/*
 * Supplies the fakes and the scene builders shared by the hint tests. HintTest links the fake
 * world and the coin service through static members, then leaves it to each test to place tiles
 * and call Companion, which assembles the manager with all its pieces. After that, Ready steps
 * frames until the manager has seen the world as built, and RunUntil measures when something
 * happens in scene time. Hints come either from the manager's own gathering over tagged tiles and
 * portals or straight from OneOfEach.
 */
#pragma once
// A small World scene for the hint system: a companion object carrying the manager with its
// balloon, compass, arrow, hand and ground marker; the world camera; a fake world; the data store
// in world "PK_LIN_World"; a host whose coins land in `balance`.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/scene/Time.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "companion/camera/CharCamera.h"
#include "companion/hints/HintSystemManager.h"
#include "companion/hints/HintWorldLinks.h"
#include "core/data/DataManager.h"
#include "support/EngineFixture.h"

namespace hinttest {

// The name is what tests compare; the pixels play no part.
inline engine::TexturePtr Picture(const std::string& name) {
    auto t = std::make_shared<engine::Texture2D>(4, 4);
    t->name = name;
    return t;
}

// A portal tile as the world makes it.
class FakePortal : public engine::Behaviour, public vandoria::HintPortalSource {
public:
    bool activity = true;
    std::string site;
    bool wasPlayed = false;
    bool isAnActivity = true;
    bool broken = false;  // reading it fails as an engine error would
    bool haveActivity() const override {
        // The text is what the gathering logs as its warning when it catches the error.
        if (broken) throw std::runtime_error("Tag: TilePortal is not defined.");
        return activity;
    }
    std::string siteToGo() const override { return site; }
    bool played() const override { return wasPlayed; }
    bool isActivity() const override { return isAnActivity; }
};

// Attached to an effector or teleporter tile, it supplies the name the gathering looks up; a tile
// without it yields no hint.
class FakeEffector : public engine::Behaviour, public vandoria::HintEffectorSource {
public:
    std::string name;
    std::string effectorName() const override { return name; }
};

// The same for a world-specific attraction, which is named through a different interface.
class FakeAttraction : public engine::Behaviour, public vandoria::HintNameSource {
public:
    std::string name;
    std::string hintName() const override { return name; }
};

struct FakeWorld : vandoria::HintWorldLink {
    bool created = true;
    // Holds references, not owners: a destroyed portal keeps its place here as a dead reference
    // that the gathering must step over.
    std::vector<engine::Ref<engine::Component>> portalList;
    std::vector<engine::TexturePtr> portalPictures;
    int coinSounds = 0;
    bool worldCreated() const override { return created; }
    std::vector<engine::Ref<engine::Component>> portals() const override { return portalList; }
    void PlayCoinSound() override { ++coinSounds; }
    std::vector<engine::TexturePtr> texturePortals() const override { return portalPictures; }
};

class HintTest : public testsupport::EngineTest {
protected:
    // A power of two, so adding frame times in a float stays exact over the seconds these tests
    // run, and ticks fall on predictable frames.
    static constexpr float kDt = 1.0f / 64.0f;
    static constexpr int kGroundLayer = 8;

    // Sets up all but the companion, because tests choose its position and often place tiles
    // before it.
    HintTest() {
        vandoria::HintWorldLinks::world = &world;
        {
            // This batch has its own scope so that debug is set before it ends and before the data
            // manager is used further down.
            engine::AwakeBatch batch(*player);
            dm = engine::GameObject::Create("DataManager")->AddComponent<vandoria::DataManager>();
            dm->debug = true;
        }
        dm->worldToLoad = "PK_LIN_World";
        // With the tutorial not completed the manager neither offers hints nor pays for reaching
        // them, so it counts as done by default.
        vandoria::DataManager::SetOnboardingCompleted(1);
        engine::GameObject* host = engine::GameObject::Create("ActivityManager");
        host->AddComponent<vandoria::ActivityManager>();
        vandoria::ActivityManager::instance->coins =
            engine::Ref<vandoria::Coins>(host->AddComponent<vandoria::Coins>());
        // Hands out the address of the fixture's own counter, so a payment of 5 shows directly as
        // balance going from 100 to 105.
        vandoria::Coins::childrenService.currentChildCoins = [this]() -> int* { return &balance; };
        // Reports a successful save without storing anything.
        vandoria::Coins::childrenService.saveAccount = [] { return true; };
        engine::AwakeBatch batch(*player);
        engine::GameObject* view = engine::GameObject::Create("WorldCamera");
        view->AddComponent<engine::Camera>()->orthographic = true;
        camera = view->AddComponent<vandoria::CharCamera>();
    }
    // The link is static and points at a member of this fixture, so it must not outlive it. This
    // runs before the base class is torn down.
    ~HintTest() override { vandoria::HintWorldLinks::world = nullptr; }

    // The companion at `at` with its hint pieces; it starts on the next frame.
    vandoria::HintSystemManager* Companion(const engine::Vector3& at = {}) {
        // Open until the function returns, so the manager has all its pieces assigned before the
        // batch ends.
        engine::AwakeBatch batch(*player);
        companion = engine::GameObject::Create("Companion");
        companion->tag = "COMPANION";
        companion->transform()->SetPosition(at);
        auto* m = companion->AddComponent<vandoria::HintSystemManager>();
        engine::GameObject* balloon = engine::GameObject::Create("Balloon", companion);
        balloon->tag = vandoria::HintSystemManager::BALLOON_TAG;
        m->companionBalloon = balloon;
        auto* image = engine::GameObject::Create("Picture", balloon)->AddComponent<engine::MeshRenderer>();
        // The balloon picture is swapped through this material, and BalloonPicture reads it back
        // from there.
        image->sharedMaterials = {std::make_shared<engine::Material>()};
        m->companionBalloonImage = image;
        m->handHintSprite = engine::GameObject::Create("Hand", balloon)->AddComponent<engine::SpriteRenderer>();
        m->companionCompass = engine::GameObject::Create("Compass", companion)->transform();
        // Both compass parts start as children of the companion; the gathering detaches them
        // later.
        m->companionCompassBG = engine::GameObject::Create("CompassBG", companion)->transform();
        // Has no parent, because it is placed over the target and not near the companion.
        m->arrowHint3D = engine::GameObject::Create("Arrow")->transform();
        m->groundHint = engine::GameObject::Create("Glow")->AddComponent<engine::ParticleSystem>();
        // A bit mask, not a layer number: layer 8 gives 1 << 8 = 256.
        m->groundLayers = 1 << kGroundLayer;
        m->textureCheckmark = Picture("checkmark");
        manager = m;
        return m;
    }

    engine::GameObject* Tagged(const std::string& name, const std::string& tag, const engine::Vector3& at) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->tag = tag;
        g->transform()->SetPosition(at);
        return g;
    }
    // Registers the portal under its tag and in the world's list. The order of the calls is the
    // order in which the gathering meets the portals.
    FakePortal* Portal(const std::string& site, bool played, bool isActivity, const engine::Vector3& at) {
        auto* p = Tagged("portal_" + site, "TilePortal", at)->AddComponent<FakePortal>();
        p->site = site;
        p->wasPlayed = played;
        p->isAnActivity = isActivity;
        world.portalList.emplace_back(p);
        return p;
    }
    // A ground box on the ground layer, its top at y = top.
    void Ground(const engine::Vector3& centre, float top) {
        engine::GameObject* g = engine::GameObject::Create("ground");
        g->layer = kGroundLayer;
        // The box is one unit high, so its centre lies half a unit below the top: top 0 puts it at
        // -0.5. The y of centre is ignored, and the ground reaches two units to each side.
        g->transform()->SetPosition({centre.x, top - 0.5f, centre.z});
        g->AddComponent<engine::BoxCollider>()->size = {4, 1, 4};
    }
    void MoveCompanion(const engine::Vector3& to) { companion->transform()->SetPosition(to); }
    // Gives an empty name when the balloon has no picture.
    std::string BalloonPicture() const {
        auto t = manager->companionBalloonImage->material()->mainTexture();
        return t ? t->name : "";
    }
    // Reads the object's own switch, not that of its parents; an empty reference counts as not
    // shown.
    bool Shown(const engine::Ref<engine::Transform>& t) const { return t && t->gameObject()->activeSelf(); }
    // The line keys the camera's hint tours were given (no clip is found for any of them).
    static std::vector<std::string> ToursSaid(const engine::Debug::Capture& log) {
        static const std::string mark = "<hint><onboarding> >> Not have clipHint ";
        std::vector<std::string> keys;
        // Keeps messages that begin with the mark and cuts it off, leaving the line key.
        for (const auto& e : log.entries())
            if (e.message.rfind(mark, 0) == 0) keys.push_back(e.message.substr(mark.size()));
        return keys;
    }
    bool BalloonUp() const { return manager->companionBalloon->activeSelf(); }
    // Steps frames until `done` holds (at most `seconds`); the scene time then, or -1.
    float RunUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each step, so one that already holds costs no frame.
        // Callers tell a time-out by the negative result.
        for (float t = 0; t <= seconds; t += kDt) {
            if (done()) return engine::Time::timeSinceLevelLoad();
            Frames(1, kDt);
        }
        return -1.0f;
    }
    // Runs to the tick that sees the world built.
    void Ready() {
        // Two seconds are enough because the manager looks at the world once a second.
        ASSERT_GE(RunUntil([&] { return manager->worldLoaded; }, 2), 0.0f);
    }
    // One hint of each kind, a few units from the origin.
    void OneOfEach() {
        using C = vandoria::HintWorld::CATEGORY;
        // Each target is 10 units from the origin, well outside the four-unit reach, so a
        // companion waiting there does not collect one by accident.
        manager->hints.emplace_back(C::game_or_challenge, Picture("a"),
                                    Tagged("a", "TileBook", {10, 0, 0})->transform(), "tile_book_story");
        manager->hints.emplace_back(C::world_element, Picture("b"),
                                    Tagged("b", "TileEffector", {0, 0, 10})->transform(), "land_effector_jumper");
        manager->hints.emplace_back(C::world_specific, Picture("c"),
                                    Tagged("c", "TileWorldSpecific", {-10, 0, 0})->transform(), "hint_naturalist_eggs");
    }

    FakeWorld world;
    vandoria::CharCamera* camera = nullptr;
    vandoria::DataManager* dm = nullptr;
    engine::GameObject* companion = nullptr;
    vandoria::HintSystemManager* manager = nullptr;
    int balance = 100;
};

}  // namespace hinttest
