// The hint system and the world tutorial on the World scene's real tiles.
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"

#include "companion/citizens/AIWorldManager.h"
#include "companion/hints/HintSystemManager.h"
#include "companion/hints/HintWorldLinks.h"
#include "companion/onboarding/CompanionWorldOnBoarding.h"
#include "companion/onboarding/OnboardingLinks.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldInput.h"
#include "core/progress/ChildProgressFiles.h"
#include "world/portals/TilePortal.h"
#include "world/support/WorldSceneFixture.h"
#include "world/tiles/TileEffector.h"
#include "world/tiles/TileHint.h"

using namespace engine;
using namespace vandoria;

namespace {

class WorldGuidanceTest : public worldtest::WorldSceneTest {
protected:
    // The linguistic world with the tutorial done, the companion placed and the portals
    // sensing: its vowel-peeling portal.
    TilePortal* PlacedBeforeThePortal() {
        DataManager::ONBOARDING_COMPLETED_APP = 1;
        EXPECT_TRUE(Enter("PK_LIN_World", "LIN"));
        EXPECT_TRUE(
            StepUntil([] { return CompanionWorldCore::instance && CompanionWorldCore::instance->worldLoaded; }));
        RunFor(5.5f - Since());
        for (auto* p : FindObjectsOfType<TilePortal>())
            if (p->code() == "PK3_LLV_DVU") return p;
        ADD_FAILURE() << "no vowel-peeling portal";
        return nullptr;
    }
};

bool OnRealTile(const HintWorld& h) {
    if (!h.target) return false;
    GameObject* g = h.target->gameObject();
    return g->GetComponent<TilePortal>() || g->GetComponent<TileEffector>() || g->GetComponent<TileHint>();
}

TEST_F(WorldGuidanceTest, TheManagerPublishesTheWorldToTheHintsAndTheTutorialForItsLife) {
    // Made with the services, before any visit; the child's LIN record is there already.
    ASSERT_NE(WorldManager::instance, nullptr);
    ASSERT_NE(HintWorldLinks::world, nullptr);
    ASSERT_NE(OnboardingLinks::world, nullptr);
    EXPECT_FALSE(HintWorldLinks::world->worldCreated());
    const WorldData& data = WorldManager::instance->GetCurrentWorldData();
    EXPECT_EQ(data.key, "LIN");
    EXPECT_EQ(data.level, "PK");
    EXPECT_FALSE(HintWorldLinks::world->textureHints().empty());
    EXPECT_FALSE(HintWorldLinks::world->texturePortals().empty());
    EXPECT_FALSE(HintWorldLinks::world->textureEffectors().empty());
    OnboardingLinks::world->SetEnableVoices(false);
    EXPECT_FALSE(WorldManager::instance->enableVoices);

    Destroy(WorldManager::instance->gameObject());
    player->Tick(1.0f / 64.0f);
    EXPECT_EQ(HintWorldLinks::world, nullptr);
    EXPECT_EQ(OnboardingLinks::world, nullptr);
}

TEST_F(WorldGuidanceTest, AHintIsOfferedAboutThirtySecondsAfterTheWorldIsReadyOnTheRealTiles) {
    DataManager::ONBOARDING_COMPLETED_APP = 1;
    // No coins on this visit (a saved round of year 0): their rows draw from the generator too.
    ChildProgressFiles::keyWorld = "LIN";
    ASSERT_TRUE(ChildProgressFiles::SaveCoinsInCurrentWorld(
        nlohmann::ordered_json{{"year", 0}, {"coins", {{{"land", "L0"}, {"positions", nlohmann::json::array()}}}}}));
    ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
    // The hint's kind is drawn from the shared generator; without citizens drawing from it
    // too, the first round's draw is the one this test knows.
    auto* citizens = engine::FindObjectOfType<AIWorldManager>();
    ASSERT_NE(citizens, nullptr);
    ASSERT_FALSE(citizens->worldLoaded);
    engine::Destroy(citizens->gameObject());
    ASSERT_TRUE(StepUntil([] { return HintWorldLinks::world->worldCreated(); }));
    HintSystemManager* hints = HintSystemManager::instance;
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->gameObject()->name, "CompanionForWorld");

    // The portals in list order, each readable as a hint source.
    const auto portals = HintWorldLinks::world->portals();
    ASSERT_EQ(portals.size(), WorldManager::instance->portals.size());
    ASSERT_FALSE(portals.empty());
    for (size_t i = 0; i < portals.size(); ++i) {
        auto* source = dynamic_cast<HintPortalSource*>(portals[i].get());
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->siteToGo(), WorldManager::instance->portals[i]->code());
    }

    // The hint clock reads scene time only: longer physics steps keep the wait cheap.
    player->clock().fixedDeltaTime = 0.1f;
    RunFor(28.0f);
    EXPECT_FALSE(hints->activeHint) << "nothing before the first 30 s";
    EXPECT_FALSE(hints->hints.empty()) << "gathered once the world was built";
    size_t onTiles = 0;
    for (const auto& h : hints->hints) onTiles += OnRealTile(h) ? 1 : 0;
    EXPECT_EQ(onTiles, hints->hints.size()) << "every hint points at a tile of the world";

    RunFor(4.0f);
    EXPECT_TRUE(hints->activeHint);
    ASSERT_TRUE(hints->target);
}

TEST_F(WorldGuidanceTest, TheTutorialStartsAtStepZeroOnlyInTheLinguisticWorld) {
    struct Case {
        const char* world;
        const char* key;
        bool runs;
    };
    for (const Case& c : {Case{"PK_MAT_World", "MAT", false}, Case{"PK_LIN_World", "LIN", true}}) {
        SCOPED_TRACE(c.world);
        DataManager::ONBOARDING_COMPLETED_APP = 0;
        DataManager::ONBOARDING_PHASE_APP = -1;
        ASSERT_TRUE(Enter(c.world, c.key));
        ASSERT_NE(GameObject::Find("CompanionForWorld")->GetComponent<CompanionWorldOnBoarding>(), nullptr);
        EXPECT_EQ(bool(WorldManager::instance->companionWorldOnBoarding), c.runs);
        EXPECT_EQ(DataManager::ONBOARDING_PHASE_APP, c.runs ? 0 : -1);
        SceneManager::LoadScene("MenuHouses");
        ASSERT_TRUE(GoTo("MenuHouses"));
        EXPECT_FALSE(WorldManager::instance->companionWorldOnBoarding) << "cleared with the scene";
        WorldManager::instance->SetNeedRefreshWorld();
    }
}

TEST_F(WorldGuidanceTest, ATapWalksThePlacedCompanionToWhereItLands) {
    TilePortal* portal = PlacedBeforeThePortal();
    ASSERT_NE(portal, nullptr);
    CompanionWorldCore* core = CompanionWorldCore::instance;
    Camera* camera = core->GetCamera();
    ASSERT_NE(camera, nullptr);
    auto flat = [](Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); };

    auto tap = [&](const Vector3& at) {
        const Vector3 screen = camera->WorldToScreenPoint(at);
        InputSimulator::MoveMouse({screen.x, screen.y});
        InputSimulator::PressMouse(0);
        player->Tick(1.0f / 64.0f);
        InputSimulator::ReleaseMouse(0);
    };

    // A tap toward the portal: the companion walks to where the ray landed.
    const Vector3 target = portal->transform()->position();
    tap(target);
    auto* input = core->m_companionWorldInput.get();
    EXPECT_TRUE(input->touched);
    EXPECT_LT(flat(input->touchPosition, target), 3.0f);
    auto* agent = core->m_companionWorldAgent->GetAgent();
    EXPECT_LT(flat(agent->destination(), input->touchPosition), 0.5f) << "walks to where the tap landed";
    Transform* body = core->transform();
    EXPECT_TRUE(StepUntil([&] { return flat(body->position(), input->touchPosition) < 0.6f; }, 64 * 10));
}

// A child taps the portal's picture under the arch (not the ground at its foot): the companion
// walks in and the activity's loader opens.
TEST_F(WorldGuidanceTest, ATapOnAPortalsPictureTakesTheCompanionIn) {
    TilePortal* portal = PlacedBeforeThePortal();
    ASSERT_NE(portal, nullptr);
    ASSERT_TRUE(portal->iconPortal);
    Camera* camera = CompanionWorldCore::instance->GetCamera();
    ASSERT_NE(camera, nullptr);
    // Near enough to see the portal as a child does, with the follow camera settled.
    Transform* body = CompanionWorldCore::instance->transform();
    const Vector3 centre = portal->transform()->position();
    CompanionWorldCore::instance->m_companionWorldAgent->MoveAgent(centre + Vector3(-3.0f, 0, 0));
    RunFor(4.0f);
    ASSERT_FALSE(portal->isEntering);

    const Vector3 screen = camera->WorldToScreenPoint(portal->iconPortal->transform()->position());
    InputSimulator::MoveMouse({screen.x, screen.y});
    InputSimulator::PressMouse(0);
    player->Tick(1.0f / 64.0f);
    InputSimulator::ReleaseMouse(0);
    // In, then on to the activity's loader.
    float left = 0.0f;
    EXPECT_TRUE(StepUntil(
        [&] {
            if (SceneManager::GetActiveScene().name() != "World") return true;
            left = Vector3::Distance(body->position(), centre);
            return false;
        },
        64 * 12));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader") << "the companion stopped " << left << " from the centre";
}

}  // namespace
