// The behaviours that make a touched or bumped object speak or sound: the companion's line
// on a touch, a button's shuffled clips and a collision's sound with its cooldown.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "support/EngineFixture.h"
#include "util/behaviours/BehaviourSources.h"
#include "util/behaviours/PlayCompanionMessageOnClick.h"
#include "util/behaviours/PlayRandomAudioClipButton.h"
#include "util/behaviours/PlaySoundOnCollide.h"

namespace {

using namespace engine;
using vandoria::BehaviourSources;
using vandoria::NuvixMessageType;

class SoundBehavioursTest : public testsupport::EngineTest {
protected:
    // A fixed resolution puts the screen's centre at (320, 240), the point the taps aim at.
    SoundBehavioursTest() { Screen::SetResolution(640, 480); }

    // A main camera 10 units before the origin, looking along +z.
    static void MainCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->AddComponent<Camera>();
        go->transform()->SetPosition(Vector3(0, 0, -10));
    }
    // Press and release have their own positions, so a test can start or end a touch off the
    // object. The frames after each let the behaviour see both states.
    void Tap(Vector2 at, Vector2 releaseAt) {
        InputSimulator::PressFinger(0, at);
        Frames(2);
        InputSimulator::ReleaseFinger(0, releaseAt);
        Frames(2);
    }
};

TEST_F(SoundBehavioursTest, ATouchMakesTheCompanionSayItsLineUnlessItIsSpeaking) {
    // The world companion and banner as the application wires them, seen from here.
    bool speaking = true;
    std::vector<std::string> said, banner;
    // The hook joins the type's number and the key, so the test can see that both were passed on:
    // COMPANION is 2, which gives "2:companion_tree".
    BehaviourSources::text = [](NuvixMessageType type, const std::string& key) {
        return std::to_string(static_cast<int>(type)) + ":" + key;
    };
    BehaviourSources::languageCode = [] { return std::string("PT"); };
    BehaviourSources::companionExists = [] { return true; };
    BehaviourSources::companionIsSpeaking = [&] { return speaking; };
    // The hooks record into this test's locals by reference, so they may be called only while the
    // test body is running.
    BehaviourSources::companionSay = [&](const AudioClipPtr& clip) { said.push_back(clip ? clip->name : "none"); };
    BehaviourSources::bannerSetDobleLineSize = [&](const std::string& text) { banner.push_back(text); };
    // Text and duration go into the same list, so one touch adds two entries, and their order
    // shows that the text is set before the message is shown.
    BehaviourSources::bannerShowMessage = [&](float seconds) { banner.push_back(std::to_string(seconds)); };

    MainCamera();
    GameObject* tree = GameObject::Create("Tree");
    tree->AddComponent<BoxCollider>()->size = Vector3(2, 2, 2);
    auto* line = tree->AddComponent<vandoria::PlayCompanionMessageOnClick>();
    line->messageType = NuvixMessageType::COMPANION;
    line->id = "companion_tree";
    // {LANG} is replaced by what languageCode returns, here PT. The message and the clip are ready
    // after the first frame, so id, type and path are set before it.
    line->clipPath = "Sounds/{LANG}/Behaviours/companion_touch";
    Frames(1);
    EXPECT_EQ(line->message(), "2:companion_tree");
    // The Portuguese clip is the 0.8 s one (the other languages' are shorter).
    ASSERT_TRUE(line->clip());
    EXPECT_FLOAT_EQ(line->clip()->length, LoadAudioClip("Sounds/PT/Behaviours/companion_touch")->length);
    EXPECT_NEAR(line->clip()->length, 0.8f, 1e-3f);

    // The camera looks straight at the tree at the origin, so the screen's centre hits its box,
    // while (600, 50) misses it.
    const Vector2 centre(320, 240);
    Tap(centre, centre);
    EXPECT_TRUE(said.empty()) << "the companion was speaking";
    EXPECT_TRUE(banner.empty());

    speaking = false;
    Tap(centre, Vector2(600, 50));
    EXPECT_TRUE(said.empty()) << "let go off the tree: no touch";
    Tap(Vector2(600, 50), centre);
    EXPECT_TRUE(said.empty()) << "pressed off the tree: no touch";

    Tap(centre, centre);
    EXPECT_EQ(said, std::vector<std::string>{"companion_touch"});
    ASSERT_EQ(banner.size(), 2u);
    EXPECT_EQ(banner[0], "2:companion_tree");
    // 0.8 s of clip and 3 s more make 3.8.
    EXPECT_NEAR(std::stof(banner[1]), 3.8f, 1e-3f) << "the clip's length and 3 s";

    // Without a companion nothing is said or shown.
    BehaviourSources::companionExists = nullptr;
    // An empty companionExists hook counts as no companion. The lists keep the sizes the one
    // successful touch gave them.
    Tap(centre, centre);
    EXPECT_EQ(said.size(), 1u);
    EXPECT_EQ(banner.size(), 2u);
}

// Clips are dealt like a shuffled deck: each of the three plays once before any comes again, and a
// new order is made for the next pass. The highlight bool is set when a clip starts and cleared
// once it has ended.
TEST_F(SoundBehavioursTest, AButtonPlaysEachOfItsClipsOncePerShuffledPassWithTheHighlightWhileOneLasts) {
    std::vector<std::string> played;
    BehaviourSources::playDiscreteClip = [&](const AudioClipPtr& clip) { played.push_back(clip->name); };
    // A fixed seed makes the shuffles repeatable. Two passes over three clips could by chance come
    // out in the same order, and the last check would then fail.
    Random::InitState(7);

    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->gameObject()->AddComponent<GraphicRaycaster>();
    RectTransform* rt = RectTransform::Create("Speaker", canvas);
    rt->SetAnchors(Vector2(0, 0), Vector2(0, 0));
    rt->SetAnchoredPosition(Vector2(320, 240));
    rt->SetSizeDelta(Vector2(100, 100));
    auto* image = rt->gameObject()->AddComponent<Image>();
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    auto* animator = rt->gameObject()->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load("Behaviours/Animators/ScaleHighlight"));
    auto* sounds = rt->gameObject()->AddComponent<vandoria::PlayRandomAudioClipButton>();
    sounds->animator = animator;
    for (const char* name : {"pop_low", "pop_mid", "pop_high"})
        sounds->clips.push_back(LoadAudioClip(std::string("Sounds/Behaviours/") + name));
    // The listener holds a Ref and tests it, because the button could outlive the component and a
    // Ref turns false once its object is destroyed.
    Ref<vandoria::PlayRandomAudioClipButton> self(sounds);
    button->onClick.AddListener([self] {
        if (self) self->PlayRandomClip();
    });
    Frames(1);

    const Vector2 centre(320, 240);
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < 3; ++i) {
            InputSimulator::PressFinger(0, centre);
            Frames(1);
            InputSimulator::ReleaseFinger(0);
            Frames(2);
            // One press plays exactly one clip: in the second pass (pass 1) the third press (i 2)
            // must bring the total to 1 * 3 + 2 + 1 = 6.
            ASSERT_EQ(played.size(), static_cast<size_t>(pass * 3 + i + 1));
            EXPECT_EQ(played.back(), sounds->lastClip->name);
            EXPECT_TRUE(animator->GetBool("ScaleHighlight")) << "while the clip lasts";
            // The longest clip is 0.4 s: the highlight is off before the next press.
            Frames(32);
            EXPECT_FALSE(animator->GetBool("ScaleHighlight"));
        }
        // A set drops duplicates, so it can equal the three names only if the last three presses
        // played three different clips.
        const std::set<std::string> pass3(played.end() - 3, played.end());
        EXPECT_EQ(pass3, (std::set<std::string>{"pop_low", "pop_mid", "pop_high"})) << "pass " << pass;
    }
    // Vectors are compared here because order matters, unlike in the set above.
    EXPECT_NE(std::vector<std::string>(played.begin(), played.begin() + 3),
              std::vector<std::string>(played.begin() + 3, played.begin() + 6))
        << "each pass is shuffled afresh (this seed gives two orders)";
}

TEST_F(SoundBehavioursTest, ACollisionSoundsAtOnceThenRestsForItsDelay) {
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<BoxCollider>()->size = Vector3(1, 4, 4);
    auto* source = wall->AddComponent<AudioSource>();
    source->playOnAwake = false;
    auto* sound = wall->AddComponent<vandoria::PlaySoundOnCollide>();
    sound->soundPath = "Sounds/Behaviours/bump";
    sound->delayToRepeat = 2;
    // The filter is an enum value, while the ball carries its tag as the string "COMPANION"; the
    // two must match by name for the bump to count.
    sound->collideWithTag = vandoria::Tags::COMPANION;

    GameObject* ball = GameObject::Create("Ball");
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* body = ball->AddComponent<Rigidbody>();
    body->useGravity = false;
    ball->transform()->SetPosition(Vector3(-5, 0, 0));
    Frames(2);
    // The clip at soundPath has been loaded into the wall's own source by now.
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->name, "bump");

    // One bump: the ball moved onto the wall, then away again.
    int sounded = 0;
    auto bump = [&] {
        // Stopping first means that isPlaying below can only be true because of this bump.
        source->Stop();
        ball->transform()->SetPosition(Vector3(-0.8f, 0, 0));
        Frames(4);
        // The bool adds 1 when the bump sounded and 0 when it did not.
        sounded += source->isPlaying();
        ball->transform()->SetPosition(Vector3(-5, 0, 0));
        // The contact may have pushed the ball, and without gravity or a stop it would keep
        // drifting after being put back.
        body->SetVelocity(Vector3::zero());
        Frames(4);
    };
    bump();
    EXPECT_EQ(sounded, 0) << "an untagged ball is not the companion";
    ball->tag = "COMPANION";
    bump();
    EXPECT_EQ(sounded, 1) << "the first bump sounds";
    // A bump takes 8 frames, so with 64 more between them successive contacts are 72 frames apart,
    // or 1.125 s. The next falls inside the 2 s rest; the one after it comes 144 frames, or 2.25
    // s, after the sounding one. That it sounds also shows that a silent bump does not restart the
    // rest.
    Frames(64);  // a little over 1 s since it sounded
    bump();
    EXPECT_EQ(sounded, 1) << "within 2 s of the first";
    Frames(64);  // past 2 s
    bump();
    EXPECT_EQ(sounded, 2);
    // Untagged takes any object.
    sound->collideWithTag = vandoria::Tags::Untagged;
    ball->tag = "Untagged";
    // 160 frames are 2.5 s, longer than the delay, so the rest cannot silence this last bump.
    Frames(160);
    bump();
    EXPECT_EQ(sounded, 3);
}

}  // namespace
