// A person's taps on the intro and the login scene, as the game builds them: the finger
// goes down and up on the control's screen rectangle through the input simulator.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/video/VideoPlayer.h"

#include "startup/StartupTestSupport.h"
#include "startup/forms/UIBarLoginSignUp.h"
#include "startup/forms/UIPreviewActivities.h"
#include "startup/intro/VideoIntro.h"
#include "startup/login/LsuBar.h"
#include "startup/login/LsuCompanion.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuView.h"
#include "util/scene/ScreenTarget.h"

namespace vandoria::startuptest {
namespace {

using engine::InputSimulator;
using engine::Vector3;

class StartupTapsTest : public StartupTest {
protected:
    StartupTapsTest() { engine::Screen::SetResolution(1280, 800); }

    bool RunUntilShown(const std::string& path, int maxFrames = 2000) {
        return RunUntil([&] { return ScreenTarget::CentreOf(path).has_value(); }, maxFrames);
    }
    // The entry view, faded in with its two buttons.
    void ReachEntryView() {
        VideoIntro::clipFolder = "Videos Missing/";
        StartMainApp();
        ASSERT_TRUE(RunUntilHubStarted());
        ASSERT_TRUE(RunUntil([] { return Hub()->lsuView->IsShown(0); }));
        RunFor(1.5f);  // the views' fade
    }
};

TEST_F(StartupTapsTest, SkipOnTheIntroOpensTheLoginSceneWhileTheClipStillPlays) {
    StartMainApp();
    ASSERT_TRUE(RunUntil([] {
        auto* clip = engine::FindObjectOfType<engine::VideoPlayer>();
        return clip && clip->isPlaying() && ScreenTarget::CentreOf("SkipVideo");
    })) << "the skip button never showed over a playing clip";
    ASSERT_TRUE(Tap("SkipVideo"));
    EXPECT_TRUE(RunUntilScene(SCENE::LoginSignUpAccount, 5 * 64)) << "the tap did not skip the intro";
}

TEST_F(StartupTapsTest, TheEntryViewsButtonsOpenTheirModes) {
    struct Row {
        const char* button;
        LsuView::modeView mode;
    };
    for (const Row& row : {Row{"ViewEntry/ButtonLogin", LsuView::modeView::LOGIN},
                           Row{"ViewEntry/ButtonCreateAccount", LsuView::modeView::SIGN_UP}}) {
        SCOPED_TRACE(row.button);
        ReachEntryView();
        // The opposite mode first, so the tap is what sets it.
        Hub()->lsuView->currentModeView =
            row.mode == LsuView::modeView::LOGIN ? LsuView::modeView::SIGN_UP : LsuView::modeView::LOGIN;
        ASSERT_TRUE(Tap(row.button));
        EXPECT_TRUE(RunUntil([] { return Hub()->lsuView->indexView == 1; }, 20 * 64));
        EXPECT_EQ(Hub()->lsuView->currentModeView, row.mode);
        NewProcess();
    }
}

TEST_F(StartupTapsTest, AFieldOfTheLoginFormTakesTypedText) {
    ReachEntryView();
    ASSERT_TRUE(Tap("ViewEntry/ButtonLogin"));
    ASSERT_TRUE(RunUntil([] { return Hub()->lsuView->IsShown(1); }, 4 * 64));
    RunFor(1.5f);
    ASSERT_TRUE(Tap("ViewLoginForm/InputEmail"));
    InputSimulator::TypeText("ana@mail.com");
    RunFor(0.1f);
    auto* field = ScreenTarget::Find("ViewLoginForm/InputEmail")->GetComponent<engine::InputField>();
    EXPECT_EQ(field->text(), "ana@mail.com");
}

// The forms' pictures as a person sees them: the continue button shows its arrow, and the
// pill, the fields and the cloud keep their round corners however they are stretched.
TEST_F(StartupTapsTest, TheSignUpFormsContinueButtonShowsItsArrowAndItsPanelsTheirCorners) {
    ReachEntryView();
    ASSERT_TRUE(Tap("ViewEntry/ButtonCreateAccount"));
    ASSERT_TRUE(RunUntil([] { return Hub()->lsuView->indexView == 1; }, 20 * 64));
    RunFor(1.5f);
    auto* button = ScreenTarget::Find("ButtonContinue");
    ASSERT_TRUE(button);
    auto* arrowAt = button->transform()->Find("Arrow");
    ASSERT_TRUE(arrowAt);
    engine::GameObject* arrow = arrowAt->gameObject();
    auto* arrowImage = arrow->GetComponent<engine::Image>();
    ASSERT_TRUE(arrowImage && arrowImage->sprite && arrowImage->sprite->texture) << "the arrow is not drawn";
    EXPECT_TRUE(arrow->activeInHierarchy());
    for (const char* path : {"ButtonContinue", "ViewSignUp1/InputEmail", "Cloud"}) {
        SCOPED_TRACE(path);
        auto* go = ScreenTarget::Find(path);
        ASSERT_TRUE(go);
        auto* image = go->GetComponent<engine::Image>();
        ASSERT_TRUE(image && image->sprite);
        EXPECT_EQ(image->type, engine::Image::Type::Sliced);
        const engine::Vector4 b = image->sprite->border;
        EXPECT_TRUE(b.x > 0 && b.y > 0 && b.z > 0 && b.w > 0) << "stretched whole, its corners with it";
    }
}

// The entry view's four circles leave up past the top for the login and sign-up forms, and
// come back to their places when the login form's back button returns to the entry view (the
// sign-up's first form has none).
TEST_F(StartupTapsTest, TheCirclesLeaveUpwardsForTheFormsAndComeBackToTheEntry) {
    auto discs = [] {
        std::vector<engine::Rect> out;
        for (auto* c : {Hub()->lsuUiElements->crl.get(), Hub()->lsuUiElements->cyl.get(),
                        Hub()->lsuUiElements->cpl.get(), Hub()->lsuUiElements->cgl.get()})
            out.push_back(*ScreenTarget::RectOf(c->transform()->Find("Disc")->gameObject()));
        return out;
    };
    for (auto [button, back] :
         {std::pair{"ViewEntry/ButtonLogin", true}, std::pair{"ViewEntry/ButtonCreateAccount", false}}) {
        SCOPED_TRACE(button);
        ReachEntryView();
        const std::vector<engine::Rect> home = discs();
        for (const engine::Rect& r : home) EXPECT_TRUE(r.yMin() >= 0 && r.yMax() < 800 * 0.2f) << "not at the bottom";
        ASSERT_TRUE(Tap(button));
        ASSERT_TRUE(RunUntil([] { return Hub()->lsuView->indexView == 1; }, 20 * 64));
        RunFor(1.5f);
        for (const engine::Rect& r : discs()) EXPECT_GT(r.yMin(), 800.0f) << "still on the screen";
        if (back) {
            ASSERT_TRUE(Tap("ButtonBack"));
            ASSERT_TRUE(RunUntil([] { return Hub()->lsuView->indexView == 0; }, 10 * 64));
            RunFor(1.5f);
            const std::vector<engine::Rect> again = discs();
            for (std::size_t i = 0; i < home.size(); ++i)
                EXPECT_NEAR(again[i].yMin(), home[i].yMin(), 8.0f) << "circle " << i << " did not come back";
        }
        NewProcess();
    }
}

// The companion as a person sees it, on a landscape and a portrait screen: the small one's
// portrait in the entry view's corner, clear of the circles; after the log-in tap the large
// one, whole on the screen and clear of the cloud and the form's fields.
TEST_F(StartupTapsTest, TheCompanionShowsInTheCornerThenBesideTheLoginForm) {
    for (auto [w, h] : {std::pair{1280, 800}, std::pair{600, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        NewProcess();
        engine::Screen::SetResolution(w, h);
        ReachEntryView();
        const auto corner = ScreenTarget::RectOf(ScreenTarget::Find("CompanionCorner"));
        ASSERT_TRUE(corner) << "no corner companion";
        EXPECT_TRUE(Hub()->lsuCompanion->companionCorner->GetComponent<engine::Image>()->sprite);
        for (auto* c : {Hub()->lsuUiElements->crp.get(), Hub()->lsuUiElements->cyp.get(),
                        Hub()->lsuUiElements->crl.get(), Hub()->lsuUiElements->cyl.get()})
            if (c->activeInHierarchy()) {
                EXPECT_FALSE(corner->Overlaps(*ScreenTarget::RectOf(c->transform()->Find("Disc")->gameObject())))
                    << "the corner companion lies over " << c->name;
            }

        ASSERT_TRUE(Tap("ViewEntry/ButtonLogin"));
        ASSERT_TRUE(RunUntil([] { return Hub()->lsuView->IsShown(1); }, 10 * 64));
        RunFor(1.5f);
        engine::GameObject* companion = Hub()->lsuCompanion->companion.get();
        ASSERT_TRUE(companion && companion->activeInHierarchy());
        auto* body = companion->GetComponentInChildren<engine::SkinnedMeshRenderer>();
        ASSERT_TRUE(body) << "the companion has no drawn body";
        // Its box as seen face on, at the depth of its middle.
        engine::Camera* camera = engine::Camera::main();
        ASSERT_TRUE(camera) << "nothing shows the companion";
        const engine::Bounds box = body->bounds();
        const engine::Vector3 lo = camera->WorldToScreenPoint(box.center - Vector3(box.extents.x, box.extents.y, 0)),
                              hi = camera->WorldToScreenPoint(box.center + Vector3(box.extents.x, box.extents.y, 0));
        ASSERT_GT(lo.z, 0.0f) << "the companion is behind its camera";
        const std::optional<engine::Rect> seen = engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
        EXPECT_TRUE(seen->xMin() >= 0 && seen->yMin() >= 0 && seen->xMax() <= w && seen->yMax() <= h)
            << "off the screen: " << seen->xMin() << ", " << seen->yMin() << " .. " << seen->xMax() << ", "
            << seen->yMax();
        EXPECT_GT(seen->height, 0.1f * static_cast<float>(h)) << "too small to see";
        for (const char* path : {"Cloud", "ViewLoginForm/InputEmail", "ViewLoginForm/InputPassword"})
            EXPECT_FALSE(seen->Overlaps(*ScreenTarget::RectOf(ScreenTarget::Find(path)))) << "over " << path;
        auto* animator = companion->GetComponent<engine::Animator>();
        EXPECT_TRUE(RunUntil([animator] { return animator->GetCurrentAnimatorStateInfo(1).IsName("blink"); }, 8 * 64))
            << "the companion never blinks";
    }
}

// The progress bar as it fills on the way to the login form: from its left end, inside its
// range, the whole range at 100 %.
TEST_F(StartupTapsTest, TheProgressBarFillsFromItsLeftEndInsideItsRange) {
    ReachEntryView();
    ASSERT_TRUE(Tap("ViewEntry/ButtonLogin"));
    UIBarLoginSignUp* bar = Hub()->lsuBar->barProgress.get();
    ASSERT_TRUE(bar);
    const engine::Rect range = *ScreenTarget::RectOf(bar->rectBarRange->gameObject());
    bool halfway = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (auto fill = ScreenTarget::RectOf(bar->rectBarToFill->gameObject())) {
                EXPECT_NEAR(fill->xMin(), range.xMin(), 1.0f) << "the fill does not start at the bar's left end";
                EXPECT_LE(fill->xMax(), range.xMax() + 1.0f) << "the fill runs past the bar";
                halfway = halfway || (fill->width > 0.3f * range.width && fill->width < 0.7f * range.width);
            }
            return bar->currentAmount >= 100.0f;
        },
        20 * 64));
    EXPECT_TRUE(halfway) << "never seen filling";
    EXPECT_NEAR(ScreenTarget::RectOf(bar->rectBarToFill->gameObject())->width, range.width, 1.0f);
}

TEST_F(StartupTapsTest, ThePreviewWallRebuildsOnlyWhileTheEntryViewShows) {
    ReachEntryView();
    UIPreviewActivities* wall = Hub()->lsuUiElements->uIPreviewActivities.get();
    ASSERT_TRUE(wall);
    RunFor(3.0f);
    EXPECT_GT(wall->seconds, 0) << "the counter runs on the entry view";
    ASSERT_TRUE(Tap("ViewEntry/ButtonLogin"));
    RunFor(0.5f);
    const int stopped = wall->seconds;
    RunFor(25.0f);
    EXPECT_EQ(wall->seconds, stopped) << "the counter went on behind the login form";
}

}  // namespace
}  // namespace vandoria::startuptest
