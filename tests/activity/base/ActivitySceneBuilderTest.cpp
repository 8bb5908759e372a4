/*
 * Loads a small game scene through the scene registry and checks what the builder put into it:
 * canvas, camera, hand hint, sounds, companion voice and banner. The fixture registers a scene
 * function once, and each Load runs it again, refilling the fixture's parts and game. Tests
 * therefore set their conditions first, then load, then read those two members.
 */
#include "activity/base/ActivitySceneBuilder.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "activity/base/LearningActivity.h"
#include "activity/host/AudioManager.h"
#include "activity/host/CompanionVoice.h"
#include "core/view/ViewManager.h"
#include "support/UITestSupport.h"
#include "ui/SharedUI.h"

namespace vandoria {
namespace {

using namespace engine;

// Counts the taps that got through the canvas to the button.
struct Game : LearningActivity {
    int taps = 0;
};

// A companion that is a component and a voice at once. It never speaks, so tests can only
// recognise it by its type.
struct Talker : Behaviour, CompanionVoice {
    void Say(const AudioClipPtr&) override {}
    bool IsSpeaking() const override { return false; }
};

class ActivitySceneBuilderTest : public uitest::UITest {
protected:
    // A game scene as a family registers one: the standard parts, the game, one button.
    ActivitySceneBuilderTest() {
        // The function runs when the scene loads, not here. It captures this, so it reads
        // withTalker as it stands at that moment and must not be run after the fixture is gone.
        SceneRegistry::Register("GAME_SCENE", [this](Scene) {
            ActivitySceneBuilder::Options options;
            if (withTalker) options.companionVoice = GameObject::Create("Companion")->AddComponent<Talker>();
            parts = ActivitySceneBuilder::Build(options);
            game = GameObject::Create("GAME_SCENE")->AddComponent<Game>();
            ActivitySceneBuilder::Attach(*game, parts);
            Button* b = uitest::MakeButton("Answer", parts.canvasRect.get(), Vector2(640, 400), Vector2(200, 200));
            // The Ref guards against a click that arrives after the game object was destroyed;
            // such a tap is dropped.
            b->onClick.AddListener([g = Ref<Game>(game)] {
                if (g) ++g->taps;
            });
        });
    }
    // The flag must be set before LoadScene, since the scene function reads it. The two frames let
    // the new scene start.
    void Load(bool talker) {
        withTalker = talker;
        SceneManager::LoadScene("GAME_SCENE");
        Frames(2);
    }
    bool withTalker = false;
    ActivityScene parts;
    Game* game = nullptr;
};

TEST_F(ActivitySceneBuilderTest, MakesTheStandardPartsAndATapReachesTheCanvas) {
    // Set before loading, so the canvas is laid out for this size and the touch at (640, 400)
    // meets the button placed at those coordinates.
    Screen::SetResolution(1280, 800);
    Load(false);
    ASSERT_TRUE(parts.canvas && parts.canvasRaycaster && parts.camera && parts.handHint && parts.audio);
    EXPECT_EQ(GameObject::Find("Main Camera"), parts.camera->gameObject());
    EXPECT_EQ(game->canvasRaycaster, parts.canvasRaycaster);
    EXPECT_EQ(game->handHint, parts.handHint);
    EXPECT_EQ(AudioManager::instance, parts.audio.get());

    // Press and release each get a frame of their own, so the input system sees both states and
    // reports one click.
    InputSimulator::PressFinger(0, Vector2(640, 400));
    Frames(1);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    EXPECT_EQ(game->taps, 1);
    parts.canvasRaycaster->SetEnabled(false);
    InputSimulator::PressFinger(0, Vector2(640, 400));
    Frames(1);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    EXPECT_EQ(game->taps, 1) << "the touch receiver off, the canvas takes no tap";
}

TEST_F(ActivitySceneBuilderTest, TheSharedSoundsPlayTheirLengthAndTheCompanionIsTheScenesVoice) {
    // The second pass loads the scene over the first one. The loop variable hides the fixture's
    // member of the same name, which Load sets.
    for (bool withTalker : {false, true}) {
        SCOPED_TRACE(withTalker);
        Load(withTalker);
        AudioManager* audio = AudioManager::instance;
        ASSERT_TRUE(audio && audio->successClip && audio->wrongClip);
        EXPECT_EQ(parts.correctSound->clip, audio->successClip);
        EXPECT_EQ(parts.wrongSound->clip, audio->wrongClip);
        EXPECT_GT(audio->PlaySuccessSound(), 0.1f) << "a right answer waits the right sound's length";
        EXPECT_TRUE(audio->isPlaying());
        EXPECT_GT(audio->PlayWrongSound(), 0.1f);
        EXPECT_EQ(audio->companionBehavior, parts.companionVoice);
        if (withTalker) {
            EXPECT_TRUE(dynamic_cast<Talker*>(audio->companionBehavior.get()));
        } else {
            AudioClipPtr clip = audio->successClip;
            audio->PlayClipOnCompanion(clip);
            EXPECT_EQ(parts.audioSource->clip, clip) << "without a model the voice source speaks";
            EXPECT_TRUE(parts.audioSource->isPlaying());
        }
    }
    // Two loads have happened by now, so a count of 1 also shows that the first scene's pool went
    // away with its scene.
    EXPECT_EQ(FindObjectsOfType<AudioManager>().size(), 1u) << "one pool per scene";
}

TEST_F(ActivitySceneBuilderTest, TheSharedBannerIsHookedUpWhenTheViewsExist) {
    Load(false);
    EXPECT_FALSE(parts.banner);
    GameObject* views = GameObject::Create("ViewManager");
    // Without this the views would be destroyed by the next Load, and the banner could not be
    // found. The first Load, made before any views exist, must leave the banner null.
    DontDestroyOnLoad(views);
    views->AddComponent<ViewManager>();
    views->AddComponent<SharedUI>();
    Frames(2);
    Load(false);
    ASSERT_TRUE(parts.banner);
    EXPECT_EQ(parts.banner.get(), ViewManager::instance->bannerCompanion.get());
}

}  // namespace
}  // namespace vandoria
