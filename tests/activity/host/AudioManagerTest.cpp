/*
 * Checks how AudioManager shares out sounds: effects go to the first idle source of a pool, the
 * discrete source is cut short for a new clip, and speech is handed to the companion. The fixture
 * builds the sources first and adds the manager last, since the manager gathers its pool from its
 * own object and the children. Clips are made with known lengths, so running the player for a set
 * time decides which sources are idle. The last test follows the static instance from one manager
 * to the next.
 */
#include "activity/host/AudioManager.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace vandoria;
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

namespace {

// A companion that notes what it was asked to say and speaks for as long as told.
struct FakeCompanion : engine::Behaviour, CompanionVoice {
    std::vector<engine::AudioClipPtr> said;
    bool speaking = false;
    // Does not touch speaking, so a test decides by hand whether the companion is busy.
    void Say(const engine::AudioClipPtr& clip) override { said.push_back(clip); }
    bool IsSpeaking() const override { return speaking; }
};

class AudioManagerTest : public testsupport::EngineTest {
protected:
    AudioManagerTest() {
        auto* root = GameObject::Create("AudioManager");
        pool.push_back(root->AddComponent<AudioSource>());
        for (const char* name : {"fx1", "fx2"})
            pool.push_back(GameObject::Create(name, root)->AddComponent<AudioSource>());
        // Stands outside the manager's tree and so stays out of the pool, which is three sources
        // and not four.
        discrete = GameObject::Create("Discrete")->AddComponent<AudioSource>();
        audio = root->AddComponent<AudioManager>();
        audio->discreteAudioSource = discrete;
    }

    // In the order the manager searches them: its own source, then fx1 and fx2.
    std::vector<AudioSource*> pool;
    AudioSource* discrete = nullptr;
    AudioManager* audio = nullptr;
    // 80000 samples at 8000 a second last 10 s; the short clip's 4000 last 0.5 s.
    engine::AudioClipPtr longClip = AudioClip::Create("long", 8000 * 10, 1, 8000);
    engine::AudioClipPtr shortClip = AudioClip::Create("short", 4000, 1, 8000);
};

TEST_F(AudioManagerTest, ClipGoesToTheFirstFreeSourceAndNeverInterrupts) {
    ASSERT_EQ(AudioManager::instance, audio);
    ASSERT_EQ(audio->audioSources.size(), 3u);
    // Started on the source itself, not through the manager, which must still see it as busy.
    pool[0]->clip = longClip;
    pool[0]->Play();
    audio->PlayClip(shortClip);
    EXPECT_EQ(pool[0]->clip, longClip);
    EXPECT_EQ(pool[1]->clip, shortClip);
    EXPECT_TRUE(pool[1]->isPlaying());
    audio->PlayClip(longClip);
    EXPECT_EQ(pool[2]->clip, longClip);

    auto other = AudioClip::Create("other", 800, 1, 8000);
    audio->PlayClip(other);  // every source busy
    for (AudioSource* s : pool) {
        EXPECT_NE(s->clip, other);
        EXPECT_TRUE(s->isPlaying());
    }
    EXPECT_EQ(audio->PlaySuccessSound(), 0.0f) << "nothing idle";

    // The two long clips play on, so pool[1] is the one idle source and must take the success
    // sound.
    player->RunFor(1.0f);  // the short clip (0.5 s) has ended
    EXPECT_FALSE(pool[1]->isPlaying());
    audio->successClip = shortClip;
    EXPECT_FLOAT_EQ(audio->PlaySuccessSound(), 0.5f);
    EXPECT_TRUE(pool[1]->isPlaying());
    EXPECT_TRUE(audio->isPlaying());
}

TEST_F(AudioManagerTest, DiscreteSourceIsReplacedAndTheCompanionSpeaks) {
    discrete->clip = longClip;
    discrete->Play();
    // Moves the old clip on, so a time of zero below shows that the new clip starts from its
    // beginning.
    player->RunFor(2.0f);
    audio->PlayDiscreteClip(shortClip);
    EXPECT_EQ(discrete->clip, shortClip);
    EXPECT_TRUE(discrete->isPlaying());
    EXPECT_EQ(discrete->time(), 0.0f);
    for (AudioSource* s : pool) EXPECT_FALSE(s->isPlaying()) << "the pool is not used";

    audio->PlayClipOnCompanion(shortClip);  // no companion in the scene: nothing happens
    EXPECT_FALSE(audio->PlayClipOnCompanionIfNotSpeaking(shortClip));
    auto* companion = GameObject::Create("Companion")->AddComponent<FakeCompanion>();
    audio->companionBehavior = companion;
    audio->PlayClipOnCompanion(longClip);
    EXPECT_EQ(companion->said, (std::vector<engine::AudioClipPtr>{longClip}));
    companion->speaking = true;
    EXPECT_FALSE(audio->PlayClipOnCompanionIfNotSpeaking(shortClip));
    companion->speaking = false;
    EXPECT_TRUE(audio->PlayClipOnCompanionIfNotSpeaking(shortClip));
    // The clip refused while the companion spoke is not kept for later: two clips were said, not
    // three.
    EXPECT_EQ(companion->said, (std::vector<engine::AudioClipPtr>{longClip, shortClip}));
}

TEST_F(AudioManagerTest, EachSceneManagerReplacesThePrevious) {
    auto* next = GameObject::Create("NextScene")->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::instance, next);
    EXPECT_TRUE(next->audioSources.empty());
    // This manager has no sources, and it gives a length of 0 even for the half-second clip.
    EXPECT_EQ(next->GetClipLength(shortClip), 0.0f);
    engine::DestroyImmediate(next->gameObject());
    // The fixture's manager still exists, but the instance does not fall back to it.
    EXPECT_EQ(AudioManager::instance, nullptr);
}

}  // namespace
