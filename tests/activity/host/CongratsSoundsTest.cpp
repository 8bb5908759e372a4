/*
 * Checks the congratulations and effects that ActivityManager plays at the end of levels and
 * activities. The fixture gives the host one source for the voice and one for effects, and the
 * tests read a source's clip to learn what was played. Ordinary congratulations are shuffled once
 * by their Prepare call and then played round in that order. The special ones are chosen by their
 * place in the list, which is filled for the current language when it is empty. The last test
 * tries the shuffle without a host.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"

#include "activity/host/ActivityManager.h"
#include "core/data/DataManager.h"
#include "support/EngineFixture.h"

using namespace vandoria;
using engine::AudioClip;
using engine::AudioClipPtr;

namespace {

class CongratsSoundsTest : public testsupport::EngineTest {
protected:
    CongratsSoundsTest() {
        auto* go = engine::GameObject::Create("ActivityManager");
        host = go->AddComponent<ActivityManager>();
        voice = engine::GameObject::Create("voice")->AddComponent<engine::AudioSource>();
        effects = engine::GameObject::Create("effects")->AddComponent<engine::AudioSource>();
        host->audioCompanion = voice;
        host->audioEffect = effects;
        // The language is static and one test changes it to EN, so each test has to start by
        // setting it.
        DataManager::lang = LANGUAGE::ES;
    }
    ActivityManager* host = nullptr;
    engine::AudioSource* voice = nullptr;
    engine::AudioSource* effects = nullptr;
};

TEST_F(CongratsSoundsTest, SixCongratulationsOfThreeRepeatOneShuffledOrder) {
    // A fixed seed makes the shuffled order the same on each run of the test.
    engine::Random::InitState(11);
    host->PrepareCongratsCompanion();
    ASSERT_EQ(host->companionCongrats.size(), 3u);
    EXPECT_EQ(host->currentCongrat, 0);
    std::vector<AudioClipPtr> played;
    for (int i = 0; i < 6; ++i) {
        host->PlayCongratsSound();
        EXPECT_TRUE(voice->isPlaying());
        played.push_back(voice->clip);
    }
    // Plays 4 to 6 match 1 to 3: after the last clip the round starts again without a new shuffle.
    EXPECT_EQ(std::vector<AudioClipPtr>(played.begin(), played.begin() + 3),
              std::vector<AudioClipPtr>(played.begin() + 3, played.end()));
    // Three different clips in six plays, so none is repeated within a round.
    EXPECT_EQ(std::set<AudioClipPtr>(played.begin(), played.end()).size(), 3u);
    EXPECT_EQ(played[0], host->companionCongrats[0]);

    host->companionCongrats.clear();
    host->NextCongrat();  // no clips: nothing
    EXPECT_EQ(voice->clip, played.back());
}

TEST_F(CongratsSoundsTest, SpecialsByListingPositionFollowALanguageChange) {
    // Loads the expected clip separately. The checks compare data() and not the clip pointers, so
    // they do not depend on two loads giving the same object.
    auto load = [](const char* lang, const char* name) {
        return engine::LoadAudioClip(std::string("Companion/Sounds/Congrats Specials/") + lang + "/" + name);
    };
    host->PrepareSpecialCongratsCompanion();
    ASSERT_EQ(host->companionSpecialCongrats.size(), 3u);
    host->SetAudioNewRecord();
    // The numbers that begin the file names set the listing order, and with it the positions: new
    // record first, activity completed second, game completed third. A file that sorts in between
    // would shift them.
    EXPECT_EQ(voice->clip->data(), load("ES", "1_new_record")->data());
    host->SetAudioActivityCompleted();
    EXPECT_EQ(voice->clip->data(), load("ES", "2_activity_completed")->data());
    host->SetAudioGameCompleted();
    EXPECT_EQ(voice->clip->data(), load("ES", "3_game_completed")->data());

    DataManager::lang = LANGUAGE::EN;
    // A filled list is left alone, so a change of language has no effect until the list is
    // cleared.
    host->PrepareSpecialCongratsCompanion();  // still holds the Spanish ones
    host->SetAudioNewRecord();
    EXPECT_EQ(voice->clip->data(), load("ES", "1_new_record")->data());
    host->companionSpecialCongrats.clear();  // as the finish screen does
    host->PrepareSpecialCongratsCompanion();
    host->SetAudioNewRecord();
    EXPECT_EQ(voice->clip->data(), load("EN", "1_new_record")->data());
    // Makes sure the two languages differ in this clip; if they were equal, the checks around it
    // would prove nothing.
    EXPECT_NE(voice->clip->data(), load("ES", "1_new_record")->data());

    // Fewer than three: the missing one leaves the clip.
    host->companionSpecialCongrats.resize(2);
    const AudioClipPtr before = voice->clip;
    host->SetAudioGameCompleted();
    EXPECT_EQ(voice->clip, before);
}

TEST_F(CongratsSoundsTest, EffectsPlayOnTheEffectSource) {
    // One second long, and the next is two. The second effect is asked for while the first still
    // plays and must replace it from the beginning.
    host->effectLevelCompleted = AudioClip::Create("level", 8000, 1, 8000);
    host->effectActivityCompleted = AudioClip::Create("activity", 16000, 1, 8000);
    host->PlayEffectLevelCompleted();
    EXPECT_EQ(effects->clip, host->effectLevelCompleted);
    EXPECT_TRUE(effects->isPlaying());
    host->PlayEffectActivityCompleted();
    EXPECT_EQ(effects->clip, host->effectActivityCompleted);
    EXPECT_EQ(effects->time(), 0.0f);
    EXPECT_FALSE(voice->isPlaying()) << "the voice is left alone";
}

TEST(DisorderAudioClipsTest, ShufflesEveryClipOnce) {
    std::vector<AudioClipPtr> clips;
    for (int i = 0; i < 6; ++i) clips.push_back(AudioClip::Create("c" + std::to_string(i), 10, 1, 10));
    auto shuffled = clips;
    engine::Random::InitState(3);
    ActivityManager::DisorderAudioClips(shuffled);
    // The six clips are all different, so one overwritten by another would be missing from the
    // set.
    EXPECT_EQ(std::set<AudioClipPtr>(shuffled.begin(), shuffled.end()),
              std::set<AudioClipPtr>(clips.begin(), clips.end()));
    std::vector<AudioClipPtr> empty;
    ActivityManager::DisorderAudioClips(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
