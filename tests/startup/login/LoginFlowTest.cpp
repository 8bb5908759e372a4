/*
 * Drives the login scene through its buttons and fields against a canned server. A login runs as a
 * chain of requests: the login itself, the school if there is one, queued logs, missing
 * catalogues, the item catalogue and then the progress of each child. It ends in the menu, in the
 * sign-up views when data is missing, or back at the form with a message or window. The form is
 * blocked while the chain runs, and many tests wait for it to be freed. Later tests cover password
 * recovery, from the reset request to the link that brings a token for a new password.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"

#include "backend/Endpoints.h"
#include "core/catalogs/CatalogueFiles.h"
#include "core/deeplinks/DeepLinkHandler.h"
#include "core/files/FileCatalog.h"
#include "core/offline/OfflineLogs.h"
#include "core/progress/ChildProgressFiles.h"
#include "startup/StartupTestSupport.h"
#include "startup/forms/UICloudMessages.h"
#include "startup/intro/VideoIntro.h"
#include "startup/login/LsuApiLogin.h"
#include "startup/login/LsuApiPassword.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuLogin.h"
#include "startup/login/LsuRegister.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuView.h"
#include "ui/helpers/UIButtonContinue.h"

namespace vandoria::startuptest {
namespace {

using testsupport::CannedResponse;

// An unusual text, so that searching a request body, the stored account or the log for it cannot
// match by chance.
constexpr const char* PASSWORD = "pw-secret-1";
const std::string kEmpty = R"({"intelligences":[],"learningActivities":[]})";

// The extra fields are put in just before "children", so parentExtra must end with a comma. The
// children argument is a complete JSON array.
std::string LoginReply(const std::string& parentExtra, const std::string& children) {
    return R"({"accessToken":"tok-1","tokenType":"Bearer","parent":{"parentId":7,"email":"ana@mail.com",)"
           R"("accessLevel":"null","school":null,)"
           R"("language":{"languageId":1,"name":"Spanish","isoCode":"ES"},)"
           R"("secondaryLanguage":{"languageId":2,"name":"English","isoCode":"EN"},)" +
           parentExtra + R"("children":)" + children + "}}";
}
const std::string kTwoChildren = R"([{"childId":1,"name":"Ana"},{"childId":2,"name":"Leo"}])";

class LoginFlowTest : public StartupTest {
protected:
    LoginFlowTest() {
        VideoIntro::clipFolder = "Videos Missing/";  // the intro routes at once
        server.On("GET", Endpoints::LANGUAGE, {200, R"([{"languageId":1,"name":"Spanish","isoCode":"ES"}])"});
        server.On("GET", Endpoints::INTELLIGENCE, {200, R"([{"intelligenceId":1,"slug":"LIN"}])"});
        server.On("GET", Endpoints::ITEM_CATALOG, {200, R"([{"name":"food_dog_bone","quantity":3}])"});
        // Children 1 and 2 belong to the family replies, 99 is the student in the school test. An
        // empty progress reply is enough for the chain to go on.
        for (const char* iso : {"ES", "EN"})
            for (const char* child : {"1", "2", "99"})
                server.On("GET", std::string("/intelligence/") + iso + "/child/" + child + "/la", {200, kEmpty});
        // The replies come first, because the application can send requests as soon as it starts.
        StartMainApp();
        // A constructor cannot use the ASSERT macros, which return from the function, so a hub
        // that fails to start is only recorded here.
        EXPECT_TRUE(RunUntilHubStarted());
    }

    LsuLogin& Login() { return *Hub()->lsuLogin; }
    LsuView& View() { return *Hub()->lsuView; }
    std::string Cloud() { return Hub()->lsuCloud->text(); }
    bool Blocked() { return Hub()->lsuUiElements->blocked(); }
    // The window may not have been created yet; a missing one counts as not shown.
    static bool MaintenanceShown() {
        return ViewManager::instance->uIWindowsMaintenance && ViewManager::instance->uIWindowsMaintenance->alpha > 0.5f;
    }
    static bool Enabled(const engine::Ref<UIButtonContinue>& b) { return b->buttonContinue->enabled(); }

    // The login form with both fields typed.
    void Type(const std::string& email, const std::string& password) {
        // The form is opened only when it is hidden, so a test that loops over rows just types
        // again. Passing true opens it without the wait that false brings.
        if (!View().IsShown(1)) {
            Login().TouchButtonLogin(true);
            RunFor(0.1f);
        }
        Login().inputLoginEmail->SetText(email);
        Login().inputLoginPassword->SetText(password);
    }
    void LogIn(const std::string& reply, int status = 200) {
        // A later reply for the same path replaces the earlier one, which lets each row of a table
        // choose its own status.
        server.On("POST", "/parent/login", {status, reply});
        Type("ana@mail.com", PASSWORD);
        // A button that stays disabled ends this helper but not the test that called it, and no
        // login is sent.
        ASSERT_TRUE(Enabled(Login().buttonContinueLogIn));
        Login().buttonContinueLogIn->buttonContinue->onClick.Invoke();
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        // Probe and season requests are left out, since they do not belong to the chain whose
        // order the tests compare.
        for (const auto& r : server.requests())
            if (r.path != "/probe" && r.path != "/season") out.push_back(r.path);
        return out;
    }
    // Reads the account file back in decrypted form, so that a search for the password looks at
    // the real content. A file that cannot be loaded gives an empty string.
    std::string StoredAccount() {
        auto text =
            DataManager::instance->LoadEncrypted(DataManager::instance->DIR_ROOT + "/" + FileCatalog::ZUKA_USER_DATA);
        return text ? *text : std::string();
    }
};

TEST_F(LoginFlowTest, TheLoginButtonFollowsTheFieldRules) {
    struct Row {
        const char* email;
        const char* password;
        bool enabled;
    };
    // Seven characters are one too few for a password, eight are enough. The address needs an @
    // and a dot in its domain, so "ana@mail" fails although it has the @.
    const Row rows[] = {
        {"ana@mail.com", "1234567", false},
        {"ana@mail.com", "12345678", true},
        {"ana@mail", "12345678", false},
        {"ana.mail.com", "12345678", false},
        {"", "12345678", false},
    };
    for (const Row& row : rows) {
        Type(row.email, row.password);
        EXPECT_EQ(Enabled(Login().buttonContinueLogIn), row.enabled) << row.email << " / " << row.password;
    }
}

TEST_F(LoginFlowTest, BackAndForthBetweenTheEntryViewAndTheForms) {
    Login().TouchButtonLogin(false);  // after the corner companion hid
    // The form is still hidden at 0.5 seconds and must be there at 1.1, so the opening waits for
    // the companion somewhere in between.
    RunFor(0.5f);
    EXPECT_FALSE(View().IsShown(1));
    RunFor(0.6f);
    EXPECT_TRUE(View().IsShown(1));
    View().TouchButtonBack();
    EXPECT_EQ(View().indexView, 0);
    EXPECT_TRUE(View().IsShown(0));
    EXPECT_FALSE(View().IsShown(1));
    // From the sign-up's first view, its log-in link leads to the login form.
    Hub()->lsuRegister->TouchButtonUnderstood();
    // Login and sign-up number their views separately, so an index says which view is open only
    // together with the mode.
    EXPECT_EQ(View().currentModeView, LsuView::modeView::SIGN_UP);
    EXPECT_TRUE(RunUntil([this] { return View().IsShown(1); }, 64 * 20));  // after the welcome
    Login().TouchSingInFromRegister();
    EXPECT_EQ(View().currentModeView, LsuView::modeView::LOGIN);
    EXPECT_EQ(View().indexView, 1);
    EXPECT_TRUE(View().IsShown(1));
    EXPECT_EQ(Cloud(), DataManager::GetTextUI("login_using_account_data"));
}

// Requests from outside the scene (a link, other code) lead to their view.
TEST_F(LoginFlowTest, OutsideRequestsOpenTheirView) {
    struct Row {
        bool* flag;
        int index;
        const char* message;
    };
    // The rows point at static flags that other code can set without knowing the scene. The second
    // row starts from the view the first one opened.
    const Row rows[] = {{&DeepLinkHandler::needViewLogin, 1, "login_using_account_data"},
                        {&LsuLogin::needUpdatePassword, 2, "login_write_email_account_recover"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        *row.flag = true;
        RunFor(1.2f);
        // The flag is cleared when it is followed, or the same view would open again and again.
        EXPECT_FALSE(*row.flag) << "followed once";
        EXPECT_EQ(View().indexView, row.index);
        EXPECT_TRUE(View().IsShown(row.index));
        EXPECT_FALSE(View().IsShown(0));
        // The index 3 - row.index names the other of the two views: 2 for the login form and 1 for
        // the recovery view.
        EXPECT_FALSE(View().IsShown(3 - row.index)) << "the view before went";
        EXPECT_EQ(Cloud(), DataManager::GetTextUI(row.message));
        EXPECT_TRUE(View().buttonBack->activeSelf());
    }
}

TEST_F(LoginFlowTest, AParentLogsInAndReachesTheMenuWithProgress) {
    // Capturing starts before the login, so that anything logged during the request is covered
    // too.
    engine::Debug::Capture log;
    LogIn(LoginReply(R"("yearOfBirth":1988,)", kTwoChildren));
    // The form is blocked within the click itself, before any frame runs. Other tests rely on this
    // when they wait for it to be freed.
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(Login().textButtonContinueLogin->text, DataManager::GetTextUI("ui_loading"));
    ASSERT_TRUE(RunUntilScene(SCENE::MenuHouses, 64 * 20));
    // The order is part of the check: catalogues before progress, and all children in one language
    // before the next language.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/parent/login", "/language", "/intelligence", "/item-catalog",
                                                 "/intelligence/ES/child/1/la", "/intelligence/ES/child/2/la",
                                                 "/intelligence/EN/child/1/la", "/intelligence/EN/child/2/la"}));
    // requests() still holds the entries that Paths() leaves out, which is why the login is at 1
    // here and at 0 in the list above.
    EXPECT_NE(server.requests().at(1).body.find(PASSWORD), std::string::npos) << "the login sends the password";
    EXPECT_TRUE(DataManager::UserLogged());
    EXPECT_EQ(DataManager::instance->zukaUser.parent.children.size(), 2u);
    EXPECT_TRUE(ChildProgressFiles::GetIntelligencesChildInFile("2", "EN"));
    EXPECT_TRUE(CatalogueFiles::HaveInfoBaseItems());
    const std::string stored = StoredAccount();
    EXPECT_NE(stored.find("ana@mail.com"), std::string::npos);
    EXPECT_EQ(stored.find(PASSWORD), std::string::npos) << "the password is never stored";
    // An empty log would make the next check pass without meaning anything.
    EXPECT_GT(log.entries().size(), 0u);
    EXPECT_FALSE(log.Contains(PASSWORD)) << "nor logged";
}

// The application's language follows the logged parent's when it differs from the one in use.
TEST_F(LoginFlowTest, TheParentsLanguageBecomesTheApplicationsLanguage) {
    struct Row {
        const char* inUse;
        const char* primary;
        LANGUAGE lang;
    };
    // Without children the sign-up's language view follows, which applies the parent's languages.
    const Row rows[] = {{"ES", "PT", LANGUAGE::PT}, {"PT", "PT", LANGUAGE::PT}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.primary);
        engine::PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, row.inUse);
        // Back to Spanish for each row, so that a PT result cannot be left over from the row
        // before.
        DataManager::lang = LANGUAGE::ES;
        // The piece ends with a comma because "children" is added after it.
        const std::string parent = std::string(R"("yearOfBirth":1988,"language":{"isoCode":")") + row.primary +
                                   R"("},"secondaryLanguage":{"isoCode":""},)";
        server.On("POST", "/parent/login",
                  {200, R"({"accessToken":"t","tokenType":"Bearer","parent":{"parentId":7,"email":"ana@mail.com",)" +
                            parent + R"("children":[]}})"});
        Type("ana@mail.com", PASSWORD);
        Login().buttonContinueLogIn->buttonContinue->onClick.Invoke();
        ASSERT_TRUE(RunUntil([this] { return View().currentModeView == LsuView::modeView::SIGN_UP; }, 64 * 20));
        EXPECT_EQ(engine::PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE), row.primary);
        EXPECT_EQ(DataManager::lang, row.lang);
        // The row ended in the sign-up, so mode, index and visible view are set back by hand for
        // the next login.
        View().currentModeView = LsuView::modeView::LOGIN;
        View().MoveViewByIndex(1);
        View().ShowView(1, false);
    }
}

TEST_F(LoginFlowTest, StoredCataloguesLeaveOnlyTheItemCatalogue) {
    // The languages are saved from the DataManager's own list, so that has to be filled first; the
    // intelligences are passed as an argument.
    DataManager::instance->languages = {Language("ES")};
    ASSERT_TRUE(CatalogueFiles::SaveInfoBaseLanguagesData());
    ASSERT_TRUE(CatalogueFiles::SaveInfoBasentelligencesData({Intelligence{}}));
    LogIn(LoginReply(R"("yearOfBirth":1988,)", R"([{"childId":1}])"));
    ASSERT_TRUE(RunUntilScene(SCENE::MenuHouses, 64 * 20));
    // The item catalogue is asked for at each login, even when the other two are on disk.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/parent/login", "/item-catalog", "/intelligence/ES/child/1/la",
                                                 "/intelligence/EN/child/1/la"}));
}

// Each failed login says why, frees the form and keeps what was typed.
TEST_F(LoginFlowTest, FailedLoginsGiveTheirMessageOrWindow) {
    struct Row {
        const char* name;
        int status;
        bool offline;
        const char* message;  // empty: the maintenance window
    };
    const Row rows[] = {
        {"wrong password", 401, false, "general_incorrect_data_try_again"},
        {"unknown account", 404, false, "general_incorrect_data_try_again"},
        {"server error", 500, false, "general_was_a_error"},
        {"no network", 200, true, "general_need_internet_to_continue"},
        {"maintenance", 503, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set for every row, not just the offline one, because the rows after it need the network
        // back.
        engine::Application::SetInternetReachability(row.offline
                                                         ? engine::NetworkReachability::NotReachable
                                                         : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Requests are cleared per row, so the count below is that of a single login: one, or none
        // when offline.
        server.ClearRequests();
        LogIn("{}", row.status);
        ASSERT_TRUE(RunUntil([this] { return !Hub()->lsuApiLogin->busy(); }, 64 * 12));
        // An empty message marks the row in which a window is shown and the cloud is not checked.
        if (*row.message)
            EXPECT_EQ(Cloud(), DataManager::GetTextUI(row.message));
        else
            EXPECT_TRUE(MaintenanceShown());
        EXPECT_FALSE(Blocked());
        EXPECT_EQ(Login().textButtonContinueLogin->text, DataManager::GetTextUI("ui_login_one_line"));
        EXPECT_TRUE(View().IsShown(1));
        // The address stays in its field, so the user can try again without typing it anew.
        EXPECT_EQ(Login().inputLoginEmail->text(), "ana@mail.com");
        EXPECT_FALSE(DataManager::UserLogged());
        EXPECT_EQ(Paths().size(), row.offline ? 0u : 1u);
        // Closed before the next row, so an open window cannot answer for a later login.
        ViewManager::instance->ShowWindowMaintenance(false);
    }
}

TEST_F(LoginFlowTest, ASchoolAccountFetchesItsSchoolAndEveryStudentsProgress) {
    // The students are nested in levels and courses, and the chain has to go through both to find
    // child 99.
    server.On("GET", "/school/3", {200, R"({"schoolId":3,"levels":[{"courses":[{"children":[{"childId":99}]}]}]})"});
    // A year of birth of 0 and an empty list of children would send a parent to the sign-up. With
    // a school and the TEACHER level neither stops the way to the menu.
    LogIn(R"({"accessToken":"staff","tokenType":"Bearer","parent":{"parentId":8,"email":"t@school.org",)"
          R"("accessLevel":"TEACHER","school":{"schoolId":3},"yearOfBirth":0,"children":[]}})");
    ASSERT_TRUE(RunUntilScene(SCENE::MenuHouses, 64 * 20));
    EXPECT_TRUE(DataManager::schoolMode);
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{"/parent/login", "/school/3", "/language", "/intelligence", "/item-catalog",
                                        "/intelligence/ES/child/99/la", "/intelligence/EN/child/99/la"}));
}

TEST_F(LoginFlowTest, AParentWithoutYearOfBirthIsAskedForPersonalData) {
    // A year of 0 stands for a missing one. It takes precedence although the account has two
    // children.
    LogIn(LoginReply(R"("yearOfBirth":0,)", kTwoChildren));
    ASSERT_TRUE(RunUntil([this] { return View().currentModeView == LsuView::modeView::SIGN_UP; }, 64 * 20));
    RunFor(1.5f);
    EXPECT_EQ(View().indexView, 2);
    EXPECT_TRUE(View().IsShown(2));
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(Hub()->lsuRegister->needSetData);
    // An ASSERT, because the next line reads through the reference.
    ASSERT_TRUE(Hub()->parent);
    EXPECT_EQ(Hub()->parent->email, "ana@mail.com");
    EXPECT_EQ(Hub()->lsuRegister->credentials().password, PASSWORD) << "kept in memory for the sign-up";
    EXPECT_EQ(StoredAccount().find(PASSWORD), std::string::npos);
    // The chain stops before any progress is fetched; the trailing slash keeps the "/intelligence"
    // catalogue out of this check.
    for (const std::string& p : Paths()) EXPECT_EQ(p.rfind("/intelligence/", 0), std::string::npos) << p;
    // The account is known by now, but the parent counts as logged in only once the sign-up has
    // what it needs.
    EXPECT_FALSE(DataManager::UserLogged());
}

TEST_F(LoginFlowTest, AnAccountWithoutChildrenGoesToTheFirstChildsLanguages) {
    LogIn(LoginReply(R"("yearOfBirth":1988,)", "[]"));
    ASSERT_TRUE(RunUntil([this] { return View().currentModeView == LsuView::modeView::SIGN_UP; }, 64 * 20));
    // Sign-up view 3 asks for languages, view 2 for personal data. With the year of birth present,
    // view 2 is passed over.
    EXPECT_EQ(View().indexView, 3);
    EXPECT_TRUE(View().IsShown(3));
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(Hub()->lsuRegister->credentials().password.empty()) << "not needed on this road";
    EXPECT_EQ(Active(), SceneName(SCENE::LoginSignUpAccount));
}

TEST_F(LoginFlowTest, AFailingCatalogueFreesTheFormWithItsMessage) {
    // Replaces the good reply from the fixture, so login, languages and intelligences succeed and
    // the chain fails at its fourth request.
    server.On("GET", Endpoints::ITEM_CATALOG, {500, ""});
    LogIn(LoginReply(R"("yearOfBirth":1988,)", kTwoChildren));
    ASSERT_TRUE(RunUntil([this] { return !Blocked(); }, 64 * 20));
    EXPECT_EQ(Cloud(), DataManager::GetTextUI("general_was_a_error"));
    EXPECT_FALSE(Login().buttonContinueLogIn->loader->activeSelf());
    EXPECT_EQ(Active(), SceneName(SCENE::LoginSignUpAccount));
}

// Each stop of the chain is shown, and the form is freed for a new touch.
TEST_F(LoginFlowTest, EachStopOfTheChainIsShown) {
    struct Row {
        const char* path;
        int status;
        const char* message;  // empty: a window
        bool expired;         // which window
    };
    // The status decides what is shown, whichever request it comes from: 401 the expired session
    // window, 503 the maintenance window and 500 a message in the cloud.
    const Row rows[] = {
        {"/language", 401, "", true},
        {"/language", 500, "general_was_a_error", false},
        {"/intelligence", 503, "", false},
        {"/item-catalog", 401, "", true},
        {"/intelligence/ES/child/1/la", 503, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " " + std::to_string(row.status));
        // This reply is used once, after which the fixture's good one counts again. That is how
        // the third row gets past "/language", which failed in the rows before.
        server.OnNext("GET", row.path, {row.status, ""});
        LogIn(LoginReply(R"("yearOfBirth":1988,)", kTwoChildren));
        // This cannot pass too early, because the click in LogIn has already blocked the form.
        ASSERT_TRUE(RunUntil([this] { return !Blocked(); }, 64 * 20));
        if (*row.message) {
            EXPECT_EQ(Cloud(), DataManager::GetTextUI(row.message));
        } else if (row.expired) {
            EXPECT_GT(ViewManager::instance->contWindowsAdviceExpiredSession->alpha, 0.5f);
        } else {
            EXPECT_TRUE(MaintenanceShown());
        }
        EXPECT_EQ(Active(), SceneName(SCENE::LoginSignUpAccount));
        // Holds for the last row too, where only the progress failed: the login counts once the
        // whole chain is done.
        EXPECT_FALSE(DataManager::UserLogged());
        // Both windows are closed, whichever was open, so the next row begins without one.
        ViewManager::instance->ShowWindowMaintenance(false);
        ViewManager::instance->ShowWindowAdviceExpiredSession(false);
    }
}

TEST_F(LoginFlowTest, QueuedLogsAreSentBeforeTheCatalogues) {
    server.On("PUT", Endpoints::CHILD_COINS, {200, "{}"});
    // The log is already queued when the login starts, as after playing offline: child 1 won 5
    // coins.
    OfflineLogs::AddLogInCoinsWon({1, 5});
    LogIn(LoginReply(R"("yearOfBirth":1988,)", R"([{"childId":1}])"));
    ASSERT_TRUE(RunUntilScene(SCENE::MenuHouses, 64 * 20));
    const std::vector<std::string> paths = Paths();
    // Guards the two indexed reads below, which would go past the end of a chain that stopped
    // early.
    ASSERT_GE(paths.size(), 3u);
    // Sending comes directly after the login, which supplies the token, and before anything is
    // fetched.
    EXPECT_EQ(paths[1], Endpoints::CHILD_COINS);
    EXPECT_EQ(paths[2], "/language");
    EXPECT_FALSE(OfflineLogs::HaveLogs());
}

TEST_F(LoginFlowTest, AResetRequestReturnsToTheLoginForm) {
    // The reply is set without the query, while the request carries the address in "?email=", so
    // the server matches on the path alone.
    server.On("POST", "/parent/reset-password", {200, "{}"});
    // Empty fields are enough here: the call is made for its side effect of opening the login
    // form.
    Type("", "");
    Login().TouchForgetPassword();
    RunFor(0.1f);
    ASSERT_TRUE(View().IsShown(2));
    Login().inputLoginEmailRecover->SetText("ana@mail.com");
    ASSERT_TRUE(Enabled(Login().buttonContinueSend));
    Login().buttonContinueSend->buttonContinue->onClick.Invoke();
    EXPECT_TRUE(Blocked());
    ASSERT_TRUE(RunUntil([this] { return View().indexView == 3; }, 64 * 10));
    // The @ has to be escaped as %40 to travel inside a query.
    EXPECT_EQ(server.lastRequest()->path, "/parent/reset-password?email=ana%40mail.com");
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Cloud(), DataManager::GetTextUI("login_done_review_email"));
    // The notice to check the mail is shown for this long, and then the login form returns by
    // itself.
    RunFor(LsuLogin::CHECK_MAIL_SECONDS + 0.1f);
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_EQ(View().indexView, 1);
    EXPECT_TRUE(View().IsShown(1));
    EXPECT_FALSE(View().IsShown(3));
    // The address typed for the recovery is carried over into the login form.
    EXPECT_EQ(Login().inputLoginEmail->text(), "ana@mail.com");
}

TEST_F(LoginFlowTest, AResetForAnUnknownAccountStaysOnTheRecoveryView) {
    server.On("POST", "/parent/reset-password", {404, ""});
    Type("", "");
    Login().TouchForgetPassword();
    Login().inputLoginEmailRecover->SetText("who@mail.com");
    Login().buttonContinueSend->buttonContinue->onClick.Invoke();
    ASSERT_TRUE(RunUntil([this] { return !Blocked(); }, 64 * 10));
    EXPECT_EQ(Cloud(), DataManager::GetTextUI("general_incorrect_data_try_again"));
    // Only an accepted request moves on to view 3. After a 404 the address stays in place to be
    // corrected.
    EXPECT_EQ(View().indexView, 2);
    EXPECT_EQ(Login().inputLoginEmailRecover->text(), "who@mail.com");
}

// Builds on the login fixture, so the scene is already running when the link arrives.
class NewPasswordTest : public LoginFlowTest {
protected:
    // A recovery link arrives and its token is accepted: the new-password view.
    void OpenFromLink() {
        // The token contains a slash, which is sent as %2F; unescaped, it would split the path
        // into one more part.
        server.On("POST", "/recovery/tok%2F1", {200, "{}"});
        // These static fields together stand for an arrived link. Nothing reads them until the
        // frames below run.
        DeepLinkHandler::tokenRecovery = "tok/1";
        DeepLinkHandler::isChangingPassword = true;
        DeepLinkHandler::needReview = true;
        ASSERT_TRUE(RunUntil([this] { return View().IsShown(4); }, 64 * 10));
        EXPECT_EQ(Cloud(), DataManager::GetTextUI("login_set_up_new_password"));
    }
    void Passwords(const std::string& one, const std::string& two) {
        Login().inputLoginNewPasswordOne->SetText(one);
        Login().inputLoginNewPasswordTwo->SetText(two);
    }
};

TEST_F(NewPasswordTest, ATokenIsValidatedOnceTheNetworkAnswers) {
    server.On("POST", "/recovery/tok%2F1", {200, "{}"});
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    DeepLinkHandler::tokenRecovery = "tok/1";
    DeepLinkHandler::isChangingPassword = true;
    DeepLinkHandler::needReview = true;
    // Long enough for more than one try, so the check covers the retries as well as the first
    // attempt.
    RunFor(2 * LsuApiPassword::TOKEN_RETRY_SECONDS);
    EXPECT_EQ(Cloud(), DataManager::GetTextUI("general_need_internet_to_continue"));
    // The empty case is tested first, because back() must not be called on an empty list. No
    // request that carries the token may go out while offline.
    EXPECT_TRUE(server.requests().empty() || server.requests().back().path == "/probe");
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The link is not set again: the waiting token is tried once more by itself when the network
    // is back.
    ASSERT_TRUE(RunUntil([this] { return View().IsShown(4); }, 64 * 10));
}

TEST_F(NewPasswordTest, TheUpdateButtonWantsTwoEqualPasswords) {
    OpenFromLink();
    // Both are long enough and differ only in the last character, so it is the comparison that
    // keeps the button disabled.
    Passwords("abcdefgh", "abcdefgX");
    EXPECT_FALSE(Enabled(Login().buttonContinuePassword));
    Passwords("abcdefgh", "abcdefgh");
    EXPECT_TRUE(Enabled(Login().buttonContinuePassword));
    // Changing a field after a match disables the button again, so the rule is applied on each
    // change.
    Passwords("abcdefgh", "abcdefg");
    EXPECT_FALSE(Enabled(Login().buttonContinuePassword));
}

TEST_F(NewPasswordTest, TheButtonStaysBlockedUntilTheAnswerThenTheLoginForm) {
    OpenFromLink();
    // The answer is held back for 300 milliseconds, which leaves time to see the blocked form and
    // to touch the button again.
    server.On("POST", "/parent/change-password/tok%2F1",
              CannedResponse{200, "{}"}.WithDelay(std::chrono::milliseconds(300)));
    Passwords("new-pass-9", "new-pass-9");
    Login().buttonContinuePassword->buttonContinue->onClick.Invoke();
    ASSERT_TRUE(RunUntil([this] { return server.requests().size() >= 3; }, 64 * 5));
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(Login().buttonContinuePassword->loader->activeSelf());
    Login().buttonContinuePassword->buttonContinue->onClick.Invoke();  // a second touch while it runs
    ASSERT_TRUE(RunUntil([this] { return View().IsShown(1); }, 64 * 10));
    int sent = 0;
    for (const auto& r : server.requests()) sent += r.path.rfind("/parent/change-password/", 0) == 0;
    // The second touch must not send anything, although invoking the event directly does not
    // depend on how the button looks.
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Cloud(), DataManager::GetTextUI("login_done_now_can_log_in"));
    // The recovery is over once the password is accepted; the mode is cleared and the typed
    // passwords are emptied from the form.
    EXPECT_FALSE(DeepLinkHandler::isChangingPassword);
    EXPECT_TRUE(Login().inputLoginEmail->text().empty());
    EXPECT_TRUE(Login().inputLoginNewPasswordOne->text().empty());
}

TEST_F(NewPasswordTest, EveryRefusedNewPasswordSaysSo) {
    // One link serves all rows: a refusal leaves the view open and the token in use, so the next
    // row only types and sends again.
    OpenFromLink();
    struct Row {
        int status;
        const char* message;
    };
    const Row rows[] = {
        {401, "general_was_a_error"}, {500, "general_was_a_error"}, {404, "general_incorrect_data_try_again"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        server.On("POST", "/parent/change-password/tok%2F1", {row.status, ""});
        Passwords("new-pass-9", "new-pass-9");
        Login().buttonContinuePassword->buttonContinue->onClick.Invoke();
        ASSERT_TRUE(RunUntil([this] { return !Blocked(); }, 64 * 10));
        EXPECT_EQ(Cloud(), DataManager::GetTextUI(row.message));
        EXPECT_TRUE(View().IsShown(4));
        // Puts another text in the cloud between rows. The first two rows expect the same message,
        // and the second could otherwise pass on what the first left there.
        Hub()->lsuCloud->cloud->SetLastTextMsg("ui_loading");
    }
}

}  // namespace
}  // namespace vandoria::startuptest
