// The login scene's keyboard avoidance, circles, television layout, top bar refresh and the
// developer switch's branches.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"

#include "backend/API.h"
#include "backend/Endpoints.h"
#include "core/deeplinks/DeepLinkHandler.h"
#include "startup/StartupTestSupport.h"
#include "startup/intro/VideoIntro.h"
#include "startup/login/LandscapeHandler.h"
#include "startup/login/LsuCompanion.h"
#include "startup/login/LsuKeyboard.h"
#include "startup/login/LsuLogin.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuView.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/topbar/UIMain.h"

namespace vandoria::startuptest {
namespace {

using engine::Vector2;
using engine::Vector3;

// The constructor boots the app and waits for the hub, so a test body can use the helpers below at
// once; they dereference Hub() without a check. Its expectation is non-fatal, because a fatal
// gtest assertion cannot be used in a constructor.
class LoginSceneFrameTest : public StartupTest {
protected:
    LoginSceneFrameTest() {
        // This has to be set before StartMainApp, since the intro runs as part of that start.
        VideoIntro::clipFolder = "Videos Missing/";  // the intro routes at once
        StartMainApp();
        EXPECT_TRUE(RunUntilHubStarted());
    }
    LsuLogin& Login() { return *Hub()->lsuLogin; }
    LsuView& View() { return *Hub()->lsuView; }
    LsuUiElements& Ui() { return *Hub()->lsuUiElements; }
    engine::Transform* Companion() { return Hub()->lsuCompanion->companion->transform(); }
    // Keyboard heights come in screen pixels while the views move in canvas units, so the tests
    // divide pixel heights by this factor to get the expected local positions.
    float Scale() { return Ui().mainCanvas->lossyScale().x; }
    static bool InState(engine::Animator* a, const char* state) {
        return a->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    std::vector<engine::Animator*> Circles() {
        return {Ui().animCircleRed.get(), Ui().animCircleYellow.get(), Ui().animCirclePurple.get(),
                Ui().animCircleGreen.get()};
    }
    // Counts the requests whose path begins with the prefix: rfind with position 0 can match only
    // at the start. Sent("/language") would therefore count "/language/x" too, but not
    // "/a/language".
    int Sent(const std::string& prefix) const {
        int n = 0;
        for (const auto& r : server.requests()) n += r.path.rfind(prefix, 0) == 0;
        return n;
    }
    // Compares the whole path, for endpoints whose path may also begin other, longer ones.
    int SentExactly(const std::string& path) const {
        int n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
};

TEST(LsuKeyboardArea, AndroidTakesTheLowerHalfLessATenthInWholePixels) {
    struct Row {
        int height;
        float expected;
    };
    // The tenth is of the full height, and each part is cut to whole pixels before subtracting:
    // 1920 gives 960 - 192 = 768, and 1921 gives the same. Height 9 gives 4 - 0 = 4, whereas
    // cutting 9 * 0.4 = 3.6 only at the end would give 3.
    for (const Row& row : {Row{1920, 768.0f}, Row{1921, 768.0f}, Row{1080, 432.0f}, Row{9, 4.0f}}) {
        const engine::Rect area = LsuKeyboard::AndroidArea(1080, row.height);
        EXPECT_EQ(area.height, row.expected) << row.height;
        EXPECT_EQ(area.width, 1080.0f);
        EXPECT_EQ(area.y, 0.0f);
    }
}

TEST_F(LoginSceneFrameTest, TheFormsRiseAboveTheKeyboardAndComeBack) {
    ASSERT_TRUE(Hub()->lsuKeyboard);
    // A non-zero value on each axis makes a lost x or z, or a y reset to zero instead of restored,
    // show up below.
    Companion()->localPosition = {0.5f, -1.0f, 4.0f};
    const Vector3 start = Companion()->localPosition;
    engine::TouchScreenKeyboard::Show({0, 0, 1920, 300});
    RunFor(0.05f);
    const float s = Scale();
    EXPECT_FLOAT_EQ(Ui().containerView->localPosition.y, 300.0f / s);
    // The expected y does not contain the starting -1.0: the companion is set to a height worked
    // out from the keyboard, not moved up by it. It also needs the second divisor, 52.5, on top of
    // the canvas scale.
    EXPECT_FLOAT_EQ(Companion()->localPosition.y, 330.0f / s / 52.5f);
    EXPECT_FLOAT_EQ(Companion()->localPosition.x, start.x);
    EXPECT_FLOAT_EQ(Companion()->localPosition.z, start.z);
    // A taller keyboard raises it further; the place it returns to is the one before.
    engine::TouchScreenKeyboard::Show({0, 0, 1920, 500});
    RunFor(0.05f);
    // The second raise counts from the rest position: 500 / s, not the 800 / s that stacking both
    // keyboards would give.
    EXPECT_FLOAT_EQ(Ui().containerView->localPosition.y, 500.0f / s);
    engine::TouchScreenKeyboard::Hide();
    RunFor(0.05f);
    EXPECT_FALSE(Hub()->lsuKeyboard->statusMovedCanvas);
    EXPECT_EQ(Ui().containerView->localPosition.y, 0.0f);
    // Exact equality, unlike the float comparisons above: the saved start value has to come back
    // itself, without rounding left over from adding and subtracting a raise.
    EXPECT_EQ(Companion()->localPosition.y, start.y);
    // A keyboard of no height moves nothing, and hiding it leaves the companion in place.
    engine::TouchScreenKeyboard::Show({0, 0, 1920, 0});
    RunFor(0.05f);
    engine::TouchScreenKeyboard::Hide();
    RunFor(0.05f);
    EXPECT_EQ(Companion()->localPosition.y, start.y);
    EXPECT_EQ(Ui().containerView->localPosition.y, 0.0f);
}

TEST_F(LoginSceneFrameTest, OnAndroidTheKeyboardAreaIsTheLowerScreen) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::Screen::SetResolution(1080, 1920);
    // The 50 pixels reported here must not matter. On Android the area is worked out from the
    // screen, 960 - 192 = 768, and that value also drives how far the form rises.
    engine::TouchScreenKeyboard::Show({0, 0, 1080, 50});
    RunFor(0.05f);
    EXPECT_EQ(Hub()->lsuKeyboard->areaKeyboard.height, 768.0f);
    EXPECT_FLOAT_EQ(Ui().containerView->localPosition.y, 768.0f / Scale());
}

TEST_F(LoginSceneFrameTest, CirclesFollowTheEntryViewAndTheLoginForm) {
    // A landscape screen shows the landscape set.
    EXPECT_TRUE(Ui().crl->activeSelf());
    EXPECT_FALSE(Ui().crp->activeSelf());
    // The animator fields point into whichever set is showing, so the red one must be the
    // component on the landscape object.
    EXPECT_EQ(Ui().animCircleRed.get(), Ui().crl->GetComponent<engine::Animator>());
    Login().TouchButtonLogin(false);
    // The change of view is sampled twice: after 0.8 s the circles are in their exit state, and
    // 0.5 s later the login form is shown.
    RunFor(0.8f);
    for (auto* a : Circles()) EXPECT_TRUE(InState(a, "circle_exit_up"));
    RunFor(0.5f);
    ASSERT_TRUE(View().IsShown(1));
    View().TouchButtonBack();
    RunFor(0.3f);
    for (auto* a : Circles()) EXPECT_TRUE(InState(a, "circle_idle"));
    // With one animator missing no circle is fired.
    Ui().animCircleGreen = nullptr;
    // Red still has its animator, so its staying idle shows that the four are fired together or
    // not at all.
    Ui().SetAppearFromBottom();
    RunFor(0.3f);
    EXPECT_TRUE(InState(Ui().animCircleRed.get(), "circle_idle"));
}

TEST(LandscapeHandlerGrid, DividesTheScreenAndZeroDivisorsGiveZero) {
    struct Row {
        Vector2 divisors;
        float scale;
        Vector2 expected;
    };
    // Each axis is the screen size over its divisor, times the scale: 1920 / 4 = 480 and 1080 / 10
    // = 108, while 1920 / 2 * 2 = 1920. A zero divisor affects only its own axis.
    const Row rows[] = {
        {{4, 10}, 1.0f, {480, 108}}, {{0, 2}, 1.0f, {0, 540}}, {{2, 0}, 2.0f, {1920, 0}}, {{0, 0}, 1.0f, {0, 0}}};
    for (const Row& row : rows) {
        const Vector2 g = LandscapeHandler::ToGrid(row.divisors, 1920, 1080, row.scale);
        EXPECT_FLOAT_EQ(g.x, row.expected.x);
        EXPECT_FLOAT_EQ(g.y, row.expected.y);
    }
}

TEST_F(LoginSceneFrameTest, TheTelevisionLayoutPlacesItsElementsFromOneSecondOn) {
    ASSERT_TRUE(ViewManager::instance->IsTV());  // a landscape screen without the feature query
    auto* handler = engine::GameObject::Create("Tv")->AddComponent<LandscapeHandler>();
    auto* bar = static_cast<engine::RectTransform*>(engine::GameObject::Find("ProgressBar")->transform());
    const Vector2 before = bar->sizeDelta();
    // Neither element has a rect, so both must be looked up by name. The first finds the progress
    // bar and the second finds nothing, which must leave its rect empty without disturbing the
    // first.
    handler->elementsGroups.push_back(
        {"top", {{nullptr, {4, 10}, {0, 0}, "ProgressBar"}, {nullptr, {1, 1}, {}, "None"}}});
    // The checks at 0.9 s and 1.1 s bracket the one-second mark, so a layout applied too early
    // fails as well as one that never comes.
    RunFor(0.9f);
    EXPECT_EQ(bar->sizeDelta(), before);
    RunFor(0.2f);
    const float w = DataManager::instance->width, h = DataManager::instance->height;
    EXPECT_FLOAT_EQ(bar->sizeDelta().x, w / 4);
    EXPECT_FLOAT_EQ(bar->sizeDelta().y, h / 10);
    // The rect found by name is stored back in the element.
    EXPECT_EQ(handler->elementsGroups[0].elements[0].rect.get(), bar);
    EXPECT_FALSE(handler->elementsGroups[0].elements[1].rect);
}

TEST_F(LoginSceneFrameTest, OffTelevisionTheLayoutIsLeftAlone) {
    ViewManager::systemFeatureQuery = [](const std::string&, std::string&) { return false; };
    engine::Screen::SetResolution(1080, 1920);
    ASSERT_FALSE(ViewManager::instance->IsTV());
    auto* handler = engine::GameObject::Create("Tv")->AddComponent<LandscapeHandler>();
    auto* back = static_cast<engine::RectTransform*>(View().buttonBack->transform());
    const Vector2 before = back->sizeDelta();
    // The rect is given directly and the divisors are non-zero, so an unchanged size cannot be
    // blamed on a failed lookup.
    handler->elementsGroups.push_back({"top", {{back, {4, 10}, {2, 2}, ""}}});
    // Well past the one second after which the television layout would have been applied.
    RunFor(1.5f);
    EXPECT_EQ(back->sizeDelta(), before);
}

TEST_F(LoginSceneFrameTest, TheEndOfALoginRefreshesTheTopBar) {
    auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain);
    ASSERT_TRUE(bar && bar->btSkipTutorial);
    // Switched on first, so that finding it inactive afterwards shows the refresh took place.
    bar->btSkipTutorial->SetActive(true);
    DataManager::ONBOARDING_COMPLETED_APP = 1;
    View().GoToPlayAnim();
    EXPECT_FALSE(bar->btSkipTutorial->activeSelf());
    EXPECT_TRUE(DataManager::UserLogged());
}

// The check-mail view names the stored country; with the developer switch it goes on to the
// new-password view instead of back to the login form.
TEST_F(LoginSceneFrameTest, CheckMailShowsTheCountryThenGoesOn) {
    struct Row {
        bool disconnect;
        int indexAfter;
    };
    // The first index is the login form, the second the new-password view.
    for (const Row& row : {Row{false, 1}, Row{true, 4}}) {
        SCOPED_TRACE(row.disconnect);
        API::disconnect = row.disconnect;
        DataManager::COUNTRY_APP = "CL";
        // Cleared on each pass, or the name left by the first row would fail the check that
        // nothing is shown early.
        Login().textCountryName->text.clear();
        View().MoveViewByIndex(3);
        View().ShowView(3, false);
        // Stops half a second short of the delay; the next run ends half a second after it.
        RunFor(LsuLogin::CHECK_MAIL_SECONDS - 0.5f);
        EXPECT_TRUE(Login().textCountryName->text.empty());
        RunFor(1.0f);
        // The stored code "CL" is looked up under a lower-case key.
        EXPECT_EQ(Login().textCountryName->text, DataManager::GetTextCountryName("ui_country_cl"));
        EXPECT_EQ(Login().textCountryName->text.find("<NF"), std::string::npos) << "a name from the table";
        EXPECT_EQ(View().indexView, row.indexAfter);
        EXPECT_TRUE(View().IsShown(row.indexAfter));
        EXPECT_FALSE(engine::Application::quitRequested());
    }
}

TEST_F(LoginSceneFrameTest, WithTheDeveloperSwitchANewPasswordIsTakenWithoutARequest) {
    API::disconnect = true;
    // The slash in the token must be sent as %2F; unescaped, "tok/1" would make an extra path
    // segment and miss this route.
    server.On("POST", "/recovery/tok%2F1", {200, "{}"});
    DeepLinkHandler::tokenRecovery = "tok/1";
    DeepLinkHandler::isChangingPassword = true;
    DeepLinkHandler::needReview = true;
    ASSERT_TRUE(RunUntil([this] { return View().IsShown(4); }, 64 * 10));
    Login().inputLoginNewPasswordOne->SetText("new-pass-9");
    Login().inputLoginNewPasswordTwo->SetText("new-pass-9");
    Login().buttonContinuePassword->buttonContinue->onClick.Invoke();
    ASSERT_TRUE(RunUntil([this] { return View().IsShown(1); }, 64 * 10));
    // Counted by prefix, so a request would be caught whatever token followed.
    EXPECT_EQ(Sent("/parent/change-password/"), 0);
    EXPECT_FALSE(DeepLinkHandler::isChangingPassword);
    EXPECT_FALSE(Hub()->lsuUiElements->blocked());
}

TEST_F(LoginSceneFrameTest, WithTheDeveloperSwitchTheChainSkipsTheLanguages) {
    API::disconnect = true;
    server.On("GET", Endpoints::INTELLIGENCE, {200, R"([{"intelligenceId":1,"slug":"LIN"}])"});
    server.On("GET", Endpoints::ITEM_CATALOG, {200, "[]"});
    const std::string kEmpty = R"({"intelligences":[],"learningActivities":[]})";
    // One route for each of the parent's two languages, with the child id from the login reply
    // below.
    for (const char* iso : {"ES", "EN"})
        server.On("GET", std::string("/intelligence/") + iso + "/child/1/la", {200, kEmpty});
    server.On("POST", "/parent/login",
              {200, R"({"accessToken":"tok-1","tokenType":"Bearer","parent":{"parentId":7,"email":"ana@mail.com",)"
                    R"("accessLevel":"null","school":null,"yearOfBirth":1988,)"
                    R"("language":{"languageId":1,"name":"Spanish","isoCode":"ES"},)"
                    R"("secondaryLanguage":{"languageId":2,"name":"English","isoCode":"EN"},)"
                    R"("children":[{"childId":1}]}})"});
    Login().TouchButtonLogin(true);
    RunFor(0.1f);
    Login().inputLoginEmail->SetText("ana@mail.com");
    Login().inputLoginPassword->SetText("pw-secret-1");
    Login().buttonContinueLogIn->buttonContinue->onClick.Invoke();
    // The catalogue request marks how far the chain has come, so the counts below are taken only
    // once it has been sent.
    ASSERT_TRUE(RunUntil([this] { return Sent(Endpoints::ITEM_CATALOG) > 0; }, 64 * 20));
    EXPECT_EQ(Sent("/language"), 0);
    // The intelligences themselves once (the children's progress downloads may follow).
    EXPECT_EQ(SentExactly(Endpoints::INTELLIGENCE), 1);
}

}  // namespace
}  // namespace vandoria::startuptest
