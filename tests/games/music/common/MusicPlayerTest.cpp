/*
 * A clip is played at a chosen volume for a number of seconds and then faded to silence, and the
 * tests time this by counting frames. The player sets clip and volume at once, holds them, then
 * lowers the volume at a steady rate. A newer play or an end request takes the place of the one
 * under way, so only the latest one's fade is heard.
 */
#include "games/music/common/MusicPlayer.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

constexpr float DT = 1.0f / 64.0f;

class MusicPlayerTest : public testsupport::EngineTest {
protected:
    MusicPlayerTest() {
        GameObject* go = GameObject::Create("Music Player");
        source = go->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->volume = 0.6f;
        musicPlayer = go->AddComponent<MusicPlayer>();
        musicPlayer->audioSource = source;
        // This frame lets the player take 0.6 as its starting volume before a test changes the
        // source.
        Frames(1);
    }
    // Frames until the source is silent; the seconds they took.
    float SecondsToSilence(float limit = 20.0f) {
        // The limit ends the wait when a fade never comes; the 20 s returned then fail the
        // caller's comparison instead of hanging the run.
        const float from = Time::time();
        while (source->volume > 0.0f && Time::time() - from < limit) Frames(1);
        return Time::time() - from;
    }

    Ref<AudioSource> source;
    Ref<MusicPlayer> musicPlayer;
    // 30 s of samples outlast each play and its fade, so a source that stops was stopped and did
    // not run out.
    AudioClipPtr song = AudioClip::Create("samba", 8000 * 30, 1, 8000);
    AudioClipPtr other = AudioClip::Create("tango", 8000 * 30, 1, 8000);
};

TEST_F(MusicPlayerTest, PlaysItsSecondsAtTheVolumeAskedThenFadesToSilenceAtOneUnitPerSecond) {
    EXPECT_FLOAT_EQ(musicPlayer->initVolume, 0.6f);
    musicPlayer->PlayClipForSeconds(song, 3, 0.85f);
    EXPECT_EQ(source->clip, song);
    EXPECT_FLOAT_EQ(source->volume, 0.85f);
    // 191 frames, one short of the 3 s, so the next frames begin the fade: 0.85 at one unit a
    // second takes 0.85 s.
    Frames(3 * 64 - 1);
    EXPECT_FLOAT_EQ(source->volume, 0.85f) << "faded before its 3 s";
    EXPECT_TRUE(source->isPlaying());
    const float fade = SecondsToSilence();
    EXPECT_NEAR(fade, 0.85f, 2 * DT);
    EXPECT_EQ(source->volume, 0.0f);
    // Not stopped: the clip runs on silently.
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(MusicPlayerTest, VolumeZeroPlaysAtTheStartingVolume) {
    source->volume = 0.2f;  // changed after the start: the starting one counts
    musicPlayer->PlayClipForSeconds(song, 1, 0.0f);
    EXPECT_FLOAT_EQ(source->volume, 0.6f);
    Frames(64 - 1);
    EXPECT_NEAR(SecondsToSilence(), 0.6f, 2 * DT);
}

TEST_F(MusicPlayerTest, ASecondRequestReplacesTheFirstAtOnceAndOnlyItsFadeFollows) {
    musicPlayer->PlayClipForSeconds(song, 3, 0.85f);
    Frames(64);
    musicPlayer->PlayClipForSeconds(other, 3, 0.5f);
    EXPECT_EQ(source->clip, other);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    // 255 frames after the first request, whose own fade would have begun at 192 and pulled the
    // volume below 0.5.
    Frames(3 * 64 - 1);  // past the first request's 3 s, not the second's
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_NEAR(SecondsToSilence(), 0.5f, 2 * DT);
}

TEST_F(MusicPlayerTest, EndPlayFadesAfterItsDelayAndReplacesThePlay) {
    musicPlayer->toggleVolumeInSeconds = 2.0f;
    musicPlayer->PlayClipForSeconds(song, 10, 1.0f);
    Frames(32);
    // Asked 0.5 s into a 10 s play, so the fade a second later can come only from this call.
    musicPlayer->EndPlay(1.0f);
    Frames(64 - 1);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
    EXPECT_NEAR(SecondsToSilence(), 2.0f, 2 * DT);  // 1 unit over 2 s
}

}  // namespace
