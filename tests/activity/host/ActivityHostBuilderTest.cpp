/*
 * Builds the activity host and the scene audio through their builder and checks what they come
 * with. A second build has to hand back the same host, and that host has to outlive a scene load.
 * The bar is then moved by its own calls, with frames run between them so that its animator can
 * change state.
 */
#include "activity/host/ActivityHostBuilder.h"

#include <gtest/gtest.h>

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "core/navigation/SceneNames.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

class ActivityHostBuilderTest : public testsupport::EngineTest {};

TEST_F(ActivityHostBuilderTest, HostComesWithItsBarCoinsAndCanvasAndSurvivesSceneLoads) {
    ActivityManager* host = ActivityHostBuilder::CreateHost();
    ASSERT_EQ(ActivityManager::instance, host);
    EXPECT_EQ(ActivityHostBuilder::CreateHost(), host) << "one host";
    ASSERT_TRUE(host->bar);
    ASSERT_TRUE(host->coins);
    ASSERT_TRUE(host->bar->animator);
    EXPECT_EQ(host->canvasGeneralElements->alpha, 0.0f) << "hidden until a game announces its rounds";

    RegisterBuildList();
    engine::SceneManager::LoadScene(SceneName(SCENE::World));
    // The checks wait two frames, so they see the host after the scene change and not just after
    // the request.
    Frames(2);
    EXPECT_EQ(ActivityManager::instance, host);
    EXPECT_TRUE(host->bar);
}

TEST_F(ActivityHostBuilderTest, BarSlidesByItsTriggers) {
    ActivityManager* host = ActivityHostBuilder::CreateHost();
    engine::Animator* animator = host->bar->animator.get();
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    host->bar->Show();
    // Sliding in takes many frames, while the immediate hide below has to reach Hidden within two.
    Frames(64);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    host->bar->HideInmediatily();
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
}

TEST_F(ActivityHostBuilderTest, SceneAudioPoolCollectsItsSources) {
    AudioManager* audio = ActivityHostBuilder::CreateSceneAudio(3);
    EXPECT_EQ(AudioManager::instance, audio);
    EXPECT_EQ(audio->audioSources.size(), 3u);
    EXPECT_TRUE(audio->discreteAudioSource);
}

}  // namespace
}  // namespace vandoria
