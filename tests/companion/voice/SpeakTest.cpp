/*
 * Drives Speak through a talking companion model, frame by frame, and compares the mouth with
 * values worked out by hand. A clip goes in through Say or PlayAudioClipDelayed, the voice source
 * plays it, and its envelope at the playback time, scaled to 0..100, becomes the target the mouth
 * is blended toward. With nothing said the target is the default, 20 on this model. Tests that
 * compare the mouth with the envelope set blend to 1 first, so that one frame reaches the target.
 */
#include "companion/voice/Speak.h"

#include <gtest/gtest.h>

#include "companion/CompanionTestModel.h"
#include "support/EngineFixture.h"

using companiontest::Clip;
using companiontest::TalkingCompanion;

namespace {

// One step equals one frame of the 64 Hz clips, and 1/64 is exact in binary, so adding up steps
// brings no rounding drift.
constexpr float kDt = 1.0f / 64.0f;

// A ramp at 64 frames a second: frame k is k / 127, so the envelope at t is 64 t / 127.
engine::AudioClipPtr Ramp(int frames = 128) {
    // Needs at least two frames, since the ramp divides by frames - 1.
    std::vector<float> values(frames);
    for (int k = 0; k < frames; ++k) values[k] = static_cast<float>(k) / static_cast<float>(frames - 1);
    return Clip(values, 1, 64);
}

class SpeakTest : public testsupport::EngineTest {
protected:
    SpeakTest() { model.Activate(); }
    TalkingCompanion model;
};

// Nothing said: the mouth eases toward default_value, blend clamped to 0..1.
TEST_F(SpeakTest, IdleMouthEasesTowardTheDefaultAtBlend) {
    struct Case {
        float blend, afterOne, afterTwo;
    };
    // With blend 0.5 the first frame goes from 0 to 0 + (20 - 0) * 0.5 = 10 and the second to 10 +
    // (20 - 10) * 0.5 = 15. Blends -1 and 2 must act like 0 and 1.
    for (const Case& c : {Case{1.0f, 20.0f, 20.0f}, Case{0.5f, 10.0f, 15.0f}, Case{0.0f, 0.0f, 0.0f},
                          Case{-1.0f, 0.0f, 0.0f}, Case{2.0f, 20.0f, 20.0f}}) {
        // The eased value carries over between frames, so without this reset a case would start
        // from where the last one ended.
        model.speak->vv = 0.0f;
        model.speak->blend = c.blend;
        Frames(1, kDt);
        EXPECT_FLOAT_EQ(model.mouth(), c.afterOne) << "blend " << c.blend;
        Frames(1, kDt);
        EXPECT_FLOAT_EQ(model.mouth(), c.afterTwo) << "blend " << c.blend;
    }
}

TEST_F(SpeakTest, MouthFollowsTheEnvelopeWhileSpeakingAndEasesBackWhenSilenced) {
    model.speak->blend = 1.0f;
    model.speak->mul = 0.5f;
    model.behavior->Say(Ramp());
    Frames(1, kDt);
    EXPECT_EQ(model.mouth(), 0.0f) << "the envelope is computed in the first frame";
    for (int i = 0; i < 10; ++i) {
        Frames(1, kDt);
        const float t = model.voice->time();
        // The ramp peaks at 1, so the envelope is the ramp itself: 10 frames in, 10 / 127 * 100 *
        // 0.5 is about 3.94.
        EXPECT_NEAR(model.mouth(), 64.0f * t / 127.0f * 100.0f * 0.5f, 1e-3f) << "at " << t;
    }
    model.speak->inverse = true;
    Frames(1, kDt);
    EXPECT_NEAR(model.mouth(), 100.0f - 64.0f * model.voice->time() / 127.0f * 50.0f, 1e-3f);

    model.speak->blend = 0.5f;
    const float before = model.mouth();
    model.behavior->Silence();
    EXPECT_FALSE(model.behavior->IsSpeaking());
    Frames(1, kDt);
    // Half of the way back to 20 in one frame: a mouth at 96 would go to 58.
    EXPECT_FLOAT_EQ(model.mouth(), before + (20.0f - before) * 0.5f);
}

TEST_F(SpeakTest, ClipStillLoadingOpensTheMouthToZeroOrInverseHundred) {
    model.speak->blend = 1.0f;
    auto clip = Ramp();
    clip->loadState = engine::AudioDataLoadState::Loading;
    model.behavior->Say(clip);
    Frames(3, kDt);
    EXPECT_TRUE(model.behavior->IsSpeaking());
    EXPECT_EQ(model.mouth(), 0.0f);
    model.speak->inverse = true;
    Frames(1, kDt);
    EXPECT_EQ(model.mouth(), 100.0f);
}

TEST_F(SpeakTest, SecondSayCutsTheFirstAndRestartsTheMouth) {
    model.speak->blend = 1.0f;
    auto first = Ramp();
    // Twice as long, so it rises half as steeply and the two envelopes can be told apart.
    auto second = Ramp(256);
    model.behavior->Say(first);
    Frames(20, kDt);
    const float firstTime = model.voice->time();
    auto firstVoice = model.speak->current_voice;

    model.behavior->Say(second);
    EXPECT_TRUE(model.behavior->IsSpeaking());
    EXPECT_EQ(model.voice->clip, second);
    EXPECT_NE(model.speak->current_voice, firstVoice);
    EXPECT_FALSE(model.speak->current_voice->loaded);
    Frames(1, kDt);
    EXPECT_EQ(model.mouth(), 0.0f) << "new envelope";
    Frames(1, kDt);
    EXPECT_LT(model.voice->time(), firstTime);
    EXPECT_NEAR(model.mouth(), 64.0f * model.voice->time() / 255.0f * 100.0f, 1e-3f);
}

TEST_F(SpeakTest, LengthOfTheLastClipSaid) {
    EXPECT_EQ(model.behavior->GetClipToSayLength(), 0.0f) << "nothing said yet";
    model.behavior->Say(Ramp(32));  // half a second
    EXPECT_FLOAT_EQ(model.behavior->GetClipToSayLength(), 0.5f);
    player->RunFor(1.0f, kDt);
    EXPECT_FALSE(model.behavior->IsSpeaking());
    EXPECT_FLOAT_EQ(model.behavior->GetClipToSayLength(), 0.5f) << "still, after the end";

    model.behavior->Say(nullptr);
    EXPECT_FALSE(model.behavior->IsSpeaking());
    EXPECT_EQ(model.behavior->GetClipToSayLength(), 0.0f);
    // Full blend, so that one frame is enough to land on the default again.
    model.speak->blend = 1.0f;
    Frames(1, kDt);
    EXPECT_EQ(model.mouth(), 20.0f);
}

TEST_F(SpeakTest, ModelWithoutTheMouthShapeIsLeftAlone) {
    engine::Debug::Capture log;
    model.speak->blend_shape_id = 5;
    model.behavior->Say(Ramp());
    Frames(3, kDt);
    EXPECT_EQ(model.mouth(), 0.0f);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SpeakTest, DelayedClipPlaysAfterItsDelayUnlessTheComponentIsDisabled) {
    auto clip = Ramp();
    model.speak->PlayAudioClipDelayed(clip, 0.5f);
    player->RunFor(0.25f, kDt);
    EXPECT_FALSE(model.voice->isPlaying());
    player->RunFor(0.5f, kDt);
    EXPECT_TRUE(model.voice->isPlaying());
    EXPECT_EQ(model.voice->clip, clip);

    // The first clip lasts 2 s and would still be playing at the last check, which expects
    // silence.
    model.speak->StopVoiceSeq();
    auto other = Ramp(64);
    model.speak->PlayAudioClipDelayed(other, 0.5f);
    player->RunFor(0.25f, kDt);
    // Disabling drops the pending wait and enabling does not bring it back. Had it survived, the 1
    // s clip would start at 0.5 s and still be heard at the check, 1.25 s after the request.
    model.speak->SetEnabled(false);
    model.speak->SetEnabled(true);
    player->RunFor(1.0f, kDt);
    EXPECT_FALSE(model.voice->isPlaying());
    EXPECT_EQ(model.voice->clip, clip) << "the cancelled clip never took the source";
}

}  // namespace
