/*
 * Drives the sign-up from the app's start to the menu against a scripted server, checking views,
 * requests, stored values and reports on the way. The fixture registers the replies, starts the
 * app and waits for the hub, so a test begins at the entry view. Helpers fill the fields and fire
 * Continue. Continue on view 1 sends the account and on view 6 the parent and child, so those
 * steps run frames until the reply is handled; the views between them change within the call. The
 * tests about layout use real screen taps instead.
 */
#include <algorithm>
#include <chrono>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "backend/Endpoints.h"
#include "core/analytics/VandoriaAnalytics.h"
#include "core/catalogs/CatalogueFiles.h"
#include "core/children/ChildrenManager.h"
#include "core/files/FileCatalog.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/text/LanguageCode.h"
#include "startup/StartupTestSupport.h"
#include "startup/forms/UICloudMessages.h"
#include "startup/intro/VideoIntro.h"
#include "startup/login/LsuBar.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuLanguage.h"
#include "startup/login/LsuLogin.h"
#include "startup/login/LsuRegister.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuView.h"
#include "startup/signup/UILanguageOption.h"
#include "ui/helpers/UIAgeOption.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/helpers/UIColorOption.h"
#include "ui/helpers/UIGoalIntelligenceOption.h"
#include "ui/helpers/UIInputField.h"
#include "util/scene/ScreenTarget.h"

namespace vandoria::startuptest {
namespace {

using nlohmann::json;

constexpr const char* EMAIL = "ana@mail.com";
// Distinctive enough to search for: the tests look for this exact text in the personal request,
// the stored account and the log.
constexpr const char* PASSWORD = "pw-secret-1";
const std::string kEmpty = R"({"intelligences":[],"learningActivities":[]})";
// Later checks depend on these ids: Spanish as primary must go out as 11, English as secondary as
// 12, and Portuguese must end up as 14 in the hub's parent.
const std::string kLanguages = R"([{"languageId":11,"name":"Spanish","isoCode":"ES"},)"
                               R"({"languageId":12,"name":"English","isoCode":"EN"},)"
                               R"({"languageId":13,"name":"Arabic","isoCode":"AR"},)"
                               R"({"languageId":14,"name":"Portuguese","isoCode":"PT"}])";
// The base list of goals. The goal view also has options with other slugs, such as VIS, and
// touching one of those must add nothing to the selection.
const std::string kIntelligences = R"([{"intelligenceId":21,"slug":"LIN"},{"intelligenceId":25,"slug":"MUS"}])";
// The reply names the child "Leo Ruiz" where the tests type "Leo", which lets a check show that
// the banner takes the first word of the name. Its childId, 99, is the one the progress addresses
// in the constructor are built with.
const std::string kPersonalReply =
    R"({"parentId":7,"email":"ana@mail.com","firstName":"Ana","lastName":"Ruiz","yearOfBirth":1988,)"
    R"("accessLevel":"null","school":null,"children":[{"childId":99,"name":"Leo Ruiz"}]})";

class SignUpFlowTest : public StartupTest {
protected:
    // Replies are registered before StartMainApp so that they are in place for whatever the app
    // asks while starting. On gives a standing reply, and OnNext, used in the tests, replaces it
    // for one request. The start is checked with EXPECT_TRUE because GoogleTest's fatal ASSERT
    // macros cannot be used in a constructor.
    SignUpFlowTest() {
        VideoIntro::clipFolder = "Videos Missing/";
        server.On("GET", Endpoints::LANGUAGE, {200, kLanguages});
        server.On("GET", Endpoints::INTELLIGENCE, {200, kIntelligences});
        server.On("GET", Endpoints::ITEM_CATALOG, {200, R"([{"name":"food_dog_bone","quantity":3}])"});
        server.On("PUT", Endpoints::PARENT_SIGNUP_CREDENTIALS,
                  {200, R"({"accessToken":"tok-new","tokenType":"Bearer","parent":{"parentId":7}})"});
        server.On("PUT", Endpoints::PARENT_SIGNUP_PERSONAL, {200, kPersonalReply});
        // Empty progress for child 99 in the two languages the sign-up helpers choose, Spanish and
        // English.
        for (const char* iso : {"ES", "EN"})
            server.On("GET", std::string("/intelligence/") + iso + "/child/99/la", {200, kEmpty});
        StartMainApp();
        EXPECT_TRUE(RunUntilHubStarted());
    }
    ~SignUpFlowTest() override {
        // Reachability is static state that the offline rows leave at NotReachable, so it is put
        // back here for the next test.
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    LsuRegister& Reg() { return *Hub()->lsuRegister; }
    LsuView& View() { return *Hub()->lsuView; }
    LsuLanguage& Lang() { return *Hub()->lsuLanguage; }
    std::string Cloud() { return Hub()->lsuCloud->text(); }
    bool Blocked() { return Hub()->lsuUiElements->blocked(); }
    bool ContinueEnabled() { return View().buttonContinue->buttonContinue->enabled(); }
    // Fires the button's handler with no pointer input, so neither the layout nor a view's fade
    // matters. Tests that need a finger on the screen use Tap.
    void Continue() { View().buttonContinue->buttonContinue->onClick.Invoke(); }
    // A view counts as reached when its index is current, it is shown and input is no longer
    // blocked; the index alone could change before the view can be used. The limit counts frames:
    // 64 * 20 is 20 seconds at 64 frames a second.
    bool RunUntilView(int i) {
        return RunUntil([this, i] { return View().indexView == i && View().IsShown(i) && !Blocked(); }, 64 * 20);
    }
    // The window pointer may be null, which counts as not shown. An alpha above 0.5 means the
    // window is more than half faded in.
    static bool MaintenanceShown() {
        return ViewManager::instance->uIWindowsMaintenance && ViewManager::instance->uIWindowsMaintenance->alpha > 0.5f;
    }
    // Returns the first recorded request for the path, or nullptr. The pointer leads into
    // requests_, a copy of the server's list, so it outlives this call but not the next one:
    // finish reading one request before asking for another.
    const testsupport::RecordedRequest* Request(const std::string& path) {
        requests_ = server.requests();
        for (const auto& r : requests_)
            if (r.path == path) return &r;
        return nullptr;
    }
    // Reads the account file back through DataManager's own decryption, so that searches run on
    // plain text. A file that cannot be loaded gives an empty string.
    std::string StoredAccount() {
        auto text =
            DataManager::instance->LoadEncrypted(DataManager::instance->DIR_ROOT + "/" + FileCatalog::ZUKA_USER_DATA);
        return text ? *text : std::string();
    }
    // A screen report and its step event for `screen`.
    static bool Reported(const std::string& screen) {
        // Two flags, because the screen report and the step event may be separate entries in the
        // list and may come in either order.
        bool view = false, step = false;
        for (const auto& e : engine::Analytics::events()) {
            if (e.Text("name_screen_view") == screen) view = true;
            if (e.Text("name_event") == screen) step = true;
        }
        return view && step;
    }
    // Throws on an unknown slug instead of returning null, so callers can use the reference
    // unchecked. GoogleTest turns the exception into a failure of the running test.
    UIGoalIntelligenceOption& Goal(const std::string& slug) {
        for (auto& g : Reg().goalOptions)
            if (g->slug == slug) return *g;
        throw std::runtime_error("no goal " + slug);
    }
    // A language has one option in the primary row and another in the secondary row; `primary`
    // picks which list is searched.
    UILanguageOption& Option(bool primary, LANGUAGE l) {
        for (auto& o : primary ? Lang().languageOptionsNative : Lang().languageOptionsExtra)
            if (o->optionLang == l) return *o;
        throw std::runtime_error("no option");
    }

    // A failed ASSERT in a void helper leaves the helper alone, not the test that called it, so
    // after a failure here the test goes on with its next line.
    void EnterView1() {
        Reg().TouchButtonUnderstood();
        ASSERT_TRUE(RunUntilView(1));
    }
    // Sets the texts directly, without focus or key input. The fields are validated within
    // SetText, which is why tests can read ContinueEnabled() straight after this call with no
    // frames run.
    void TypeAccount(const std::string& email, const std::string& confirm, const std::string& password) {
        Reg().inputEmail->SetText(email);
        Reg().inputEmailConfirm->SetText(confirm);
        Reg().inputPassword->SetText(password);
    }
    void TypeParent() {
        Reg().inputFirstNameParent->SetText("Ana");
        Reg().inputLastNameParent->SetText("Ruiz");
        Reg().inputDateParent->SetText("1988");
    }
    void TypeChild() {
        Reg().inputNameChild->SetText("Leo");
        Reg().ageOptions.at(2)->Touch();  // 5
    }
    // From the entry view to the colour view, every view's step done.
    void ReachColourView() {
        EnterView1();
        TypeAccount(EMAIL, EMAIL, PASSWORD);
        ASSERT_TRUE(ContinueEnabled());
        Continue();
        ASSERT_TRUE(RunUntilView(2));
        TypeParent();
        ASSERT_TRUE(ContinueEnabled());
        Continue();
        // No wait is needed here: from view 2 to the colour view, Continue changes the view within
        // the call. Only the step out of view 1 depends on the server.
        ASSERT_EQ(View().indexView, 3);
        Option(true, LANGUAGE::ES).TouchLanguageOption();
        Option(false, LANGUAGE::EN).TouchLanguageOption();
        ASSERT_TRUE(ContinueEnabled());
        Continue();
        ASSERT_EQ(View().indexView, 4);
        TypeChild();
        ASSERT_TRUE(ContinueEnabled());
        Continue();
        ASSERT_EQ(View().indexView, 5);
        // The order of the touches is kept: MUS then LIN makes MUS the first preference. Both stay
        // chosen, so a test that goes back to this view and touches them again switches them off.
        Goal("MUS").Touch();
        Goal("LIN").Touch();
        ASSERT_TRUE(ContinueEnabled());
        Continue();
        // Stops before a colour is touched, so the first colour, FF0000, is the one in force.
        ASSERT_EQ(View().indexView, 6);
    }

    // Holds the copy that the pointer returned by Request leads into.
    std::vector<testsupport::RecordedRequest> requests_;
};

TEST_F(SignUpFlowTest, ANewParentSignsUpAndReachesTheMenuWithTheNewChild) {
    // Captures from here to the end of the test, so the last check covers the whole sign-up.
    engine::Debug::Capture log;
    // The SDK has to be enabled before the first view, or the "sdk" events looked for further down
    // would have nowhere to go.
    DataManager::instance->analytics->CheckAndFixSdkDependencies();
    RunFor(0.1f);
    ASSERT_TRUE(DataManager::instance->analytics->EnabledSdk());
    EnterView1();
    EXPECT_FALSE(ContinueEnabled());
    TypeAccount(EMAIL, EMAIL, PASSWORD);
    Continue();
    // Input is blocked within Continue itself. A wait for !Blocked() placed after it therefore
    // cannot succeed before the request is under way.
    EXPECT_TRUE(Blocked());
    ASSERT_TRUE(RunUntilView(2));
    EXPECT_EQ(Cloud(), DataManager::GetTextUI("sign_up_companion_add_name_age"));
    // Reads the bar's target rather than its animated fill, so no frames are needed. The target
    // grows by 12.5 a view: 2 * 12.5 = 25 on view 2, 6 * 12.5 = 75 on view 6 and 100 on view 8.
    auto bar = [this] { return Hub()->lsuBar->barProgress->targetAmount; };
    EXPECT_FLOAT_EQ(bar(), 25.0f);
    TypeParent();
    Continue();
    EXPECT_FLOAT_EQ(bar(), 37.5f);
    EXPECT_TRUE(Option(true, DataManager::lang_base).selected) << "the stored choice first";
    Option(true, LANGUAGE::ES).TouchLanguageOption();
    Option(false, LANGUAGE::EN).TouchLanguageOption();
    Continue();
    EXPECT_FLOAT_EQ(bar(), 50.0f);
    TypeChild();
    Continue();
    EXPECT_FLOAT_EQ(bar(), 62.5f);
    Goal("MUS").Touch();
    Goal("LIN").Touch();
    Continue();
    ASSERT_EQ(View().indexView, 6);
    EXPECT_FLOAT_EQ(bar(), 75.0f);
    Reg().colorOptions.at(0)->TouchColorOption();  // pure red
    Continue();
    EXPECT_TRUE(Blocked());
    ASSERT_TRUE(RunUntilView(7));
    EXPECT_EQ(Reg().textBannerChildNameProfile->text, "Leo");
    EXPECT_EQ(Reg().colorBannerChildProfile->color.r, 1.0f);
    // With the field empty, the banner can no longer take the name from what was typed. "Leo" must
    // then come from the reply's "Leo Ruiz".
    Reg().inputNameChild->SetText("");
    Reg().SetNameChildInBanner();
    EXPECT_EQ(Reg().textBannerChildNameProfile->text, "Leo") << "the first word of the new child's name";
    Continue();
    ASSERT_EQ(View().indexView, 8);

    // Each view's reports and the bar.
    for (const char* screen :
         {"sign_up_email_password", "sign_up_set_name_age_parent", "sign_up_set_lang", "sign_up_set_name_age_child",
          "sign_up_set_goals_child", "sign_up_set_color_avatar_child", "sign_up_child_profile_confirmation",
          "sign_up_lets_start"})
        EXPECT_TRUE(Reported(screen)) << screen;
    // The same steps under the names sent to the SDK. The service is compared too, so an event of
    // that name sent elsewhere does not count.
    for (const char* partner :
         {"kw_signup_email_password", "kw_signup_name_age_parent", "kw_signup_language", "kw_signup_name_age_child",
          "kw_signup_goals_child", "kw_signup_color_avatar", "kw_signup_done", "sign_up"})
        EXPECT_TRUE(std::any_of(engine::Analytics::events().begin(), engine::Analytics::events().end(),
                                [partner](const auto& e) { return e.service == "sdk" && e.name == partner; }))
            << partner;
    EXPECT_FLOAT_EQ(Hub()->lsuBar->barProgress->targetAmount, 100.0f);

    // The final sequence: the last clip, the invitation and the logo, then the menu.
    const float last = UICloudMessages::timeAudioMsg;
    const auto lets = engine::LoadAudioClip(UICloudMessages::pathLS + "ES/sign_up_companion_lets_start");
    ASSERT_TRUE(lets);
    // The pauses add up to 5.5 s, so the expected time is the current message plus the last clip
    // plus 5.5 s.
    const float expected = last + 0.5f + 1.0f + lets->length + 0.5f + 0.5f + 3.0f;
    // The condition is evaluated once a frame, so counting its calls counts frames. No RunFor or
    // RunUntil stands between the Continue into view 8 and this loop, which makes the count start
    // with the sequence.
    int frames = 0;
    ASSERT_TRUE(RunUntil(
        [&frames] {
            ++frames;
            return Active() != SceneName(SCENE::LoginSignUpAccount);
        },
        64 * 30));
    // Frames last 1/64 s, so the tolerance of 0.1 s is about six frames.
    EXPECT_NEAR(static_cast<float>(frames) / 64.0f, expected, 0.1f);
    ASSERT_TRUE(RunUntilScene(SCENE::MenuHouses, 64 * 20));
    EXPECT_TRUE(DataManager::UserLogged());
    ASSERT_NE(ChildrenManager::currentZukaChild(), nullptr);
    EXPECT_EQ(ChildrenManager::currentZukaChild()->childId, 99);
    EXPECT_EQ(engine::PlayerPrefs::GetString("ZUKA_CHILD_SET"), "99");
    // The sign-up companion's avatar saved the new child's look in the chosen colour.
    const auto look = ChildProgressFiles::LoadAvatarProfileData("99");
    ASSERT_TRUE(look);
    // The same red as in the personal request, here with a leading '#'. value() falls back to an
    // empty string, so a missing key fails the comparison instead of throwing.
    EXPECT_EQ(look->value("bodyColor", ""), "#FF0000");
    EXPECT_EQ(look->value("skinColor", ""), "#F1C300");
    EXPECT_EQ(look->value("extremitiesColor", ""), "#F7602C");
    EXPECT_TRUE(look->contains("accesoriesIds") && look->at("accesoriesIds").empty());

    // The two requests.
    const auto* credentials = Request(Endpoints::PARENT_SIGNUP_CREDENTIALS);
    ASSERT_NE(credentials, nullptr);
    EXPECT_EQ(credentials->method, "PUT");
    // There is no token yet at this point: it arrives in the reply to this request, and the
    // personal request must then carry it.
    EXPECT_FALSE(credentials->HasHeader("Authorization"));
    const json c = json::parse(credentials->body);
    EXPECT_EQ(c.at("email"), EMAIL);
    EXPECT_EQ(c.at("password"), PASSWORD);
    EXPECT_TRUE(c.contains("deviceUid"));
    const auto* personal = Request(Endpoints::PARENT_SIGNUP_PERSONAL);
    ASSERT_NE(personal, nullptr);
    EXPECT_EQ(personal->Header("Authorization"), "Bearer tok-new");
    EXPECT_EQ(personal->body.find(PASSWORD), std::string::npos);
    const json p = json::parse(personal->body);
    EXPECT_EQ(p.at("email"), EMAIL);
    EXPECT_EQ(p.at("yearOfBirth"), 1988);
    EXPECT_EQ(p.at("language").at("languageId"), 11);
    EXPECT_EQ(p.at("secondaryLanguage").at("languageId"), 12);
    // One child is sent, with the typed name "Leo" and not the reply's "Leo Ruiz". Its two
    // languages repeat the parent's choices, 11 and 12.
    const json& child = p.at("childs").at(0);
    EXPECT_EQ(child.at("name"), "Leo");
    EXPECT_EQ(child.at("age"), 5);
    EXPECT_EQ(child.at("colorAvatar"), "FF0000");
    EXPECT_EQ(child.at("primaryLanguage").at("languageId"), 11);
    EXPECT_EQ(child.at("secondaryLanguage").at("languageId"), 12);
    ASSERT_EQ(child.at("childPreferences").size(), 2u);
    // The preferences go out in the order of the touches, MUS (25) before LIN (21), not in the
    // order of the base list or of the ids.
    EXPECT_EQ(child.at("childPreferences")[0].at("intelligence").at("intelligenceId"), 25) << "musical first";
    EXPECT_EQ(child.at("childPreferences")[1].at("intelligence").at("intelligenceId"), 21);

    const std::string stored = StoredAccount();
    // Finding the token shows that the file was really written and decrypted, which gives the
    // password search on the next line something to search.
    EXPECT_NE(stored.find("tok-new"), std::string::npos);
    EXPECT_EQ(stored.find(PASSWORD), std::string::npos) << "the password is never stored";
    EXPECT_FALSE(log.Contains(PASSWORD)) << "nor logged";
}

TEST_F(SignUpFlowTest, EveryCredentialsAnswerIsShownAndKeepsTheFields) {
    struct Row {
        const char* name;
        int status;
        bool offline;
        const char* message;  // nullptr: no cloud message
    };
    // The offline row has status 200 so that nothing but the lost connection can make it fail. The
    // maintenance row has no cloud message because a window is shown instead.
    const Row rows[] = {
        {"error", 500, false, "general_was_a_error"},
        {"taken", 422, false, "sign_up_companion_account_ready_created"},
        {"maintenance", 503, false, nullptr},
        {"offline", 200, true, "general_need_internet_to_continue"},
    };
    EnterView1();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Holds for one request, so a row does not change the standing 200 reply registered by the
        // fixture.
        server.OnNext("PUT", Endpoints::PARENT_SIGNUP_CREDENTIALS, {row.status, "{}"});
        engine::Application::SetInternetReachability(row.offline
                                                         ? engine::NetworkReachability::NotReachable
                                                         : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        TypeAccount(EMAIL, EMAIL, PASSWORD);
        Continue();
        ASSERT_TRUE(RunUntil([this] { return !Blocked(); }, 64 * 10));
        RunFor(0.2f);
        EXPECT_EQ(View().indexView, 1);
        if (row.message) EXPECT_EQ(Cloud(), DataManager::GetTextUI(row.message));
        EXPECT_EQ(MaintenanceShown(), row.status == 503);
        // Closed again so that the next row's check does not see the window left by this one.
        if (MaintenanceShown()) ViewManager::instance->ShowWindowMaintenance(false);
        // The fields must outlast the failure, with Continue still enabled, so that a person can
        // try again without typing.
        EXPECT_EQ(Reg().inputEmail->text(), EMAIL);
        EXPECT_EQ(Reg().inputEmailConfirm->text(), EMAIL);
        EXPECT_EQ(Reg().inputPassword->text(), PASSWORD);
        EXPECT_TRUE(ContinueEnabled());
    }
    // After four failed answers no token may have been taken over into the user's data.
    EXPECT_TRUE(DataManager::instance->zukaUser.token.accessToken.empty());
}

// The account is made, then the shop's catalogue fails: the child is told and, tapping
// Continue again, goes on to the parent's view (the catalogue asked again, the account not:
// its address would be refused as taken).
TEST_F(SignUpFlowTest, AFailedCatalogueAfterTheAccountIsTriedAgainByTheNextTap) {
    // Tap works by position on the screen, so this test fixes the size and waits for the fade
    // before tapping.
    engine::Screen::SetResolution(1280, 800);
    EnterView1();
    RunFor(1.0f);  // the view's fade
    // One failure only: the second time the catalogue is asked for, the fixture's standing 200
    // reply answers.
    server.OnNext("GET", Endpoints::ITEM_CATALOG, {500, "{}"});
    TypeAccount(EMAIL, EMAIL, PASSWORD);
    auto tapContinue = [this] { ASSERT_TRUE(Tap("ButtonContinue")) << "no Continue on the screen"; };
    tapContinue();
    // Both conditions are needed. The catalogue is asked for after the account, so waiting for the
    // request shows that the account step has passed, and !Blocked() shows that the failure has
    // been handled.
    ASSERT_TRUE(RunUntil([this] { return Request(Endpoints::ITEM_CATALOG) && !Blocked(); }, 64 * 10));
    RunFor(0.2f);
    EXPECT_EQ(View().indexView, 1);
    EXPECT_EQ(Cloud(), DataManager::GetTextUI("general_was_a_error"));
    EXPECT_TRUE(ContinueEnabled());

    tapContinue();
    ASSERT_TRUE(RunUntilView(2)) << "still on view " << View().indexView;
    int credentials = 0, catalogues = 0;
    for (const auto& r : server.requests()) {
        // The comparison adds 1 for a match and 0 otherwise. One account request and two catalogue
        // requests mean that the second tap resumed after the account.
        credentials += r.path == Endpoints::PARENT_SIGNUP_CREDENTIALS;
        catalogues += r.path == Endpoints::ITEM_CATALOG;
    }
    EXPECT_EQ(credentials, 1);
    EXPECT_EQ(catalogues, 2);
}

TEST_F(SignUpFlowTest, AnAccountTheBackEndRefusesStartsTheSceneAgain) {
    EnterView1();
    server.OnNext("PUT", Endpoints::PARENT_SIGNUP_CREDENTIALS, {406, "{}"});
    TypeAccount(EMAIL, EMAIL, PASSWORD);
    LsuManager* before = Hub();
    Continue();
    // The old manager goes away with its scene, so `before` is only compared and never read. A
    // different manager that has started means the scene was loaded again.
    ASSERT_TRUE(RunUntil([before] { return Hub() && Hub() != before && Hub()->started; }, 64 * 20));
    EXPECT_EQ(View().indexView, 0);
}

TEST_F(SignUpFlowTest, EveryPersonalAnswerIsShownAndKeepsTheChild) {
    struct Row {
        const char* name;
        int status;
        bool offline;
        const char* message;
    };
    // The same pattern as for the account, but sent from the colour view, with the child already
    // filled in.
    const Row rows[] = {
        {"error", 500, false, "general_was_a_error"},
        {"maintenance", 503, false, nullptr},
        {"offline", 200, true, "general_need_internet_to_continue"},
    };
    ReachColourView();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.OnNext("PUT", Endpoints::PARENT_SIGNUP_PERSONAL, {row.status, "{}"});
        engine::Application::SetInternetReachability(row.offline
                                                         ? engine::NetworkReachability::NotReachable
                                                         : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Continue();
        ASSERT_TRUE(RunUntil([this] { return !Blocked(); }, 64 * 10));
        RunFor(0.2f);
        EXPECT_EQ(View().indexView, 6);
        if (row.message) EXPECT_EQ(Cloud(), DataManager::GetTextUI(row.message));
        EXPECT_EQ(MaintenanceShown(), row.status == 503);
        if (MaintenanceShown()) ViewManager::instance->ShowWindowMaintenance(false);
        // The child must survive both in the data to be sent and in the field, while the user's
        // list of children stays empty because no reply has confirmed one.
        EXPECT_EQ(DataManager::instance->childDTO.name, "Leo");
        EXPECT_EQ(Reg().inputNameChild->text(), "Leo");
        EXPECT_TRUE(DataManager::instance->zukaUser.parent.children.empty());
    }
}

TEST_F(SignUpFlowTest, TheAccountFieldsDecideTheContinueButton) {
    EnterView1();
    struct Row {
        const char* email;
        const char* confirm;
        const char* password;
        bool enabled;
    };
    // Each refused row breaks one rule: seven characters where eight are enough, a confirmation
    // that differs from the address, and a domain without a dot.
    const Row rows[] = {
        {EMAIL, EMAIL, "12345678", true},
        {EMAIL, EMAIL, "1234567", false},
        {EMAIL, "ana@mail.co", "12345678", false},
        {"ana@mail", "ana@mail", "12345678", false},
    };
    for (const Row& row : rows) {
        TypeAccount(row.email, row.confirm, row.password);
        EXPECT_EQ(ContinueEnabled(), row.enabled) << row.email << " / " << row.confirm << " / " << row.password;
    }
    TypeAccount(EMAIL, EMAIL, "12345678");
    ASSERT_TRUE(ContinueEnabled());
    // Starts from an accepted state and changes the confirmation alone, so the button has to be
    // worked out again when this field changes, not just when the others do.
    Reg().inputEmailConfirm->SetText("ana@mail.es");
    EXPECT_EQ(Reg().inputEmailConfirm->mode(), UIInputField::Mode::Incomplete);
    EXPECT_FALSE(ContinueEnabled());
}

TEST_F(SignUpFlowTest, TheParentFieldsAndTheYearRule) {
    EnterView1();
    // Goes straight to the parent's view, with no account sent.
    View().MoveViewByIndex(2);
    // The rows are built from the year the form itself uses, so they hold whatever the clock says.
    // The check for more than 2000 catches a year that was not set.
    const int year = Reg().currentYear;
    ASSERT_GT(year, 2000);
    struct Row {
        std::string text;
        UIInputField::Mode mode;
        bool hint;
    };
    // The current year is the last one accepted, and the next is Wrong rather than Incomplete.
    // "0999" has four characters but is still Incomplete, so the length alone does not decide.
    const Row rows[] = {
        {std::to_string(year), UIInputField::Mode::Valid, true},
        {std::to_string(year + 1), UIInputField::Mode::Wrong, false},
        {"199", UIInputField::Mode::Incomplete, true},
        {"19900", UIInputField::Mode::Incomplete, false},
        {"0999", UIInputField::Mode::Incomplete, true},
        {"-999", UIInputField::Mode::Incomplete, false},
        {"19a0", UIInputField::Mode::Incomplete, false},
        {"", UIInputField::Mode::Incomplete, false},
    };
    Reg().inputFirstNameParent->SetText("Ana");
    Reg().inputLastNameParent->SetText("Ruiz");
    for (const Row& row : rows) {
        // Switched off before the text is set, so a hint seen afterwards was turned on by this row
        // and not left over from the one before.
        Reg().textBarsDate->SetActive(false);
        Reg().inputDateParent->SetText(row.text);
        EXPECT_EQ(Reg().inputDateParent->mode(), row.mode) << row.text;
        EXPECT_EQ(Reg().inputDateParent->ready, row.mode == UIInputField::Mode::Valid) << row.text;
        EXPECT_EQ(Reg().textBarsDate->activeSelf(), row.hint) << row.text;
        EXPECT_EQ(ContinueEnabled(), row.mode == UIInputField::Mode::Valid) << row.text;
    }
    // Names of one character are not enough; the nice-name reaction plays once.
    Reg().inputDateParent->SetText("1988");
    // The other two fields are valid here, so the first name alone decides the button: one
    // character is refused, two are enough.
    Reg().inputFirstNameParent->SetText("A");
    EXPECT_FALSE(ContinueEnabled());
    Reg().inputFirstNameParent->SetText("An");
    EXPECT_TRUE(ContinueEnabled());
    Reg().inputLastNameParent->SetText("Ru");
    EXPECT_TRUE(Reg().lauchNiceName);
    EXPECT_EQ(Cloud(), DataManager::GetTextUI("sign_up_companion_woohoo_nice_name"));
    // Puts another message in the cloud. If the reaction played a second time it would replace
    // this one, and the check below would see it.
    Hub()->lsuCloud->Say(UICloudMessages::CloudMsgSignUp::sign_up_companion_add_name_age);
    Reg().inputLastNameParent->SetText("Ruiz");
    EXPECT_EQ(Cloud(), DataManager::GetTextUI("sign_up_companion_add_name_age")) << "once per view";
}

TEST_F(SignUpFlowTest, TheChildAndGoalViewsNeedEveryChoice) {
    ReachColourView();
    View().MoveBackView();
    View().MoveBackView();
    ASSERT_EQ(View().indexView, 4);
    struct Row {
        const char* name;
        bool age;
        bool enabled;
    };
    // One letter with an age is refused, two letters with an age are accepted, and a good name
    // without an age is refused.
    const Row rows[] = {{"L", true, false}, {"Le", true, true}, {"Leo", false, false}};
    for (const Row& row : rows) {
        Reg().inputNameChild->SetText(row.name);
        if (row.age)
            Reg().ageOptions.at(2)->SetModeSelected();
        else
            Reg().ageOptions.at(2)->SetModeNormal();
        EXPECT_EQ(ContinueEnabled(), row.enabled) << row.name << " age " << row.age;
    }
    // The goals: none, then one the base list does not know.
    View().MoveViewByIndex(5);
    // Touch works as a switch, so touching the goals again removes them.
    Goal("MUS").Touch();  // both were chosen on the way: now off
    Goal("LIN").Touch();
    EXPECT_TRUE(Reg().goalsSelected.empty());
    EXPECT_FALSE(ContinueEnabled());
    Goal("VIS").Touch();  // not in the base list
    EXPECT_TRUE(Reg().goalsSelected.empty());
    EXPECT_FALSE(ContinueEnabled());
    Goal("LIN").Touch();
    Goal("MUS").Touch();
    EXPECT_TRUE(ContinueEnabled());
    // The ids follow the order of the touches, this time LIN (21) before MUS (25). The child's
    // preferences must match at once, before Continue is fired.
    EXPECT_EQ(Reg().goalsSelected, (std::vector<int>{21, 25}));
    const auto& prefs = DataManager::instance->childDTO.childPreferences;
    ASSERT_EQ(prefs.size(), 2u);
    EXPECT_EQ(prefs[0].intelligence.intelligenceId, 21);
    EXPECT_EQ(prefs[1].intelligence.intelligenceId, 25);
}

TEST_F(SignUpFlowTest, TheLanguageRowsExcludeEachOther) {
    ReachColourView();
    View().MoveViewByIndex(3);
    ASSERT_TRUE(Option(true, LANGUAGE::ES).selected) << "the choice made on the way";
    ASSERT_TRUE(Option(false, LANGUAGE::EN).selected);
    // English as primary clears it as secondary.
    Option(true, LANGUAGE::EN).TouchLanguageOption();
    // Choosing the secondary language as primary empties the secondary choice instead of swapping
    // the two. Continue stays off until a new one is picked.
    EXPECT_EQ(Lang().primaryUserSelected, LANGUAGE::EN);
    EXPECT_EQ(Lang().extraUserSelected, LANGUAGE::_null);
    EXPECT_FALSE(ContinueEnabled());
    // The primary choice takes effect on the touch: the language in use and its stored setting
    // change before Continue. The secondary setting is looked at after Continue.
    EXPECT_EQ(DataManager::lang, LANGUAGE::EN);
    EXPECT_EQ(engine::PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE), "EN");
    EXPECT_EQ(Cloud(), "English") << "the scene's texts switch at once";
    Option(false, LANGUAGE::ES).TouchLanguageOption();
    EXPECT_TRUE(ContinueEnabled());
    // Spanish as primary while it is the secondary.
    Option(true, LANGUAGE::ES).TouchLanguageOption();
    EXPECT_FALSE(Option(false, LANGUAGE::ES).selected);
    EXPECT_EQ(Lang().extraUserSelected, LANGUAGE::_null);
    EXPECT_FALSE(ContinueEnabled());
    EXPECT_EQ(Cloud(), "Español");
    Option(false, LANGUAGE::PT).TouchLanguageOption();
    EXPECT_TRUE(ContinueEnabled());
    Continue();
    ASSERT_EQ(View().indexView, 4);
    EXPECT_EQ(engine::PlayerPrefs::GetString(DataManager::USER_LANG_EXT_SELECTED), "PT");
    EXPECT_EQ(DataManager::lang_ext, LANGUAGE::PT);
    ASSERT_TRUE(Hub()->parent);
    // The code PT is resolved to id 14 through the language list the server gave.
    EXPECT_EQ(Hub()->parent->secondaryLanguage.languageId, 14);
    // Portuguese is only secondary, so the interface texts still come from Spanish, the primary.
    EXPECT_EQ(DataManager::GetTextUI("ui_spanish"), "Español");
}

TEST_F(SignUpFlowTest, WithoutTheLanguageListTheChildViewsWait) {
    ReachColourView();
    for (int index : {3, 4}) {
        View().MoveViewByIndex(index);
        // The choices on both views were made on the way here, so the emptied list is the one
        // thing that can hold Continue back.
        DataManager::instance->languages.clear();
        Continue();
        EXPECT_EQ(View().indexView, index);
        EXPECT_EQ(Cloud(), DataManager::GetTextUI("general_was_a_error"));
    }
}

// Accounts that logged in without a year of birth, or without children.
TEST_F(SignUpFlowTest, ExistingAccountsFinishTheirData) {
    struct Row {
        const char* name;
        const char* parentExtra;
        int view;
    };
    // A year of 0 counts as missing and leads to the parent's view. With a year but no children,
    // the sign-up resumes one view later, at the languages.
    const Row rows[] = {{"no year", R"("yearOfBirth":0,)", 2}, {"no child", R"("yearOfBirth":1988,)", 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Debug::Capture log;
        // The row's fragment ends with a comma and must stand right before "children" for the
        // reply to be valid JSON.
        server.On("POST", "/parent/login",
                  {200, std::string(R"({"accessToken":"tok-1","tokenType":"Bearer","parent":{"parentId":7,)") +
                            R"("email":"ana@mail.com","accessLevel":"null","school":null,)" +
                            R"("language":{"languageId":11,"name":"Spanish","isoCode":"ES"},)" +
                            R"("secondaryLanguage":{"languageId":12,"name":"English","isoCode":"EN"},)" +
                            row.parentExtra + R"("children":[]}})"});
        Hub()->lsuLogin->TouchButtonLogin(true);
        RunFor(0.1f);
        Hub()->lsuLogin->inputLoginEmail->SetText(EMAIL);
        Hub()->lsuLogin->inputLoginPassword->SetText(PASSWORD);
        Hub()->lsuLogin->buttonContinueLogIn->buttonContinue->onClick.Invoke();
        ASSERT_TRUE(RunUntilView(row.view));
        EXPECT_EQ(View().currentModeView, LsuView::modeView::SIGN_UP);
        if (row.view == 2) {
            EXPECT_TRUE(Reg().needSetData);
            TypeParent();
            Continue();
        }
        ASSERT_EQ(View().indexView, 3);
        // Passes the language view with no option touched; the logged-in account already has a
        // language and a secondary language.
        Continue();
        TypeChild();
        Continue();
        Goal("LIN").Touch();
        Continue();
        // This second Continue leaves the colour view and sends the personal request. No colour is
        // touched, so the first one stands.
        Continue();
        ASSERT_TRUE(RunUntilView(7));
        const auto* personal = Request(Endpoints::PARENT_SIGNUP_PERSONAL);
        ASSERT_NE(personal, nullptr);
        const json p = json::parse(personal->body);
        EXPECT_EQ(p.at("email"), EMAIL);
        EXPECT_EQ(personal->body.find(PASSWORD), std::string::npos);
        EXPECT_EQ(StoredAccount().find(PASSWORD), std::string::npos);
        EXPECT_FALSE(log.Contains(PASSWORD));
        if (row.view == 2) EXPECT_EQ(p.at("yearOfBirth"), 1988);
        EXPECT_EQ(ChildrenManager::currentZukaChild()->childId, 99);
        // Back to the entry for the next row.
        NewProcess();
        // Request returns the first match, so without this the second row would read the first
        // row's personal request.
        server.ClearRequests();
        StartMainApp();
        ASSERT_TRUE(RunUntilHubStarted());
    }
}

TEST_F(SignUpFlowTest, TheOptionsShowTheirBuiltInPictures) {
    ReachColourView();
    for (bool primary : {true, false})
        for (LANGUAGE l : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::AR, LANGUAGE::PT}) {
            UILanguageOption& o = Option(primary, l);
            ASSERT_TRUE(o.spriteLangNormal && o.spriteLangSelected) << LanguageLowerName(l);
            EXPECT_NE(o.spriteLangNormal, o.spriteLangSelected);
            // Spanish is selected in the primary row and English in the secondary one, so the loop
            // meets both the selected and the normal picture.
            EXPECT_EQ(o.image->sprite, o.selected ? o.spriteLangSelected : o.spriteLangNormal);
        }
    // A set of pointers keeps one entry per distinct sprite, so two goals sharing a picture would
    // make it smaller than the list of options.
    std::set<const engine::Sprite*> icons;
    for (auto& g : Reg().goalOptions) {
        ASSERT_TRUE(g->icon->sprite) << g->slug;
        icons.insert(g->icon->sprite.get());
    }
    EXPECT_EQ(icons.size(), Reg().goalOptions.size()) << "one picture per goal";
    for (auto& c : Reg().colorOptions) {
        EXPECT_TRUE(c->imgColor->sprite);
        EXPECT_TRUE(c->checkmark->GetComponent<engine::Image>()->sprite);
    }
}

TEST_F(SignUpFlowTest, AColourChoiceLightsOnlyItsCheckmark) {
    ReachColourView();
    const auto& options = Reg().colorOptions;
    ASSERT_EQ(options.size(), 20u);
    EXPECT_EQ(LsuRegister::ColorToHex(Reg().colorSelected), "FF0000") << "the first colour after init";
    options.at(15)->TouchColorOption();  // Light_Blue
    // The loop goes through all 20 options, so a checkmark left on at the first colour would fail
    // at index 0.
    for (std::size_t i = 0; i < options.size(); ++i) EXPECT_EQ(options[i]->checkmark->activeSelf(), i == 15) << i;
    EXPECT_EQ(LsuRegister::ColorToHex(Reg().colorSelected), "ADD8E6");
    Continue();
    ASSERT_TRUE(RunUntilView(7));
    EXPECT_EQ(DataManager::instance->childDTO.colorAvatar, "ADD8E6");
}

// The option views as a person meets them, on a landscape and a portrait screen: every
// language, age, goal and colour shows whole on the screen, round where its picture is round,
// clear of its neighbours, and a finger's tap on it chooses it.
TEST_F(SignUpFlowTest, EveryOptionShowsWholeApartAndRoundAndTakesATap) {
    // What an image draws: its rectangle, or the sprite's shape fitted inside it.
    auto drawn = [](engine::GameObject* go) {
        engine::Rect r = *ScreenTarget::RectOf(go);
        auto* image = go->GetComponent<engine::Image>();
        if (image && image->preserveAspect && image->sprite && image->sprite->rect.height > 0) {
            // Fits the sprite without stretching it. A square sprite in a 200 x 100 rectangle has
            // aspect 1, so w = min(200, 100) = 100 and h = 100, centred in the rectangle.
            const float aspect = image->sprite->rect.width / image->sprite->rect.height;
            const float w = std::min(r.width, r.height * aspect), h = w / aspect;
            r = engine::Rect(r.center().x - w / 2, r.center().y - h / 2, w, h);
        }
        return r;
    };
    auto tap = [this](engine::GameObject* go) { ASSERT_TRUE(Tap(go)) << go->name << " is not on the screen"; };
    auto tapPath = [this](const std::string& path) { ASSERT_TRUE(Tap(path)) << path << " is not on the screen"; };
    // The tap puts the focus in the field, so it has to come before the typing. The short run lets
    // the typed text arrive.
    auto type = [&](const std::string& path, const std::string& text) {
        tapPath(path);
        engine::InputSimulator::TypeText(text);
        RunFor(0.1f);
    };
    // The options of one view, seen after its fade: whole, round if `round`, apart.
    auto expectLaidOut = [&](const std::vector<engine::GameObject*>& options, bool round, float w, float h) {
        // Waits out the view's fade, so the rectangles are measured where the options come to
        // rest.
        RunFor(1.5f);
        std::vector<engine::Rect> boxes;
        for (engine::GameObject* go : options) {
            SCOPED_TRACE(go->name);
            ASSERT_TRUE(go->activeInHierarchy());
            const engine::Rect r = drawn(go);
            EXPECT_GE(r.width, 20.0f) << "too small to tap";
            EXPECT_TRUE(r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= w && r.yMax() <= h)
                << "off the screen: " << r.xMin() << ", " << r.yMin() << " .. " << r.xMax() << ", " << r.yMax();
            if (round) {
                EXPECT_NEAR(r.width / r.height, 1.0f, 0.05f) << r.width << " x " << r.height;
            }
            // An option is compared with those already seen, which covers every pair once: the
            // third is checked against the first and the second.
            for (const engine::Rect& other : boxes)
                EXPECT_FALSE(r.Overlaps(other))
                    << "over its neighbour at " << other.center().x << ", " << other.center().y;
            boxes.push_back(r);
        }
    };
    auto objects = [](const auto& list) {
        std::vector<engine::GameObject*> out;
        for (const auto& o : list) out.push_back(o->gameObject());
        return out;
    };
    for (auto [w, h] : {std::pair{1280, 800}, std::pair{600, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        // The scene is built anew for each size, and the resolution is set before the start so
        // that the layout is made for that screen.
        NewProcess();
        engine::Screen::SetResolution(w, h);
        StartMainApp();
        ASSERT_TRUE(RunUntilHubStarted());
        EnterView1();
        RunFor(1.5f);
        type("ViewSignUp1/InputEmail", EMAIL);
        type("ViewSignUp1/InputEmailConfirm", EMAIL);
        type("ViewSignUp1/InputPassword", PASSWORD);
        tapPath("ButtonContinue");
        ASSERT_TRUE(RunUntilView(2));
        RunFor(1.5f);
        type("ViewSignUp2/InputFirstName", "Ana");
        type("ViewSignUp2/InputLastName", "Ruiz");
        type("ViewSignUp2/InputYear", "1988");
        tapPath("ButtonContinue");
        ASSERT_TRUE(RunUntilView(3));

        std::vector<engine::GameObject*> languages = objects(Lang().languageOptionsNative);
        // Both language rows go into one list, so an option must also stay clear of the options in
        // the other row.
        for (auto* go : objects(Lang().languageOptionsExtra)) languages.push_back(go);
        expectLaidOut(languages, true, w, h);
        tap(Option(true, LANGUAGE::ES).gameObject());
        tap(Option(false, LANGUAGE::EN).gameObject());
        EXPECT_TRUE(Option(true, LANGUAGE::ES).selected && Option(false, LANGUAGE::EN).selected);
        tapPath("ButtonContinue");
        ASSERT_TRUE(RunUntilView(4));

        type("ViewSignUp4/InputNameChild", "Leo");
        // The ages are not required to be round; the size, screen and overlap checks still apply.
        expectLaidOut(objects(Reg().ageOptions), false, w, h);
        tap(Reg().ageOptions.at(2)->gameObject());
        EXPECT_EQ(Reg().ageChild, 5);
        tapPath("ButtonContinue");
        ASSERT_TRUE(RunUntilView(5));

        expectLaidOut(objects(Reg().goalOptions), true, w, h);
        UIGoalIntelligenceOption& lin = Goal("LIN");
        tap(lin.gameObject());
        EXPECT_TRUE(lin.actived);
        ASSERT_TRUE(lin.heart->activeInHierarchy()) << "the chosen goal shows no heart";
        const engine::Rect heart = drawn(lin.heart.get()), mark = drawn(lin.gameObject());
        // Overlapping the goal and being narrower than it is what shows the heart as a mark on the
        // goal and not a picture of its own.
        EXPECT_TRUE(heart.Overlaps(mark) && heart.width < mark.width) << "the heart is not on the goal's corner";
        tapPath("ButtonContinue");
        ASSERT_TRUE(RunUntilView(6));

        expectLaidOut(objects(Reg().colorOptions), true, w, h);
        tap(Reg().colorOptions.at(15)->gameObject());
        EXPECT_EQ(LsuRegister::ColorToHex(Reg().colorSelected), "ADD8E6");
    }
}

// The developer switch: the account request is not sent, the personal one is skipped.
TEST_F(SignUpFlowTest, WithTheBackEndSwitchedOffNothingIsSent) {
    ReachColourView();
    // The account request was sent on the way here. It has to be cleared, or the last check would
    // find it.
    server.ClearRequests();
    // Switched after ReachColourView, which still needs the server's answers to get from view 1 to
    // view 2.
    API::disconnect = true;
    Continue();
    RunFor(0.5f);
    // With the personal request skipped, Continue goes on to view 7 without an answer.
    EXPECT_EQ(View().indexView, 7);
    EXPECT_FALSE(Blocked());
    View().MoveViewByIndex(1);
    Continue();
    RunFor(0.5f);
    EXPECT_EQ(View().indexView, 1);
    // The account step behaves differently: it blocks input and stays on view 1, since no answer
    // arrives to release it.
    EXPECT_TRUE(Blocked()) << "the account step waits";
    EXPECT_EQ(Request(Endpoints::PARENT_SIGNUP_PERSONAL), nullptr);
    EXPECT_EQ(Request(Endpoints::PARENT_SIGNUP_CREDENTIALS), nullptr);
}

}  // namespace
}  // namespace vandoria::startuptest
