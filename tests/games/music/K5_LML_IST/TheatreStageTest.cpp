// The theatre's Next button over the play position and the time left, and its curtain.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"

#include "games/music/K5_LML_IST/K5_LML_IST.h"
#include "games/music/K5_LML_IST/MusicTheatreController.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class TheatreStageTest : public testsupport::EngineTest {
protected:
    TheatreStageTest() { Frames(1); }
};

TEST_F(TheatreStageTest, NextFadesNowPastTenSecondsOrAfterTheRestOfTen) {
    struct Case {
        float t, left;        // play position, seconds of performance left
        float wantLeft;       // instrumentSoundLength after the click
        float wantFadeStart;  // seconds until the volume starts falling
    };
    const Case cases[] = {
        {4.0f, 8.0f, 6.0f, 6.0f},    // at 4 s: on to 10 s
        {10.0f, 5.0f, 0.0f, 0.0f},   // exactly 10 s is not past it: 10 - 10 = 0
        {10.5f, 5.0f, 1.0f, 0.0f},   // past 10 s with more than the fade left: the fade now
        {11.0f, 0.5f, 0.5f, -1.0f},  // past 10 s with less than the fade left: nothing changes
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Theatre");
        go->SetActive(false);  // no start sequence
        auto* game = go->AddComponent<K5_LML_IST>();
        GameObject* p = GameObject::Create("Player");
        auto* source = p->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = AudioClip::Create("piano", 8000 * 30, 1, 8000);
        auto* player = p->AddComponent<MusicPlayer>();
        player->audioSource = source;
        player->PlayClipForSeconds(source->clip, 30, 1.0f);
        source->SetTime(c.t);
        game->musicPlayer = player;
        game->instrumentSoundLength = c.left;
        game->buttonNextVisible = true;
        game->OnNextButtonClick();
        EXPECT_NEAR(game->instrumentSoundLength, c.wantLeft, 1e-4f) << "t " << c.t;
        EXPECT_FALSE(game->buttonNextVisible);
        if (c.wantFadeStart >= 0.0f) {
            Frames(static_cast<int>(c.wantFadeStart * 64) - 1);
            EXPECT_EQ(source->volume, 1.0f) << "t " << c.t << ": faded early";
            Frames(3);
            EXPECT_LT(source->volume, 1.0f) << "t " << c.t << ": no fade";
        } else {
            Frames(64);
            EXPECT_EQ(source->volume, 1.0f) << "t " << c.t;
        }
        DestroyImmediate(go);
        DestroyImmediate(p);
    }
}

TEST_F(TheatreStageTest, ACurtainCommandDuringAMoveRestartsFromTheCurrentHeightForThreeSeconds) {
    GameObject* theatre = GameObject::Create("music_theatre");
    GameObject* curtain = GameObject::Create("main_curtain", theatre);
    curtain->transform()->localPosition = Vector3(1.0f, 2.0f, 3.0f);
    auto* controller = theatre->AddComponent<MusicTheatreController>();
    controller->mainCurtain = curtain->transform();
    controller->liftDownMainCurtainPosition = 2.0f;
    controller->liftUpMainCurtainPosition = 8.0f;
    controller->LiftUpMainCurtain();
    Frames(64 * 1.5);  // half way: 5
    const float mid = curtain->transform()->localPosition.y;
    EXPECT_NEAR(mid, 5.0f, 0.1f);
    controller->LiftDownMainCurtain();
    Frames(64 * 1.5);  // half of a fresh 3 s from 5 to 2
    EXPECT_NEAR(curtain->transform()->localPosition.y, (mid + 2.0f) / 2.0f, 0.1f);
    Frames(64 * 2);
    EXPECT_EQ(curtain->transform()->localPosition, Vector3(1.0f, 2.0f, 3.0f)) << "not exactly at the target";
    EXPECT_FALSE(controller->lifting());
}

}  // namespace
