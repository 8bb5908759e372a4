// The profiles tab as a parent uses it: the form's readiness, adding, editing and deleting a
// child against a loopback back end, by each result the back end can give.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

#include "backend/API.h"
#include "core/catalogs/CatalogueFiles.h"
#include "core/files/FileCatalog.h"
#include "core/offline/InternetCheck.h"
#include "parents/section/UIWindowsConfirmationDelete.h"
#include "parents/support/ParentsFixture.h"
#include "parents/widgets/UIChildProfileField.h"
#include "support/LoopbackServer.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/helpers/UIAgeOption.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/helpers/UIInputField.h"

using namespace engine;
using namespace vandoria;

namespace {

// Plays a parent who adds, edits and deletes children by taps and typing while a loopback server
// stands in for the back end. Enter prepares the account and opens the section; a test then
// registers the server's answer, touches the form and waits in AwaitResult until the section's
// request flag clears. After that it compares four places that must agree: the requests received,
// the children in memory, the stored account and the rows on screen. The add, edit and delete
// tests run once for each row of RESULTS. This token goes into the account, and the captured logs
// are searched for it afterwards.
constexpr const char* TOKEN = "secret-token-4711";

class ProfilesTest : public parentstest::ParentsTest {
protected:
    ProfilesTest() {
        // The addresses are static and are replaced before Boot, so requests from the start of the
        // game onwards go to the loopback server.
        API::urlServer = server.baseUrl();
        InternetCheck::probeUrl = server.baseUrl() + "/probe";
        server.On("GET", "/probe", {204, ""});
    }

    // In the section with the account's children given ages, goals and colours, the
    // intelligence catalogue stored.
    void Enter() {
        Boot();
        LogIn();
        std::vector<Intelligence> catalogue;
        // The slugs name the form's goal buttons, as in "Goal_MAT", while the request and answer
        // bodies carry the numbers. The tests rely on this pairing: LIN is 1 and MAT is 2.
        for (auto [id, slug] : {std::pair{1, "LIN"}, {2, "MAT"}, {3, "KIN"}, {4, "NAT"}}) {
            Intelligence inte;
            inte.intelligenceId = id;
            inte.slug = slug;
            catalogue.push_back(inte);
        }
        ASSERT_TRUE(CatalogueFiles::SaveInfoBasentelligencesData(catalogue));
        Parent& parent = DataManager::instance->zukaUser.parent;
        parent.parentId = 5;
        DataManager::instance->zukaUser.token = {TOKEN, "Bearer"};
        // Child 0 is Ana Maria, id 7, who is edited and deleted below. Child 1, id 9, is the one
        // playing and keeps the fixture's values.
        parent.children[0].age = 5;
        parent.children[0].colorAvatar = "FF4953";
        ChildPreference lin;
        lin.childPreferenceId = 70;
        lin.intelligence = catalogue[0];
        parent.children[0].childPreferences = {lin};
        // Saved before the menu opens, so memory and storage start out equal and a later
        // difference comes from the change under test.
        ASSERT_TRUE(DataManager::instance->SaveZukaUserData());
        EnterMenu();
        EnterSection();
    }

    std::vector<ZukaChild>& Children() { return DataManager::instance->zukaUser.parent.children; }
    Button* Continue() { return section->buttonContinueAddProfiles->buttonContinue.get(); }
    Transform* Form() { return section->windowsAddChild.get(); }
    void TapIn(Transform* parent, const std::string& child) { Tap(parent->Find(child)); }
    // Typing adds to what the field already holds: "Z" followed by "o" makes "Zo". A test that
    // replaces a name has to call ClearName first.
    void TypeName(const std::string& text) {
        Tap(section->inputFieldName.get());
        InputSimulator::TypeText(text);
        Frames(2);
    }
    void ClearName() {
        Tap(section->inputFieldName.get());
        // Twenty backspaces are more than the longest name used here, the nine characters of "Ana
        // Maria"; the extra ones find an empty field.
        for (int i = 0; i < 20; ++i) InputSimulator::TypeText("\b");
        Frames(2);
    }
    // Waits for the running request and its result.
    void AwaitResult() {
        // The frames run at 64 a second, so this allows 20 seconds of game time for the request.
        // The further 0.7 s lets the windows finish fading before their alpha is read.
        ASSERT_TRUE(StepUntil([&] { return !section->requestRunning; }, 64 * 20));
        RunSeconds(0.7f);
    }
    bool BannerShows() const {
        // A dynamic_cast of a null pointer gives null, so a missing banner counts as not showing
        // instead of being dereferenced.
        auto* banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
        return banner && banner->IsShowingMessage();
    }
    // Reads the account back from storage and decrypts it, so a test can tell a saved change from
    // one that exists only in memory.
    std::string StoredAccount() {
        auto text =
            DataManager::instance->LoadEncrypted(DataManager::instance->DIR_ROOT + "/" + FileCatalog::ZUKA_USER_DATA);
        return text ? *text : std::string();
    }
    // Sends every change with no token in the logs.
    void ExpectNoTokenLogged() const { EXPECT_FALSE(logs.Contains(TOKEN)); }

    // Members are built before the constructor's body runs, and that body already needs the
    // server's address.
    testsupport::LoopbackServer server;
    // Captures from the fixture's construction onwards, so the search for the token covers logging
    // in as well as the change itself.
    Debug::Capture logs;
};

TEST_F(ProfilesTest, TheFormIsReadyWithANameOfTwoAnAgeAGoalAndAColour) {
    Enter();
    Tap(section->buttonAddProfiles.get());
    RunSeconds(0.6f);
    ASSERT_TRUE(section->windowsInfoChildDisplay);
    EXPECT_EQ(section->textTitleInfoProfile->text, DataManager::GetTextUI("ui_add_new_profile"));
    EXPECT_EQ(section->textButtonInfoProfile->text, DataManager::GetTextUI("ui_add"));
    struct Step {
        std::function<void()> act;
        bool ready;
        const char* what;
    };
    // The steps build on one another and must keep their order. Goal_MAT is touched twice: the
    // first touch selects it and the second removes it, which takes readiness away again although
    // name, age and colour are still set.
    const Step steps[] = {
        {[&] { TypeName("Z"); }, false, "one letter"},
        {[&] { TypeName("o"); }, false, "two letters, no age"},
        {[&] { TapIn(Form(), "Age5"); }, false, "an age, no goal"},
        {[&] { TapIn(Form()->Find("ContentScrollGoals"), "Goal_MAT"); }, false, "a goal, no colour"},
        {[&] { TapIn(Form()->Find("ContentScrollColors"), "Color_6C7EFF"); }, true, "everything"},
        {[&] { TapIn(Form()->Find("ContentScrollGoals"), "Goal_MAT"); }, false, "the last goal removed"},
        {[&] { TapIn(Form()->Find("ContentScrollGoals"), "Goal_LIN"); }, true, "another goal"},
        {[&] { ClearName(); }, false, "the name cleared"},
    };
    for (const Step& step : steps) {
        step.act();
        // Comparing with the expected value checks both directions, so a button enabled one step
        // too early fails just as one that stays disabled.
        EXPECT_EQ(Continue()->enabled(), step.ready) << step.what;
    }
}

// One back-end answer and what the parent sees after it.
struct ResultCase {
    // Becomes the suffix of the test's name, hence the underscores in the rows below.
    const char* name;
    int status;  // the back end's HTTP status; 0: no network at all
    int code;    // the result it maps to
};

// Every result the section tells apart has a row: 500 arrives as 0, 401 as 41, 503 as itself, and
// an unreachable network as -1 without a request being made.
const ResultCase RESULTS[] = {{"accepted", 200, 1},
                              {"refused", 500, 0},
                              {"expired_session", 401, 41},
                              {"maintenance", 503, 503},
                              {"no_network", 0, -1}};

class ProfilesResultTest : public ProfilesTest, public ::testing::WithParamInterface<ResultCase> {
protected:
    // Has to be called before the touch that sends the request. With status 0 it registers no
    // route and makes the network unreachable instead.
    void Answer(const std::string& method, const std::string& path, const std::string& body) {
        const ResultCase c = GetParam();
        if (c.status == 0) {
            Application::SetInternetReachability(NetworkReachability::NotReachable);
            return;
        }
        // The delay of 200 ms keeps the request running long enough for a second touch to land
        // while it is under way. Failures carry no body, so their result has to come from the
        // status.
        server.On(method, path,
                  testsupport::CannedResponse(c.status, c.status == 200 ? body : "")
                      .WithDelay(std::chrono::milliseconds(200)));
    }
    // Counts by method alone, which is enough because the connection probe is a GET while the
    // changes use PUT, POST and DELETE.
    int Sent(const std::string& method) const {
        int n = 0;
        for (const auto& r : server.requests())
            if (r.method == method) ++n;
        return n;
    }
    // Each line compares two truths, so it also fails when a window shows that should not. For
    // code 41 the expired-session window must show while maintenance and banner stay hidden; for
    // code 1 all three stay hidden.
    void ExpectWindow() {
        const int code = GetParam().code;
        const ViewManager& vm = *ViewManager::instance;
        EXPECT_EQ(vm.contWindowsAdviceExpiredSession->alpha > 0.0f, code == 41);
        EXPECT_EQ(vm.uIWindowsMaintenance->alpha > 0.0f, code == 503);
        EXPECT_EQ(BannerShows(), code == 0 || code == -1);
    }
};

TEST_P(ProfilesResultTest, AddingAChild) {
    const ResultCase c = GetParam();
    Enter();
    // The answer lists intelligence 1 before 2, the reverse of the order in which the goals are
    // touched below, so matching them by position would give each goal the wrong id.
    Answer("PUT", "/child",
           R"({"childId":31,"name":"Zoe","coins":50,"childPreferences":[)"
           R"({"childPreferenceId":901,"intelligence":{"intelligenceId":1}},)"
           R"({"childPreferenceId":902,"intelligence":{"intelligenceId":2}}]})");
    Tap(section->buttonAddProfiles.get());
    RunSeconds(0.6f);
    TypeName("Zoe");
    TapIn(Form(), "Age6");
    TapIn(Form()->Find("ContentScrollGoals"), "Goal_MAT");  // chosen first
    TapIn(Form()->Find("ContentScrollGoals"), "Goal_LIN");
    TapIn(Form()->Find("ContentScrollColors"), "Color_00D593");
    ASSERT_TRUE(Continue()->enabled());
    // Two touches while the request runs send one request.
    Tap(Continue());
    Tap(Continue());
    AwaitResult();
    ExpectNoTokenLogged();
    ExpectWindow();
    if (c.code == -1) {
        EXPECT_EQ(Sent("PUT"), 0);
    } else {
        // Must hold before the next line, which dereferences the last request. It also shows that
        // the second touch sent nothing.
        ASSERT_EQ(Sent("PUT"), 1);
        const auto put = *server.lastRequest();
        EXPECT_EQ(put.path, "/child");
        EXPECT_NE(put.body.find(R"("name":"Zoe")"), std::string::npos) << put.body;
        EXPECT_NE(put.body.find(R"("colorAvatar":"00D593")"), std::string::npos);
        // The body is searched as plain text, so the spaces inside the braces are part of what is
        // expected. The 5 is the parent id set in Enter.
        EXPECT_NE(put.body.find(R"("parent": { "parentId":5 })"), std::string::npos) << put.body;
        // The goals in the order chosen.
        EXPECT_LT(put.body.find(R"("intelligenceId":2)"), put.body.find(R"("intelligenceId":1)")) << put.body;
    }
    if (c.code == 1) {
        ASSERT_EQ(Children().size(), 3u);
        const ZukaChild& zoe = Children().back();
        // The id and the coins come from the answer. The age of 6 is not in it and has to be kept
        // from the form.
        EXPECT_EQ(zoe.childId, 31);
        EXPECT_EQ(zoe.coins, 50);
        EXPECT_EQ(zoe.age, 6);
        ASSERT_EQ(zoe.childPreferences.size(), 2u);
        EXPECT_EQ(zoe.childPreferences[0].intelligence.slug, "MAT");
        // MAT was chosen first and is intelligence 2, so it takes 902, the id the answer gives in
        // second place. LIN, intelligence 1, takes 901.
        EXPECT_EQ(zoe.childPreferences[0].childPreferenceId, 902);
        EXPECT_EQ(zoe.childPreferences[1].childPreferenceId, 901);
        EXPECT_EQ(zoe.primaryLanguage.isoCode, "EN");
        EXPECT_NE(StoredAccount().find("Zoe"), std::string::npos);
        EXPECT_EQ(section->profiles.size(), 3u);
    } else {
        // A result other than 1 must leave both memory and storage at the two children the account
        // began with.
        EXPECT_EQ(Children().size(), 2u);
        EXPECT_EQ(StoredAccount().find("Zoe"), std::string::npos);
    }
    // Closed after 1 and 0; kept with its inputs otherwise.
    const bool closed = c.code == 1 || c.code == 0;
    EXPECT_EQ(section->windowsInfoChildDisplay, !closed);
    if (!closed) {
        EXPECT_EQ(section->inputFieldName->text(), "Zoe");
    }
}

TEST_P(ProfilesResultTest, EditingAChild) {
    const ResultCase c = GetParam();
    Enter();
    Answer("POST", "/child", R"({"childId":7,"name":"Anita","age":5,"colorAvatar":"FF4953","coins":12})");
    Tap(section->profiles[0]->buttonEdit.get());
    RunSeconds(0.6f);
    ASSERT_TRUE(section->windowsInfoChildDisplay);
    // The form shows Ana: her name, age, goal and colour.
    EXPECT_EQ(section->textTitleInfoProfile->text, DataManager::GetTextUI("ui_edit_profile"));
    EXPECT_EQ(section->textButtonInfoProfile->text, DataManager::GetTextUI("ui_save"));
    EXPECT_EQ(section->inputFieldName->text(), "Ana Maria");
    EXPECT_EQ(section->ageChild, 5);
    // The goal set in Enter comes back as its slug, the form in which the section keeps its
    // selection.
    EXPECT_EQ(section->goalsSelected, std::vector<std::string>{"LIN"});
    EXPECT_EQ(UIParentsSection::ColorHex(section->colorSelected), "FF4953");
    ASSERT_TRUE(Continue()->enabled());
    // Without this the typed name would follow the old one and read "Ana MariaAnita".
    ClearName();
    TypeName("Anita");
    Tap(Continue());
    AwaitResult();
    ExpectNoTokenLogged();
    ExpectWindow();
    EXPECT_EQ(Sent("POST"), c.code == -1 ? 0 : 1);
    if (c.code == 1) {
        EXPECT_EQ(Children()[0].name, "Anita");
        EXPECT_EQ(section->profiles[0]->textName->text, "Anita");
        EXPECT_NE(StoredAccount().find("Anita"), std::string::npos);
    } else {
        // The new name must not reach memory, row or storage before the back end accepts it,
        // whether the form closes or stays open.
        EXPECT_EQ(Children()[0].name, "Ana Maria");
        EXPECT_EQ(section->profiles[0]->textName->text, "Ana Maria");
        EXPECT_EQ(StoredAccount().find("Anita"), std::string::npos);
    }
    EXPECT_EQ(section->windowsInfoChildDisplay, !(c.code == 1 || c.code == 0));
}

TEST_P(ProfilesResultTest, DeletingAChild) {
    const ResultCase c = GetParam();
    Enter();
    const std::string folder = DataManager::instance->GetPathFolderChild("7");
    // The folder has to exist beforehand, or its absence after the deletion would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(folder));
    Answer("DELETE", "/child/7", "");
    // Row 0 belongs to child 7, who is not playing, so it has a delete button to touch.
    Tap(section->profiles[0]->buttonEliminate.get());
    RunSeconds(0.6f);
    Tap(section->windowsDeleteChild->Find("ButtonYes"));
    AwaitResult();
    ExpectNoTokenLogged();
    ExpectWindow();
    EXPECT_EQ(Sent("DELETE"), c.code == -1 ? 0 : 1);
    if (c.code == 1) {
        ASSERT_EQ(Children().size(), 1u);
        EXPECT_EQ(Children()[0].childId, 9);
        EXPECT_FALSE(std::filesystem::exists(folder));
        EXPECT_EQ(StoredAccount().find("Ana Maria"), std::string::npos);
        EXPECT_EQ(section->profiles.size(), 1u);
        // Deleting another child leaves the playing one as it was.
        EXPECT_EQ(DataManager::ZUKA_CHILD_SET_APP, "9");
    } else {
        EXPECT_EQ(Children().size(), 2u);
        EXPECT_TRUE(std::filesystem::exists(folder));
    }
    // The spinner is gone whatever the answer.
    EXPECT_FALSE(section->uiWindowsCD->containerLoader->activeSelf());
    // Closed after 1 and 0; kept otherwise.
    EXPECT_EQ(section->displayedWDC, !(c.code == 1 || c.code == 0));
}

// Three tests over five results give fifteen runs, each named after its result.
INSTANTIATE_TEST_SUITE_P(Results, ProfilesResultTest, ::testing::ValuesIn(RESULTS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfilesTest, FiveChildrenHideTheAddButtonUntilOneIsDeleted) {
    // Enter is not used here, because the extra children must join the account between logging in
    // and opening the menu. The two from the login and these three make five.
    Boot();
    LogIn();
    auto& children = DataManager::instance->zukaUser.parent.children;
    for (int id : {11, 12, 13}) {
        ZukaChild extra;
        extra.childId = id;
        extra.name = "Kid" + std::to_string(id);
        children.push_back(extra);
    }
    EnterMenu();
    EnterSection();
    ASSERT_EQ(section->profiles.size(), 5u);
    EXPECT_FALSE(section->buttonAddProfiles->gameObject()->activeSelf());
    server.On("DELETE", "/child/11", {200, ""});
    // Rows follow the children's order: 0 and 1 are children 7 and 9, so row 2 is child 11, whose
    // route was just registered.
    Tap(section->profiles[2]->buttonEliminate.get());
    RunSeconds(0.6f);
    Tap(section->windowsDeleteChild->Find("ButtonYes"));
    AwaitResult();
    EXPECT_EQ(section->profiles.size(), 4u);
    EXPECT_TRUE(section->buttonAddProfiles->gameObject()->activeSelf());
}

TEST_F(ProfilesTest, DeletingThePlayingChildMakesTheFirstOnePlay) {
    Enter();
    server.On("DELETE", "/child/9", {200, ""});
    // The playing child's row has no delete button; the confirmation is opened for it as a
    // school's student card would.
    EXPECT_FALSE(section->profiles[1]->buttonEliminate->activeSelf());
    // The confirmation takes its child from this index, and row 1 is child 9. Touching a row's
    // button would normally set it, so it is set by hand together with the mode before the window
    // opens.
    section->fieldButtonTouch = 1;
    UIParentsSection::modeDelete = UIParentsSection::ModeDelete::CHILD;
    section->ShowWindowsConfirmationDelete();
    RunSeconds(0.6f);
    Tap(section->windowsDeleteChild->Find("ButtonYes"));
    AwaitResult();
    ASSERT_EQ(Children().size(), 1u);
    // Child 7 is the one left and takes over. The bar, the progress title and the row's border
    // must all follow, and the first two show just "Ana" from "Ana Maria".
    EXPECT_EQ(DataManager::ZUKA_CHILD_SET_APP, "7");
    EXPECT_EQ(Bar()->avatar->textNameChildren->text, "Ana");
    EXPECT_EQ(section->textTitleProgress->text, "Ana" + DataManager::GetTextUI("ui_part_progress_title"));
    EXPECT_EQ(section->profiles[0]->borderField->color, section->profiles[0]->green);
}

// A yes whose body names no child adds nothing the back end does not know.
TEST_F(ProfilesTest, AnAnswerWithoutTheNewChildsIdAddsNoChild) {
    Enter();
    // The status says yes but the body has no childId, so success cannot be judged from the status
    // alone.
    server.On("PUT", "/child", {200, "{}"});
    const std::size_t before = Children().size();
    Tap(section->buttonAddProfiles.get());
    RunSeconds(0.6f);
    TypeName("Zoe");
    TapIn(Form(), "Age6");
    TapIn(Form()->Find("ContentScrollGoals"), "Goal_LIN");
    TapIn(Form()->Find("ContentScrollColors"), "Color_00D593");
    Tap(Continue());
    AwaitResult();
    EXPECT_EQ(Children().size(), before);
    EXPECT_EQ(StoredAccount().find("Zoe"), std::string::npos);
    // The parent is told with the same banner as for a refusal.
    EXPECT_TRUE(BannerShows());
}

}  // namespace
