// The account tab as a parent uses it: its fields, the save against a loopback back end by
// each result, the help links, logout and the account's deletion.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"

#include "backend/API.h"
#include "core/files/FileCatalog.h"
#include "core/offline/InternetCheck.h"
#include "core/screentime/NuvixScreenTimer.h"
#include "parents/account/UIAccountField.h"
#include "parents/account/UIAccountFieldCheckmark.h"
#include "parents/account/UICheckmarkEnabled.h"
#include "parents/account/UIItemAccount.h"
#include "parents/support/ParentsFixture.h"
#include "support/LoopbackServer.h"
#include "ui/banner/UICompanionMessage.h"

using namespace engine;
using namespace vandoria;

namespace {

// Enter stores this as the session token, and the save test searches the captured log for it, so
// the text must stay distinctive enough not to turn up there by chance.
constexpr const char* TOKEN = "secret-token-4711";

// The back end's parent after a save: the new first name and the same two children.
constexpr const char* PARENT_REPLY =
    R"({"parentId":5,"email":"parent@example.org","firstName":"Bea","lastName":"Ruiz","yearOfBirth":1988,)"
    R"("language":{"isoCode":"EN"},"children":[{"childId":7,"name":"Ana Maria"},{"childId":9,"name":"Luis"}]})";

// Each test gets its own loopback server and log capture. Enter brings the app to the account tab,
// Retype and Press drive it through simulated touches, and Sent, BannerShows and StoredAccount
// read back what the app sent, showed and stored.
class AccountTest : public parentstest::ParentsTest {
protected:
    // The server member is already built when this body runs, so its address can be handed to the
    // app before Enter boots it. The probe route answers 204 so that the connectivity check has a
    // reply.
    AccountTest() {
        API::urlServer = server.baseUrl();
        InternetCheck::probeUrl = server.baseUrl() + "/probe";
        server.On("GET", "/probe", {204, ""});
    }

    // In the account tab of a parent with a name, surname and year.
    void Enter() {
        // The parent is filled in and saved after the login but before the menu and section open,
        // because the tab's fields are expected to show these values. It returns void because the
        // ASSERT macros return from the function that holds them.
        Boot();
        LogIn();
        Parent& parent = DataManager::instance->zukaUser.parent;
        parent.parentId = 5;
        parent.firstName = "Ana";
        parent.lastName = "Ruiz";
        parent.yearOfBirth = 1988;
        DataManager::instance->zukaUser.token = {TOKEN, "Bearer"};
        ASSERT_TRUE(DataManager::instance->SaveZukaUserData());
        EnterMenu();
        EnterSection();
        Tap(menu->tabAccount.get());
        RunSeconds(0.2f);
    }

    Transform* Content() { return section->contentScrollAccount.get(); }
    // Finds the field anew by its object name on every call. The name must exist under the scroll
    // content, since the result of Find is dereferenced directly.
    UIAccountField* Field(const std::string& name) {
        return Content()->Find(name)->gameObject()->GetComponent<UIAccountField>();
    }
    // A touch on the field, its text rubbed out and `text` typed.
    void Retype(const std::string& name, const std::string& text) {
        // A tap on a field already being edited would end the editing, so the touch is skipped in
        // that case.
        if (!Field(name)->editing) Tap(Field(name));
        // Twelve backspaces are enough for the values used here, the longest being four characters
        // such as "1988"; a longer starting text would need more.
        for (int i = 0; i < 12; ++i) InputSimulator::TypeText("\b");
        // Lets the field take in the deletions before the new text arrives.
        Frames(1);
        InputSimulator::TypeText(text);
        Frames(2);
    }
    void TapSave() { Press(section->buttonSaveData.get()); }
    // A tap on a control that must be there to take it.
    template <class T>
    void Press(T* target) {
        // Has to come first: the next line dereferences the target. A control covered by a window
        // fails at the reachability check instead of having its tap land on something else.
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(Reachable(target->transform())) << target->gameObject()->name;
        Tap(target);
    }
    // The control's middle is on the screen and takes the touch there.
    static bool Reachable(Transform* c) {
        const Vector2 at = Centre(c);
        if (at.x < 0 || at.y < 0 || at.x > Screen::width() || at.y > Screen::height()) return false;
        // The front hit alone counts, so a control lying under an overlay is not reachable even
        // though the ray also passes through it.
        const auto hits = EventSystem::current().RaycastAll(at);
        GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.get();
        // The hit may be a child of the control, such as its label, so the search climbs the
        // parents until it meets the control. With no hit the loop does not run and the answer is
        // false.
        for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            if (t == c) return true;
        return false;
    }
    // The save is over when usingButtonSaveData falls. A reply that leaves the flag set, as the
    // 503 case does, would run into the step limit and fail here.
    void AwaitSave() {
        ASSERT_TRUE(StepUntil([&] { return !section->usingButtonSaveData; }, 64 * 20));
        Frames(2);
    }
    // Method and path must match exactly, so "/parent" counts neither "/parent/logout" nor the
    // probe requests.
    int Sent(const std::string& method, const std::string& path) const {
        int n = 0;
        for (const auto& r : server.requests())
            if (r.method == method && r.path == path) ++n;
        return n;
    }
    // The view manager holds the banner by a more general type, hence the cast; a missing banner
    // or one of another type counts as not showing.
    bool BannerShows() const {
        auto* banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
        return banner && banner->IsShowingMessage();
    }
    // Reads the saved user file back through the app's own decryption, so a test can tell what
    // reached the disk from what is in memory. If nothing can be loaded the result is an empty
    // string, in which no search text is found.
    std::string StoredAccount() {
        auto text =
            DataManager::instance->LoadEncrypted(DataManager::instance->DIR_ROOT + "/" + FileCatalog::ZUKA_USER_DATA);
        return text ? *text : std::string();
    }

    testsupport::LoopbackServer server;
    // Captures from the fixture's construction on, so the login and the save both fall within what
    // the token check searches.
    Debug::Capture logs;
};

// The layout is two columns: fields 0 to 2 on the left, 3 and 4 on the right, with y falling down
// a column.
TEST_F(AccountTest, InLandscapeFiveFieldsStandThreeAndTwoTheirTopsLevel) {
    Enter();
    const auto& fields = section->accountFields;
    ASSERT_EQ(fields.size(), 5u);
    const Vector2 first = fields[0]->anchoredPosition(), fourth = fields[3]->anchoredPosition();
    for (int i = 0; i < 5; ++i) {
        const Vector2 at = fields[static_cast<std::size_t>(i)]->anchoredPosition();
        // Despite its name, posYColumn is the horizontal distance of a column from the middle:
        // indexes 0, 1 and 2 expect its negative, 3 and 4 its positive value.
        EXPECT_FLOAT_EQ(at.x, i < 3 ? -section->posYColumn : section->posYColumn) << i;
        EXPECT_TRUE(fields[static_cast<std::size_t>(i)]->gameObject()->activeInHierarchy()) << i;
    }
    // With a distance of zero both columns would coincide and the x checks above would still pass.
    EXPECT_GT(section->posYColumn, 0.0f);
    EXPECT_FLOAT_EQ(first.y, fourth.y);
    EXPECT_LT(fields[1]->anchoredPosition().y, first.y);
    EXPECT_EQ(Field("Field_FN")->inputField->text(), "Ana");
    EXPECT_EQ(Field("Field_AGE")->inputField->text(), "1988");
    EXPECT_EQ(section->textEmailAccount->text, "parent@example.org");
    EXPECT_EQ(section->textVersionApp->text, DataManager::GetTextUI("ui_version_app") + " " + Application::version());
}

TEST_F(AccountTest, ASavedFirstNameSendsOnePostWithoutAPasswordThenShowsSavedForOneAndAHalfSeconds) {
    Enter();
    // The 200 ms delay keeps the first save running while the second tap arrives; an immediate
    // reply could let that tap start a second, legitimate save.
    server.On("POST", "/parent",
              testsupport::CannedResponse(200, PARENT_REPLY).WithDelay(std::chrono::milliseconds(200)));
    Retype("Field_FN", "Bea");
    EXPECT_TRUE(Field("Field_FN")->editing);
    TapSave();
    TapSave();  // ignored while the save runs
    AwaitSave();
    ASSERT_EQ(Sent("POST", "/parent"), 1);
    // The body is read after the count has shown that exactly one save was sent. It must carry the
    // new name and no mention of a password, as none was typed.
    const std::string body = server.lastRequest()->body;
    EXPECT_NE(body.find(R"("firstName":"Bea")"), std::string::npos) << body;
    EXPECT_EQ(body.find("password"), std::string::npos) << body;
    EXPECT_EQ(section->textButtonSaveData->text, DataManager::GetTextUI("ui_saved"));
    EXPECT_EQ(section->backgroundButtoSaveData->color, section->colorGreen);
    // The accepted name has to reach three places: the live parent, the encrypted file and the
    // field on the tab.
    EXPECT_EQ(DataManager::instance->zukaUser.parent.firstName, "Bea");
    EXPECT_NE(StoredAccount().find(R"("firstName":"Bea")"), std::string::npos);
    EXPECT_EQ(Field("Field_FN")->inputField->text(), "Bea");
    // Just longer than the one and a half seconds for which the saved state shows, so the button
    // must have its normal text and colour back.
    RunSeconds(1.6f);
    EXPECT_EQ(section->textButtonSaveData->text, DataManager::GetTextUI("ui_save"));
    EXPECT_EQ(section->backgroundButtoSaveData->color, section->colorBlueLight);
    EXPECT_FALSE(logs.Contains(TOKEN));
}

// Covers both the filter while typing and what is sent when the year is left empty.
TEST_F(AccountTest, TheYearTakesDigitsOnly) {
    Enter();
    server.On("POST", "/parent", {200, PARENT_REPLY});
    Retype("Field_AGE", "19x9");
    // The "x" is dropped and typing goes on after it: 1, 9, x, 9 leaves "199".
    EXPECT_EQ(Field("Field_AGE")->inputField->text(), "199");
    // Erases "199" and types nothing, so the save starts from an empty year. The check below looks
    // at the request, since the reply carries 1988 whatever was sent.
    Retype("Field_AGE", "");
    TapSave();
    AwaitSave();
    ASSERT_TRUE(server.lastRequest());
    // An empty year is no number: the year stays.
    EXPECT_NE(server.lastRequest()->body.find(R"("yearOfBirth":1988)"), std::string::npos)
        << server.lastRequest()->body;
}

// One answer of the back end and the state expected after it. The flags cover the banner, the two
// windows, whether the field returns to its old text, and whether the button still counts as busy
// with its loader showing.
struct SaveCase {
    const char* name;
    int status;  // 0: no network
    bool banner, expired, maintenance, textsRestored, processing;
};

class AccountSaveTest : public AccountTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(AccountSaveTest, ARefusedSaveLeavesTheLiveParentAsItWas) {
    const SaveCase c = GetParam();
    Enter();
    // The network goes away after Enter, so booting and login run connected and the save alone
    // meets the failure.
    if (c.status == 0)
        Application::SetInternetReachability(NetworkReachability::NotReachable);
    else
        server.On("POST", "/parent", {c.status, ""});
    Retype("Field_FN", "Bea");
    TapSave();
    // A fixed wait rather than AwaitSave, because in the maintenance case the busy flag never
    // falls.
    RunSeconds(2.0f);
    // The edit must reach neither the live parent nor the file unless the back end accepts it:
    // both are checked, as either could change without the other.
    EXPECT_EQ(DataManager::instance->zukaUser.parent.firstName, "Ana") << c.name;
    EXPECT_EQ(StoredAccount().find(R"("firstName":"Bea")"), std::string::npos) << c.name;
    EXPECT_EQ(BannerShows(), c.banner) << c.name;
    EXPECT_EQ(ViewManager::instance->contWindowsAdviceExpiredSession->alpha > 0.0f, c.expired) << c.name;
    EXPECT_EQ(ViewManager::instance->uIWindowsMaintenance->alpha > 0.0f, c.maintenance) << c.name;
    // After a refusal or without a network the field falls back to "Ana"; behind the session and
    // maintenance windows the typed "Bea" stays.
    EXPECT_EQ(Field("Field_FN")->inputField->text(), c.textsRestored ? "Ana" : "Bea") << c.name;
    EXPECT_EQ(section->usingButtonSaveData, c.processing) << c.name;
    EXPECT_EQ(section->loaderButtonSaveData->activeSelf(), c.processing) << c.name;
    EXPECT_EQ(section->textButtonSaveData->text, DataManager::GetTextUI("ui_save"));
    // The next save sends what is typed, not what was refused (the windows of the other
    // answers cover the tab).
    if (c.banner) {
        server.On("POST", "/parent", {200, PARENT_REPLY});
        // Needed by the no-network case, which would otherwise fail again; it changes nothing for
        // the 500 case.
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        // A different field is edited, so "Soto" in the body shows that the second save was built
        // from the current input.
        Retype("Field_LN", "Soto");
        TapSave();
        AwaitSave();
        const std::string body = server.lastRequest()->body;
        EXPECT_NE(body.find(R"("lastName":"Soto")"), std::string::npos) << body;
    }
}

// No network and 500 share the same outcome: banner, old text, button free. 401 shows the session
// window and frees the button, 503 shows the maintenance window and keeps it busy. The lambda
// turns each name into part of the test's name, so names must be unique and free of spaces or
// hyphens.
INSTANTIATE_TEST_SUITE_P(Results, AccountSaveTest,
                         ::testing::Values(SaveCase{"no_network", 0, true, false, false, true, false},
                                           SaveCase{"refused", 500, true, false, false, true, false},
                                           SaveCase{"expired_session", 401, false, true, false, false, false},
                                           SaveCase{"maintenance", 503, false, false, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountTest, TheHelpLinksOpenTheMailTheWebsiteAndTheTermsOfTheLanguage) {
    Enter();
    Tap(section->buttonsHelps[0].get());
    Frames(2);
    ASSERT_TRUE(section->AccountHelpInfoShown());
    Transform* links = section->contentAccountHelpInfo.get();
    Tap(links->Find("Link0"));
    Tap(links->Find("Link1"));
    // The language is changed between taps on the same link, so the address must be chosen at the
    // tap and not when the panel opened.
    DataManager::lang = LANGUAGE::PT;
    Tap(links->Find("Link2"));
    // With no language set the link falls back to the English terms.
    DataManager::lang = LANGUAGE::_null;
    Tap(links->Find("Link2"));
    const auto& opened = Application::openedURLs();
    // The addresses are recorded in tap order, so the indexes below follow the four taps: mail,
    // website, Portuguese terms, English terms.
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0], "mailto:" + DataManager::SUPPORT_EMAIL + "?subject=Help%20me%21&body=");
    EXPECT_EQ(opened[1], DataManager::URL_WEBSITE);
    EXPECT_EQ(opened[2], DataManager::URL_TERMS_CONDITIONS_PT);
    EXPECT_EQ(opened[3], DataManager::URL_TERMS_CONDITIONS_EN);
}

TEST_F(AccountTest, TheSwitchWritesTwoAndStopsTheTimerThenOneAndPlaysIt) {
    Enter();
    auto* row = Content()->Find("Field_TimeLimit")->gameObject();
    auto* option = row->GetComponent<UIItemAccountExtended>()->checkmark->GetComponent<UICheckmarkEnabled>();
    NuvixScreenTimer* timer = DataManager::instance->TIMER.get();
    ASSERT_NE(timer, nullptr);
    // The switch must start on; from off, the two taps would write 1 and then 2, and the checks
    // below would be reversed.
    ASSERT_TRUE(option->enabledCheckmark);
    Tap(row);
    EXPECT_FALSE(option->enabledCheckmark);
    // The stored number is 2 for off and 1 for on, not 0 and 1. The preference and the running
    // timer are checked together because they must change together.
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::USER_TIME_LIMIT), 2);
    EXPECT_FALSE(timer->Counting());
    Tap(row);
    EXPECT_TRUE(option->enabledCheckmark);
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::USER_TIME_LIMIT), 1);
    EXPECT_TRUE(timer->Counting());
}

// Option2 stores "V" and turns to portrait, Option1 stores "H" and turns to landscape left.
TEST_F(AccountTest, TheOrientationChoiceTurnsTheScreenAndIsFoundAgain) {
    Enter();
    Transform* choice = Content()->Find("Field_Orientation");
    Tap(choice->Find("Option2"));
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::ORIENTATION_VIEW), "V");
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    Tap(choice->Find("Option1"));
    EXPECT_EQ(DataManager::ORIENTATION_VIEW_APP, "H");
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // A new choice row reads the stored letter.
    auto* again = choice->gameObject()->GetComponent<UIAccountFieldCheckmarkOrientation>();
    // Running Start again on the same row stands for building a new one: its marks must come from
    // the stored "H", so the first is on and the second off.
    again->Start();
    EXPECT_TRUE(again->checkmarks[0]->circleActived->activeSelf());
    EXPECT_FALSE(again->checkmarks[1]->circleActived->activeSelf());
    // Without a stored letter Start must clear the first mark, which shows that the mark before
    // came from the preference and was not just left over.
    PlayerPrefs::DeleteKey(DataManager::ORIENTATION_VIEW);
    again->Start();
    EXPECT_FALSE(again->checkmarks[0]->circleActived->activeSelf());
}

TEST_F(AccountTest, EditingMovesFromFieldToFieldAndShowsTheShortenedValue) {
    Enter();
    UIAccountField* first = Field("Field_FN");
    UIAccountField* last = Field("Field_LN");
    Tap(first);
    EXPECT_TRUE(first->editing);
    // Touching another field closes the one being edited, so one of the two is open at a time;
    // touching the open field again closes it and makes its input inert.
    Tap(last);
    Frames(2);
    EXPECT_FALSE(first->editing);
    EXPECT_TRUE(last->editing);
    Tap(last);
    Frames(2);
    EXPECT_FALSE(last->editing);
    EXPECT_FALSE(last->inputField->interactable);
    // 40 units and "..." from 41 on a tablet, 27 from 28 on a phone.
    struct Case {
        int w, h, length;
        std::string shown;
    };
    // The cases sit on both sides of each limit. On the phone size 27 letters stay whole, while 28
    // become 27 plus three dots, 30 characters in all, so the result can be longer than the input.
    // An empty text stays empty.
    for (const Case& c : {Case{800, 600, 40, std::string(40, 'a')}, Case{800, 600, 41, std::string(40, 'a') + "..."},
                          Case{240, 400, 27, std::string(27, 'a')}, Case{240, 400, 28, std::string(27, 'a') + "..."},
                          Case{240, 400, 30, std::string(27, 'a') + "..."}, Case{240, 400, 0, ""}}) {
        Screen::SetResolution(c.w, c.h);
        // The device class has to be worked out again after the resolution changes, so that the
        // limit follows the new size.
        ViewManager::instance->ReviewSizeDevice();
        EXPECT_EQ(first->GetNameShortAccountField(std::string(static_cast<std::size_t>(c.length), 'a')), c.shown)
            << c.w << " " << c.length;
    }
}

TEST_F(AccountTest, ALogoutAcceptedEndsTheSessionInTheDevicesLanguage) {
    Enter();
    server.On("POST", "/parent/logout", {200, "{}"});
    // Stores a language other than the device's, so that ending in English shows the session's
    // language was dropped.
    PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, "PT");
    Press(section->buttonLogout.get());
    // Gives the confirmation window time to open; Press fails if the yes button does not yet take
    // touches.
    RunSeconds(0.6f);
    Press(section->canvasGroupContainerLogout->transform()->Find("Windows/ButtonYes"));
    ASSERT_TRUE(GoTo("LoginSignUpAccount"));
    EXPECT_EQ(Sent("POST", "/parent/logout"), 1);
    // The device's language (English here), not the one in use before.
    EXPECT_EQ(DataManager::lang, LANGUAGE::EN);
    EXPECT_NE(PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE), "PT");
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::USER_LOGGED), 0);
}

TEST_F(AccountTest, ARefusedLogoutStaysAndTheBackEndsNotFoundIsIgnored) {
    Enter();
    // 500 raises the banner and 404 does not, yet both leave the parent in the menu. The first
    // element spells out std::pair so that the second can take its type.
    for (auto [status, banner] : {std::pair{500, true}, {404, false}}) {
        server.On("POST", "/parent/logout", {status, ""});
        Press(section->buttonLogout.get());
        RunSeconds(0.6f);
        Press(section->canvasGroupContainerLogout->transform()->Find("Windows/ButtonYes"));
        RunSeconds(1.0f);
        EXPECT_EQ(Active(), "MenuHouses") << status;
        EXPECT_EQ(BannerShows(), banner) << status;
        Press(section->canvasGroupContainerLogout->transform()->Find("Windows/ButtonNo"));
        // Lets the banner of the 500 round disappear before the 404 round checks that there is
        // none.
        RunSeconds(4.0f);
    }
}

TEST_F(AccountTest, ASecondYesDuringADeletionSendsNothingAndMaintenanceKeepsTheSpinner) {
    Enter();
    // The delay holds the first deletion open while the second press arrives.
    server.On("DELETE", "/parent", testsupport::CannedResponse(503, "").WithDelay(std::chrono::milliseconds(300)));
    // The account's deletion is asked from its (hidden) item.
    section->ShowWindowsConfirmationEliminationAccount();
    RunSeconds(0.6f);
    Transform* yes = section->canvasGroupContainerEliminate->transform()->Find("Windows/ButtonYes");
    Press(yes);
    // Press demands that the button still takes the touch, so the second request is held back by
    // the window's own state and not by something covering the button.
    Press(yes);
    ASSERT_TRUE(StepUntil([] { return ViewManager::instance->uIWindowsMaintenance->alpha > 0.0f; }, 64 * 20));
    EXPECT_EQ(Sent("DELETE", "/parent"), 1);
    EXPECT_TRUE(section->loaderEliminate->activeSelf());
    EXPECT_FALSE(section->enableTouchEliminate) << "the yes button stays inert";
}

// Runs both answers through the same open window: after the 500 the yes button gets its text back
// and loses its loader, and the second press needs no new confirmation.
TEST_F(AccountTest, ADeletionAcceptedEndsTheSessionARefusalRearmsTheYes) {
    Enter();
    server.On("DELETE", "/parent", {500, ""});
    section->ShowWindowsConfirmationEliminationAccount();
    RunSeconds(0.6f);
    Transform* yes = section->canvasGroupContainerEliminate->transform()->Find("Windows/ButtonYes");
    Press(yes);
    RunSeconds(1.0f);
    EXPECT_TRUE(BannerShows());
    EXPECT_TRUE(section->enableTouchEliminate);
    EXPECT_TRUE(section->textYesEliminate->activeSelf());
    EXPECT_FALSE(section->loaderEliminate->activeSelf());
    server.On("DELETE", "/parent", {200, "{}"});
    Press(yes);
    ASSERT_TRUE(GoTo("LoginSignUpAccount"));
    // One request from the refused attempt and one from the accepted one.
    EXPECT_EQ(Sent("DELETE", "/parent"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::USER_LOGGED), 0);
}

TEST_F(AccountTest, InPortraitTheItemsStandBelowTheDeletionHidden) {
    // Set before Enter, because the tab has to be laid out for portrait from the start; the
    // assertion after it confirms that the app sees it so.
    Screen::SetResolution(480, 800);
    Enter();
    ASSERT_EQ(ViewManager::instance->GetOrientation(), ORIENTATION_SCREEN::portrait);
    Transform* content = Content();
    Transform* extended = content->Find("ItemAccountExtended");
    ASSERT_NE(extended, nullptr);
    // Both items share one object name, so they are gathered in child order: index 0 is the
    // deletion, index 1 the logout.
    std::vector<RectTransform*> normal;
    for (Transform* child : content->children())
        if (child->gameObject()->name == "ItemAccount") normal.push_back(dynamic_cast<RectTransform*>(child));
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_FALSE(normal[0]->gameObject()->activeSelf()) << "the deletion's item is hidden";
    EXPECT_TRUE(normal[1]->gameObject()->activeSelf());
    // The hidden item keeps its place: the logout stands 1.3 field heights below it and does not
    // move up.
    EXPECT_NEAR(normal[0]->anchoredPosition().y - normal[1]->anchoredPosition().y, 1.3f * section->hField, 0.01f);
    EXPECT_FALSE(content->Find("Field_TimeLimit")->gameObject()->activeSelf());
    EXPECT_EQ(normal[1]->gameObject()->GetComponent<UIItemAccountNormal>()->typeItem, TYPE_FUCTION_ACCOUT::LOGOUT);
}

}  // namespace
