// The tap props on the World scene: the sound props of the nature world, and the cannon,
// effect player, lagoon and ground particles made by the world's own templates.
#include <string>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/TextMesh.h"

#include "activity/host/ActivityHostBuilder.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "world/effectors/RideFixture.h"
#include "world/props/CannonParticles.h"
#include "world/props/GenerateLagoonLetters.h"
#include "world/props/GlobalEffectPlayer.h"
#include "world/props/GroundParticleCollision.h"
#include "world/props/PlayObjectSound.h"

using namespace engine;
using namespace vandoria;

namespace {

class TapPropsTest : public worldtest::RideTest {
protected:
    TapPropsTest() { ActivityHostBuilder::CreateHost(); }
    // A linguistic deco tile from the world's templates (RideTest::Spawn knows the others).
    GameObject* SpawnLinguistic(const std::string& name, const Vector3& at) {
        if (auto* list = HandlerResources::instance->TemplatesOf("linguistic"))
            for (const auto& t : *list)
                if (t && t->name == name) {
                    GameObject* go = ObjectTemplates::Instantiate(*t);
                    go->transform()->SetPosition(at);
                    return go;
                }
        ADD_FAILURE() << "no template " << name;
        return nullptr;
    }
    void TapProp(GameObject* g) { TapAt(g->GetComponent<BoxCollider>()->bounds().center); }
    static int Balance() { return ChildrenManager::CurrentChild()->coins; }
};

// The nature world's sunflower on its first tap pays one coin, flies a coin up and says its
// English name; the next tap pays nothing and keeps the clip; a new language loads anew; a
// sunflower made later has paid already.
TEST_F(TapPropsTest, ASoundPropPaysOneCoinEverThenSaysItsNameInTheCurrentLanguage) {
    DataManager::lang = LANGUAGE::EN;
    ASSERT_TRUE(EnterWorld("PK_NAT_World", "NAT"));
    GameObject* go = GameObject::Find("sunflower");
    ASSERT_NE(go, nullptr);
    auto* prop = go->GetComponent<PlayObjectSound>();
    ASSERT_NE(prop, nullptr);
    EXPECT_TRUE(prop->incrementCoins);
    const Vector3 rest = go->transform()->localScale;
    const int before = Balance();
    Debug::Capture log;
    TapProp(go);
    ASSERT_TRUE(prop->animationActive);
    ASSERT_TRUE(Within(1, [&] { return GameObject::Find("land_coin_object") != nullptr; })) << "the coin flies";
    const Ref<GameObject> flying(GameObject::Find("land_coin_object"));
    EXPECT_EQ(Balance(), before + 1);
    EXPECT_GT(go->transform()->localScale.y, rest.y) << "it bulges";
    const Vector3 toProp = go->transform()->position() - core->transform()->position();
    EXPECT_GT(Vector3::Dot(core->transform()->forward(), Vector3(toProp.x, 0, toProp.z).normalized()), 0.9f)
        << "the companion faces it";
    ASSERT_TRUE(Within(1, [&] { return prop->lastLanguage.size() > 0; }));
    EXPECT_EQ(prop->lastLanguage, "World/Sounds/PK_NAT_World/EN/sunflower");
    ASSERT_NE(prop->soundClip, nullptr);
    EXPECT_EQ(prop->audioSource->clip, prop->soundClip);
    EXPECT_TRUE(prop->audioSource->isPlaying());
    const AudioClipPtr english = prop->soundClip;
    ASSERT_TRUE(Within(4, [&] { return !prop->animationActive; }));
    EXPECT_EQ(PlayerPrefs::GetInt("coinsStatesunflower"), 1);
    EXPECT_TRUE(Within(0.5f, [&] { return !flying; })) << "the coin is gone 2.1 s after it came";
    EXPECT_FLOAT_EQ(go->transform()->localScale.y, rest.y);
    EXPECT_FALSE(log.Contains("Sound not Found"));

    TapProp(go);
    ASSERT_TRUE(Within(1, [&] { return prop->audioSource->isPlaying(); }));
    EXPECT_FALSE(Within(1, [&] { return GameObject::Find("land_coin_object") != nullptr; })) << "no second coin";
    EXPECT_EQ(Balance(), before + 1);
    EXPECT_EQ(prop->soundClip, english) << "the same language keeps its clip";
    ASSERT_TRUE(Within(4, [&] { return !prop->animationActive; }));

    DataManager::lang = LANGUAGE::ES;
    TapProp(go);
    ASSERT_TRUE(Within(1, [&] { return prop->lastLanguage.find("/ES/") != std::string::npos; }));
    EXPECT_NE(prop->soundClip, english);
    EXPECT_EQ(Balance(), before + 1);

    GameObject* later = Spawn("deco_sound_sunflower", Here() + Vector3(2, 0, 0));
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(later->transform()->Find("sunflower")->gameObject()->GetComponent<PlayObjectSound>()->incrementCoins)
        << "this device has had the sunflower's coin";
}

// A prop whose name clip is missing logs the path, still bulges back and frees itself, and
// taps during its reaction do nothing; a long frame bulges it no further than 1.05.
TEST_F(TapPropsTest, AMissingNameClipLogsAndTheRestOfTheReactionRuns) {
    DataManager::lang = LANGUAGE::EN;
    ASSERT_TRUE(EnterWorld());
    GameObject* tile = Spawn("deco_sound_mushroom", Here() + Vector3(1.5f, 0, 1.5f));
    ASSERT_NE(tile, nullptr);
    Frames(2);
    GameObject* go = tile->transform()->Find("mushroom")->gameObject();
    auto* prop = go->GetComponent<PlayObjectSound>();
    const Vector3 rest = go->transform()->localScale;
    Debug::Capture log;
    TapProp(go);
    Frames(1, 0.3f);  // a long frame
    EXPECT_LE(go->transform()->localScale.y, rest.y * PlayObjectSound::BULGE + 1e-4f) << "it bulges no further";
    ASSERT_TRUE(Within(2, [&] { return log.Contains("Touched() Sound not Found: "); }));
    EXPECT_TRUE(log.Contains("Touched() Sound not Found: World/Sounds/PK_MAT_World/EN/mushroom"));
    const int balance = Balance();
    TapProp(go);  // busy
    EXPECT_EQ(log.Count("Touched() Sound not Found: "), 1u);
    ASSERT_TRUE(Within(4, [&] { return !prop->animationActive; }));
    EXPECT_FLOAT_EQ(go->transform()->localScale.y, rest.y);
    EXPECT_EQ(Balance(), balance);
}

// The cannon fires on each tap, but a second tap does not lengthen the recoil: the first
// forward step, a second after the first tap, ends the steps back; the body comes home.
TEST_F(TapPropsTest, ACannonTapFiresAndASecondTapDoesNotLengthenTheRecoil) {
    ASSERT_TRUE(EnterWorld());
    GameObject* tile = SpawnLinguistic("deco_confetti_cannon", Here() + Vector3(2, 0, 0));
    ASSERT_NE(tile, nullptr);
    Frames(2);
    auto* cannon = tile->GetComponentInChildren<CannonParticles>();
    ASSERT_NE(cannon, nullptr);
    GameObject* body = cannon->parentObject.get();
    const Vector3 home = body->transform()->position();
    EXPECT_LT(Vector3::Distance(cannon->newPos, home - Vector3(0.2f, 0, 0)), 1e-4f);
    TapProp(body);
    const float tapped = Time::time();
    EXPECT_TRUE(cannon->particesConfetti->isPlaying());
    EXPECT_TRUE(cannon->particesConfettiDust->isPlaying());
    RunFor(0.5f);
    EXPECT_LT(body->transform()->position().x, home.x - 0.05f) << "it recoils back along x";
    cannon->particesConfetti->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    TapProp(body);
    EXPECT_TRUE(cannon->particesConfetti->isPlaying()) << "the second tap fires again";
    ASSERT_TRUE(Within(2, [&] { return !cannon->startAnimation; }));
    EXPECT_LT(Time::time() - tapped, 1.1f) << "ended by the first tap's forward step";
    RunFor(3.0f);
    EXPECT_LT(Vector3::Distance(body->transform()->position(), home), 0.05f) << "back home";
}

// The effect player takes its clip as the default one and plays it with its particles on a
// tap; with a clip and no animation component it logs its error and plays only the rest.
TEST_F(TapPropsTest, TheEffectPlayerPlaysItsClipOrLogsWhenItHasNoAnimation) {
    ASSERT_TRUE(EnterWorld());
    GameObject* tile = Spawn("deco_effect_player", Here() + Vector3(2, 0, 0));
    ASSERT_NE(tile, nullptr);
    Frames(2);
    auto* player = tile->GetComponentInChildren<GlobalEffectPlayer>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->m_animation, nullptr);
    ASSERT_NE(player->animationToPlay, nullptr);
    EXPECT_EQ(player->m_animation->clip, player->animationToPlay);
    TapProp(player->parentObject.get());
    EXPECT_TRUE(player->m_animation->isPlaying());
    EXPECT_TRUE(player->particlesToPlay[0]->isPlaying());
    EXPECT_TRUE(player->startAnimation);

    Debug::Capture log;
    GameObject* bare = GameObject::Create("bare_effect");
    bare->SetActive(false);
    auto* lone = bare->AddComponent<GlobalEffectPlayer>();
    lone->parentObject = bare;
    lone->animationToPlay = player->animationToPlay;
    bare->SetActive(true);
    Frames(1);
    EXPECT_TRUE(log.Contains(" >>>> Asset bare_effect Requires Animation Component because animation clips were configured."));
    EXPECT_EQ(lone->newPos, lone->initialPos - Vector3(0.2f, 0, 0)) << "the recoil is set up";
}

// A lagoon of 8 a side holds 64 letters 2 apart from its place; its first row along x reads
// A to H and its second I, J, K, M, N, L, O, P.
TEST_F(TapPropsTest, ALagoonOfEightHoldsSixtyFourLettersWithLAfterN) {
    ASSERT_TRUE(EnterWorld());
    const Vector3 at = Here() + Vector3(1, 0, 1);
    Debug::Capture log;
    GameObject* tile = Spawn("deco_lagoon_letters", at);
    ASSERT_NE(tile, nullptr);
    auto* lagoon = tile->GetComponent<GenerateLagoonLetters>();
    lagoon->cloneCount = 8;
    Frames(1);
    EXPECT_TRUE(log.Contains("Letters: 64"));
    ASSERT_EQ(lagoon->lettersArray.size(), 8u);
    EXPECT_EQ(lagoon->alphabetArray.size(), 78u);
    std::string row0, row1;
    for (int i = 0; i < 8; ++i) {
        row0 += lagoon->lettersArray[i][0]->GetComponentInChildren<TextMesh>()->text;
        row1 += lagoon->lettersArray[i][1]->GetComponentInChildren<TextMesh>()->text;
    }
    EXPECT_EQ(row0, "ABCDEFGH");
    EXPECT_EQ(row1, "IJKMNLOP");
    const Vector3 p = lagoon->lettersArray[3][5]->transform()->position();
    EXPECT_NEAR(p.x, at.x + 6, 1e-3f);
    EXPECT_NEAR(p.z, at.z + 10, 1e-3f);
    EXPECT_EQ(lagoon->lettersArray[3][5]->transform()->parent(), tile->transform());
}

// Falling particles leave a mark where they meet the ground, under the tile, and end there.
TEST_F(TapPropsTest, GroundParticlesLeaveMarksWhereTheyLand) {
    ASSERT_TRUE(EnterWorld());
    GameObject* tile = Spawn("deco_ground_particles", Here() + Vector3(2, 0, 2));
    ASSERT_NE(tile, nullptr);
    auto* ground = tile->GetComponentInChildren<GroundParticleCollision>();
    ASSERT_NE(ground, nullptr);
    ASSERT_TRUE(Within(6, [&] { return tile->transform()->Find("ground_mark") != nullptr; }));
    const Vector3 mark = tile->transform()->Find("ground_mark")->position();
    EXPECT_NEAR(mark.y, tile->transform()->position().y, 0.35f) << "on the ground tile's top";
    for (const Particle& p : ground->pSystem->particles())
        EXPECT_GT(ground->pSystem->WorldPosition(p).y, mark.y - 0.05f) << "no particle falls through";
}

}  // namespace
