// When a citizen speaks: the companion walks into it (its real contacts send the touch).
#include "companion/citizens/AINPC.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Time.h"

#include "companion/citizens/CitizensFixture.h"

using engine::Vector3;
using vandoria::AINPC;
using vandoria::AIWorldChar;

namespace companiontest {
namespace {

class AINPCTest : public CitizensTest {
protected:
    void SetUp() override { Companion({3, 0, 3}, true); }

    // Mono at 24000 samples per second, so 1.0 s is 24000 samples.
    static engine::AudioClipPtr Clip(const std::string& name, float seconds) {
        return engine::AudioClip::Create(name, static_cast<int>(seconds * 24000), 1, 24000);
    }
    // Every phrase of the citizen ready in English, one second long each.
    static void Ready(AINPC* npc) {
        // Fills the clip slots directly, so the tests have speech without a download.
        for (size_t i = 0; i < npc->clips.size(); ++i)
            npc->clips[i]->clips["EN"] = Clip("phrase" + std::to_string(i), 1.0f);
    }
    // A citizen standing far off, its phrases ready, then brought beside the companion.
    AINPC* Beside(AINPC* npc) {
        // The phrases must be ready before the move, because contact can follow at once and a
        // citizen without clips would have nothing to say. The new place is half a unit from the
        // companion at (3, 0, 3).
        Ready(npc);
        npc->GetComponent<engine::NavMeshAgent>()->Warp({3.5f, 0, 3});
        return npc;
    }
    AINPC* PlacedCitizen(int phrases = 3) {
        std::vector<std::string> keys = {"hello", "nuvix_lets_play", "npc_pool_1"};
        // Keeps the first phrases of the list. Ask for three at most, as a larger number would add
        // empty keys.
        keys.resize(static_cast<size_t>(phrases));
        Spawn({Placed("baker", {15, 0, 15}, keys)});
        return Npc("baker");
    }
    AINPC* RandomCitizen() {
        manager = engine::GameObject::Create("AIWorldManager")->AddComponent<vandoria::AIWorldManager>();
        // The mask selects layer 8, the layer of the test ground.
        manager->generationLayers = 1 << 8;
        nlohmann::json d = {{"prefab", "citizen"}, {"random", true}};
        manager->citizenTemplates = {std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"walker", d})};
        manager->citizensToGenerate = 1;
        // The citizen exists only after the manager has spawned it, so the lookup by name waits
        // for worldLoaded and one more frame.
        player->RunUntil([this] { return manager->worldLoaded; }, 1.0f, kDt);
        player->Tick(kDt);
        return Npc("walker");
    }
};

TEST_F(AINPCTest, ATouchedCitizenSpeaksOrWalksAwayByItsDraws) {
    struct Case {
        const char* what;
        bool random;
        float speak, goAway;
        bool playing;
        bool speaks, leaves;
    };
    const Case cases[] = {
        {"random, silent, the speaking draw passes", true, 1.0f, 0.0f, false, true, false},
        {"random, silent, the speaking draw fails, the leaving one passes", true, 0.0f, 1.0f, false, false, true},
        {"random, silent, both draws fail", true, 0.0f, 0.0f, false, false, false},
        {"placed, silent: always speaks", false, 0.0f, 0.0f, false, true, false},
        {"placed, its source playing: no speech, may leave", false, 1.0f, 1.0f, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AINPC* npc = c.random ? RandomCitizen() : PlacedCitizen();
        ASSERT_NE(npc, nullptr);
        AIWorldChar* chr = npc->m_aiWorldChar.get();
        // Chances of exactly 0 or 1 fix the outcome of each draw, so no random seed is needed.
        npc->speakProvability = c.speak;
        npc->goAwayProvability = c.goAway;
        // A clip that is none of the citizen's phrases. If it is still the current clip after the
        // touch, no new speech has begun.
        engine::AudioClipPtr other = Clip("other", 30.0f);
        if (c.playing) {
            npc->audioSource->clip = other;
            npc->audioSource->Play();
        }
        Beside(npc);
        ASSERT_TRUE(player->RunUntil([&] { return chr->touchedByCompanion; }, 1.0f, kDt));
        // Read between the touch and the next frame, in which the citizen reacts. A changed delay
        // is the sign that it walks away.
        const float delay = chr->randomTimeDelay;
        player->Tick(kDt);
        EXPECT_EQ(npc->audioSource->isPlaying() && npc->audioSource->clip != other, c.speaks);
        EXPECT_EQ(chr->randomTimeDelay != delay, c.leaves);
        // A spoken phrase gives 4 + 1 = 5 s, silence 4 s. Two frames are taken off because the
        // time already runs down.
        EXPECT_GE(npc->timeToSpeak, c.speaks ? 4.0f + 1.0f - 2 * kDt : 4.0f - 2 * kDt) << "the pause, plus the clip";
        engine::Destroy(npc->gameObject());
        if (manager) engine::Destroy(manager->gameObject());
        // The frame lets the destruction take effect, so the next case finds its own citizen by
        // name.
        player->Tick(kDt);
    }
}

TEST_F(AINPCTest, PhrasesComeInTurnAndATouchCountsOnceInTenSeconds) {
    AINPC* npc = PlacedCitizen(3);
    ASSERT_NE(npc, nullptr);
    // Pretends the last of the three phrases was just spoken, so the next index has to wrap from 2
    // to 0.
    npc->lastPhraseIndex = 2;
    Beside(npc);
    AIWorldChar* chr = npc->m_aiWorldChar.get();
    ASSERT_TRUE(player->RunUntil([&] { return npc->audioSource->isPlaying(); }, 1.0f, kDt));
    EXPECT_EQ(npc->lastPhraseIndex, 0) << "after the last of three, the first";
    EXPECT_EQ(npc->audioSource->clip, npc->clips[0]->clips["EN"]);
    const float touchedAt = engine::Time::time();

    // Still beside the companion: the touched state ends after 2 s and no touch counts for 10 s.
    player->RunFor(3.0f, kDt);
    EXPECT_FALSE(chr->touchedByCompanion);
    // Eight seconds have now passed, still inside the ten. The next touch has to arrive within the
    // 3 s that follow.
    player->RunFor(5.0f, kDt);
    EXPECT_FALSE(chr->touchedByCompanion) << "a touch within 10 s does nothing";
    ASSERT_TRUE(player->RunUntil([&] { return chr->touchedByCompanion; }, 3.0f, kDt));
    // The start time was read when speech was seen, slightly after the touch itself, hence the two
    // frames of tolerance.
    EXPECT_GE(engine::Time::time() - touchedAt, 10.0f - 2 * kDt);
}

TEST_F(AINPCTest, VoicesSwitchedOffStopTheSpeechInTheSameFrame) {
    AINPC* npc = Beside(PlacedCitizen(1));
    ASSERT_TRUE(player->RunUntil([&] { return npc->audioSource->isPlaying(); }, 1.0f, kDt));
    world.voices = false;
    player->Tick(kDt);
    EXPECT_FALSE(npc->audioSource->isPlaying());
}

TEST_F(AINPCTest, NoPhraseReadyForThePartOfTheDayKeepsTheCitizenSilent) {
    AINPC* npc = PlacedCitizen(1);
    // The one phrase is reserved for the night while the world is in the morning, so a clip that
    // is ready is still passed over.
    npc->clips[0]->phrase->time = vandoria::TimeOfTheDay::NIGHT;
    world.time = vandoria::TimeOfTheDay::MORNING;
    // Capturing begins before the citizen is moved, so that the message from the first touch is
    // not missed.
    engine::Debug::Capture log;
    Beside(npc);
    ASSERT_TRUE(player->RunUntil([&] { return log.Contains("<npc> - No phrase found"); }, 1.0f, kDt));
    EXPECT_FALSE(npc->audioSource->isPlaying());
    world.time = vandoria::TimeOfTheDay::NIGHT;
    // Called directly, because another touch would not count for ten seconds.
    npc->PlayAudio();
    EXPECT_TRUE(npc->audioSource->isPlaying()) << "at night it has its phrase";
}

}  // namespace
}  // namespace companiontest
