// The profile form in the teachers' area: a student shown, edited (the school fetched again)
// and deleted against a loopback back end.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/API.h"
#include "core/data/StoredSchool.h"
#include "core/offline/InternetCheck.h"
#include "parents/school/UIStudentCardProfile.h"
#include "parents/support/ParentsFixture.h"
#include "support/LoopbackServer.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/helpers/UIInputField.h"

using namespace engine;
using namespace vandoria;

namespace {

// The school as the back end gives it after the edit: student 22 renamed.
constexpr const char* SCHOOL_REPLY =
    R"({"schoolId":3,"name":"Sol","levels":[{"schoolLevelId":1,"slug":"A","courses":[{"courseId":"10","slug":"1A",)"
    R"("children":[{"childId":21,"name":"Ana","age":5},{"childId":22,"name":"Berta","age":6}]}]}]})";

// Drives the student form by taps and checks both the widgets and the requests a loopback server
// records. The school in play is one level with one course holding students 21 and 22, where 21 is
// the playing one. A test enters the section, registers its replies before the tap that sends the
// request, and opens the form on a student. Requests take several frames to finish, so the edit
// and delete tests step until the expected request is recorded and requestRunning has dropped,
// then run another 0.6 s before reading the view.
class SchoolFormTest : public parentstest::ParentsTest {
protected:
    // The server is a member, so it is already constructed when this body asks for its base URL.
    // gtest builds the fixture before the test body runs, so both URLs are in place before Enter
    // boots the game.
    SchoolFormTest() {
        API::urlServer = server.baseUrl();
        InternetCheck::probeUrl = server.baseUrl() + "/probe";
        server.On("GET", "/probe", {204, ""});
    }
    void Enter() {
        Boot();
        LogIn();
        DataManager* dm = DataManager::instance;
        Student ana(21, 5, "FF4953", "", "Ana", 0), beto(22, 6, "6C7EFF", "", "Beto", 0);
        School school(3, "Sol", 30, "CL", {Level(1, "A", {Course("10", "1A", {ana, beto})})});
        // The school goes both into the manager and under the logged-in parent. StudentAt reads
        // the manager's one.
        dm->school = school;
        dm->zukaUser.parent.school = school;
        dm->zukaUser.parent.accessLevel = "DIRECTOR";
        DataManager::schoolMode = true;
        // Student 21 plays, so in the tests index 0 is the playing student and index 1 is another
        // one.
        DataManager::SetZukaChildSet("21");
        DataManager::SCHOOL_LEVEL_SET_APP = "1";
        DataManager::SCHOOL_COURSE_SET_APP = "10";
        ASSERT_TRUE(dm->SaveZukaUserData());
        EnterMenu();
        EnterSection();
    }
    // Looks only into the single level and course that Enter seeds, without a bounds check. It
    // returns a copy, so a test has to call it again after a reply to see the new data.
    Student StudentAt(int i) { return DataManager::instance->school->levels[0].courses[0].children[i]; }
    Transform* Form() { return section->windowsAddChild.get(); }
    // Counts exact matches of method and path, so comparing with 1 catches a request sent twice as
    // well as one not sent.
    int Sent(const std::string& method, const std::string& path) const {
        int n = 0;
        for (const auto& r : server.requests())
            if (r.method == method && r.path == path) ++n;
        return n;
    }
    testsupport::LoopbackServer server;
};

TEST_F(SchoolFormTest, AShownStudentIsCoveredAndOnlyAnotherThanThePlayingOneOffersDelete) {
    Enter();
    // The student card's "see" button.
    section->OpenWindowsInfoProfileModeSHOW(StudentAt(0));
    RunSeconds(0.6f);
    EXPECT_EQ(section->textTitleInfoProfile->text, DataManager::GetTextUI("ui_profile"));
    EXPECT_FALSE(section->buttonWindowsInfoChildContinue->activeSelf());
    EXPECT_TRUE(section->buttonWindowsInfoChildEdit->activeSelf());
    EXPECT_FALSE(section->buttonWindowsInfoChildDeleted->activeSelf()) << "the playing student";
    EXPECT_EQ(section->inputFieldName->text(), "Ana");
    // The name field is under the cover: a touch does not reach it.
    Tap(section->inputFieldName.get());
    EXPECT_FALSE(section->inputFieldName->field->isFocused());
    Tap(Form()->Find("ButtonClose"));
    RunSeconds(0.6f);
    section->OpenWindowsInfoProfileModeSHOW(StudentAt(1));
    RunSeconds(0.6f);
    EXPECT_TRUE(section->buttonWindowsInfoChildDeleted->activeSelf());
}

TEST_F(SchoolFormTest, AnEditSendsTheStudentWithItsCourseAndFetchesTheSchoolAgain) {
    Enter();
    // The reply to the edit carries just the id; the school with the new name comes from the GET
    // below.
    server.On("POST", "/child", {200, R"({"childId":22})"});
    server.On("GET", "/school/3", {200, SCHOOL_REPLY});
    section->OpenWindowsInfoProfileModeSHOW(StudentAt(1));
    RunSeconds(0.6f);
    Tap(Form()->Find("ButtonEditStudent"));
    EXPECT_EQ(section->textTitleInfoProfile->text, DataManager::GetTextUI("ui_edit_profile"));
    EXPECT_TRUE(section->buttonWindowsInfoChildContinue->activeSelf());
    Tap(section->inputFieldName.get());
    // Six backspaces for the four letters of "Beto": the last two meet an empty field, so nothing
    // of the old name is left before "Berta".
    for (int i = 0; i < 6; ++i) InputSimulator::TypeText("\b");
    Frames(1);
    InputSimulator::TypeText("Berta");
    Frames(2);
    Tap(Form()->Find("ContentScrollGoals")->Find("Goal_LIN"));
    // Checked before the tap, so that a form still refusing its entries fails here and not as a
    // timeout of the wait for the GET.
    ASSERT_TRUE(section->buttonContinueAddProfiles->buttonContinue->enabled());
    Tap(Form()->Find("ButtonContinue"));
    // The flag alone could read false before the second request has started; the count of GETs
    // shows that the school was really asked for.
    ASSERT_TRUE(StepUntil([&] { return Sent("GET", "/school/3") == 1 && !section->requestRunning; }, 64 * 20));
    RunSeconds(0.6f);
    ASSERT_EQ(Sent("POST", "/child"), 1);
    std::string post;
    // Keeps the last POST body, which is the edit's because exactly one POST to /child was counted
    // above.
    for (const auto& r : server.requests())
        if (r.method == "POST") post = r.body;
    EXPECT_NE(post.find(R"("name":"Berta")"), std::string::npos) << post;
    EXPECT_NE(post.find(R"("course":{"courseId":"10"})"), std::string::npos) << post;
    EXPECT_EQ(StudentAt(1).name, "Berta");
    EXPECT_FALSE(section->windowsInfoChildDisplay);
    // The rebuilt cards show the new name.
    std::vector<std::string> cards;
    for (auto* card :
         section->contentScrollStudentCardsProfiles->gameObject()->GetComponentsInChildren<UIStudentCardProfile>())
        cards.push_back(card->name->text);
    EXPECT_EQ(cards, (std::vector<std::string>{"Ana", "Berta"}));
}

TEST_F(SchoolFormTest, AShownStudentIsDeletedFromTheBackEndAndTheStoredSchool) {
    Enter();
    server.On("DELETE", "/child/22", {200, "{}"});
    section->OpenWindowsInfoProfileModeSHOW(StudentAt(1));
    RunSeconds(0.6f);
    Tap(Form()->Find("ButtonDeleteStudent"));
    RunSeconds(0.6f);
    // The question must name the student being deleted, with its question mark right after the
    // name.
    EXPECT_NE(section->textDeleteDesc->text.find("Beto?"), std::string::npos) << section->textDeleteDesc->text;
    Tap(section->windowsDeleteChild->Find("ButtonYes"));
    ASSERT_TRUE(StepUntil([&] { return Sent("DELETE", "/child/22") == 1 && !section->requestRunning; }, 64 * 20));
    RunSeconds(0.6f);
    // Student 22 was at index 1, so one student must remain, and the size is asserted before index
    // 0 is read.
    ASSERT_EQ(DataManager::instance->school->levels[0].courses[0].children.size(), 1u);
    EXPECT_EQ(StudentAt(0).childId, 21);
    EXPECT_FALSE(section->displayedWDC);
    EXPECT_FALSE(section->windowsInfoChildDisplay);
}

}  // namespace
