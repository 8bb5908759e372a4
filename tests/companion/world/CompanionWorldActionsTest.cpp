/*
 * Checks what the companion does on the spot: its sounds, the stun effect, the poses and the
 * parachute. Each action is called by name or directly on its component, and its result is read
 * from the audio source, the particle system or the transforms of the body. Poses and sounds are
 * checked right after the call, while closing the parachute takes time and needs the player to
 * run.
 */
#include <set>

#include <gtest/gtest.h>

#include "companion/world/AvatarBodyParts.h"
#include "companion/world/CompanionWorldAnimation.h"
#include "companion/world/CompanionWorldAudio.h"
#include "companion/world/CompanionWorldFixture.h"
#include "companion/world/CompanionWorldStatuses.h"

using engine::Quaternion;
using engine::Vector3;

namespace companiontest {
namespace {

class CompanionActionsTest : public CompanionWorldTest {
protected:
    void SetUp() override { Companion({3, 0, 3}, true); }
};

TEST_F(CompanionActionsTest, WorldSoundsAndTheStunEffectComeFromTheResources) {
    auto* audio = core->m_companionWorldAudio.get();
    std::set<std::string> names;
    for (const auto& clip : audio->audioList) names.insert(clip->name);
    for (const char* n :
         {"effect_weee", "effect_parachute_close", "effect_stunned", "effect_splash_water_1", "effect_splash_water_2"})
        EXPECT_TRUE(names.count(n)) << n;
    ASSERT_TRUE(audio->audioSorceCompanion);
    EXPECT_FALSE(audio->audioSorceCompanion->isPlaying());
    audio->PlayCompanionAudio("no_such_clip");
    EXPECT_FALSE(audio->audioSorceCompanion->isPlaying());
    audio->PlayCompanionAudio("effect_weee");
    EXPECT_TRUE(audio->audioSorceCompanion->isPlaying());

    EXPECT_FLOAT_EQ(audio->GetAudioLength(), 1.0f);
    audio->PlaySound("effect_stunned", audio->audioList, false);
    ASSERT_TRUE(audio->currentAudioClip);
    // Kept to show below that a missing name leaves the last found clip, and so its length, in
    // place.
    const float stunned = audio->currentAudioClip->length;
    EXPECT_NEAR(stunned, 0.8f, 0.01f);
    audio->PlaySound("missing", audio->audioList, false);
    EXPECT_FLOAT_EQ(audio->GetAudioLength(), stunned);

    auto* statuses = core->m_companionWorldStatuses.get();
    // Stops the test here if the list is empty, as the next line indexes it.
    ASSERT_EQ(statuses->statusesVisualEffects.size(), 1u);
    engine::ParticleSystem* effect = statuses->statusesVisualEffects[0].get();
    EXPECT_EQ(effect->gameObject()->name, "effect_stunned");
    EXPECT_FALSE(effect->isPlaying());
    statuses->Stun(2.0f);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->transform()->position(), position());
}

TEST_F(CompanionActionsTest, PosesAndTheParachute) {
    auto* anim = core->m_companionWorldAnimation.get();
    engine::Transform* legs = core->m_avatarBodyParts->legs.get();
    engine::Transform* arms = core->m_avatarBodyParts->arms.get();
    // A tilt of 5 degrees makes "stand" prove that it returns to the stored rest pose and not to
    // zero. The rest pose is stored by hand because the legs were turned after the companion was
    // set up.
    legs->localRotation = Quaternion::Euler(5, 0, 0);
    anim->initialRotationLeg = legs->localRotation;
    struct Case {
        const char* name;
        engine::Transform* part;
        Vector3 euler;
    };
    // Order matters: the legs already have the "stand" rotation at the start, so that case means
    // something only after "sit", and "unrow" likewise after "row".
    const Case cases[] = {
        {"sit", legs, {-70, 0, 0}}, {"stand", legs, {5, 0, 0}}, {"row", arms, {-40, 0, 0}}, {"unrow", arms, {0, 0, 0}}};
    for (const Case& c : cases) {
        anim->AnimateHandler(c.name);
        EXPECT_LT(Quaternion::Angle(c.part->localRotation, Quaternion::Euler(c.euler)), 0.01f) << c.name;
    }

    engine::Transform* chute = core->parachuteModel.get();
    anim->AnimateHandler("parachute_on");
    EXPECT_TRUE(chute->gameObject()->activeSelf());
    EXPECT_EQ(chute->localScale, Vector3::one());
    EXPECT_TRUE(core->m_companionWorldAudio->audioSorceCompanion->isPlaying());
    anim->AnimateHandler("parachute_off");
    player->RunFor(0.75f, kDt);
    EXPECT_GT(chute->localScale.x, 0.05f);
    // A linear shrink would still be at about 0.5 here.
    EXPECT_LT(chute->localScale.x, 0.5f);  // ease-out: most of the way in half the time
    player->RunFor(0.8f, kDt);
    EXPECT_EQ(chute->localScale, Vector3(0, 0, 0));
    // The closed parachute is hidden by its zero scale alone and its object stays active, so
    // opening it again depends on the scale being set back to one.
    EXPECT_TRUE(chute->gameObject()->activeSelf());
}

}  // namespace
}  // namespace companiontest
