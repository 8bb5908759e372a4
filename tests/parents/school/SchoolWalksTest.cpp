// A course deleted with its students and a level with its courses, by taps on the rows'
// delete icons and the question's yes, against a loopback back end: one request at a time,
// last first, each accepted step kept in the stored school, a failure stopping the walk.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/view/ViewManager.h"
#include "parents/section/UIWindowsConfirmationDelete.h"
#include "parents/support/SchoolFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

// Runs the cascading deletions through the view and compares the recorded calls, in order, with
// the school left in the store. A test enters with Tree, registers the replies, deletes a row
// through its icon and the yes button, and waits with Settled until no request is running. Course
// rows are found by slug ("1" to "4") but requests and stored courses go by id ("C1" to "D2"), so
// the two must not be mixed. A route registered again replaces its earlier reply, which is how
// failures and delays are put into a walk.
class SchoolWalksTest : public parentstest::SchoolTest {
protected:
    // Level 1 "K" with course C1 (students 1, 2, 3) and course C2 (none); level 2 "L" with
    // courses D1 (students 4, 5) and D2 (students 6, 7).
    static School Tree() {
        return SchoolOf(
            {Level(1, "K", {Course("C1", "1", {St(1, "Ana"), St(2, "Beto"), St(3, "Caro")}), Course("C2", "2", {})}),
             Level(2, "L",
                   {Course("D1", "3", {St(4, "Dani"), St(5, "Eva")}),
                    Course("D2", "4", {St(6, "Fede"), St(7, "Gabi")})})});
    }
    // Accepts the deletion of everything in Tree. Call it before registering a test's own reply
    // for a route, since the later registration is the one that counts.
    void AcceptDeletions() {
        for (int id = 1; id <= 7; ++id) server.On("DELETE", "/child/" + std::to_string(id), {200, "{}"});
        for (const char* c : {"C1", "C2", "D1", "D2"}) server.On("DELETE", std::string("/course/") + c, {200, "{}"});
        for (const char* l : {"1", "2"}) server.On("DELETE", std::string("/school-level/") + l, {200, "{}"});
    }
    // The director points at the row and touches its delete icon, then yes.
    void DeleteBy(Component* row, engine::Ref<engine::Image> trash) {
        // The delete icon shows while the pointer is on the row, so pointing has to come before
        // the check and the tap.
        Point(Centre(row));
        ASSERT_TRUE(trash->gameObject()->activeInHierarchy());
        Tap(trash.get());
        RunSeconds(0.6f);
        ASSERT_TRUE(section->displayedWDC);
        Tap(section->windowsDeleteChild->Find("ButtonYes"));
    }
    void DeleteCourse(const std::string& slug) {
        UIHeaderCourse* row = CourseRow(slug);
        ASSERT_NE(row, nullptr) << slug;
        // A course of another level: that level opened first.
        if (!row->gameObject()->activeInHierarchy()) Tap(row->levelOwner.get());
        DeleteBy(row, row->trashDelete);
    }
    void DeleteLevel(const std::string& slug) {
        UIHeaderLevel* row = LevelRow(slug);
        ASSERT_NE(row, nullptr) << slug;
        DeleteBy(row, row->trashDelete);
    }
    // True as soon as no request is running, also when none was sent, so the tests compare Calls
    // as well. False means the walk was still running when the limit was reached.
    bool Settled() {
        return StepUntil([&] { return !section->requestRunning; }, 64 * 30);
    }
    // Null when no level holds the course. The pointer leads into the stored school, so look the
    // course up again after anything that changes the school.
    const Course* StoredCourse(const std::string& id) {
        for (const Level& l : Stored().levels)
            for (const Course& c : l.courses)
                if (c.courseId == id) return &c;
        return nullptr;
    }
};

TEST_F(SchoolWalksTest, ACourseGoesStudentByStudentFromTheLastThenTheCourse) {
    Enter(Tree(), true, "1", "C1", "1");
    AcceptDeletions();
    DeleteCourse("1");
    ASSERT_TRUE(Settled());
    RunSeconds(0.6f);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"DELETE /child/3", "DELETE /child/2", "DELETE /child/1", "DELETE /course/C1"}));
    EXPECT_EQ(StoredCourse("C1"), nullptr);
    EXPECT_FALSE(section->displayedWDC);
    EXPECT_EQ(CourseRow("1"), nullptr) << "the view is rebuilt";
    // The playing student went with it: the first student left in the school plays now.
    EXPECT_EQ(DataManager::ZUKA_CHILD_SET_APP, "4");
    EXPECT_EQ(DataManager::SCHOOL_COURSE_SET_APP, "D1");
    ASSERT_NE(ChildrenManager::currentStudent(), nullptr);
    EXPECT_EQ(ChildrenManager::currentStudent()->name, "Dani");
    // Saved as it is in memory.
    DataManager::instance->LoadSchoolData();
    EXPECT_EQ(StoredCourse("C1"), nullptr);
}

TEST_F(SchoolWalksTest, AnEmptyCourseSendsOnlyItsOwnDeletion) {
    Enter(Tree(), true, "1", "C2", "1");
    AcceptDeletions();
    DeleteCourse("2");
    ASSERT_TRUE(Settled());
    // With no students to remove first, the walk starts at the course itself.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"DELETE /course/C2"}));
    EXPECT_EQ(StoredCourse("C2"), nullptr);
    EXPECT_NE(StoredCourse("C1"), nullptr);
}

TEST_F(SchoolWalksTest, ALevelGoesCourseByCourseFromTheLastThenTheLevel) {
    Enter(Tree(), true, "1", "C1", "1");
    AcceptDeletions();
    DeleteLevel("L");
    ASSERT_TRUE(Settled());
    RunSeconds(0.6f);
    // A course goes right after its own students and before the next course is begun: 7, 6, D2,
    // then 5, 4, D1, and the level last. That is seven requests for four students, two courses and
    // one level.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"DELETE /child/7", "DELETE /child/6", "DELETE /course/D2", "DELETE /child/5",
                                        "DELETE /child/4", "DELETE /course/D1", "DELETE /school-level/2"}));
    ASSERT_EQ(Stored().levels.size(), 1u);
    EXPECT_EQ(Stored().levels[0].slug, "K");
    EXPECT_EQ(LevelRow("L"), nullptr);
    EXPECT_FALSE(section->displayedWDC);
    // Student 1 is in level K, which the walk did not touch, so the playing student stays.
    EXPECT_EQ(DataManager::ZUKA_CHILD_SET_APP, "1");
}

// One case: the status answered to the second student's deletion, whether the question is still
// open afterwards, and the text shown in a failure's trace.
struct Failure {
    int status;
    bool questionOpen;
    const char* what;
};

// Adds the parameter to the walk fixture, so the same helpers serve the parameterised test.
class SchoolWalkFailureTest : public SchoolWalksTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(SchoolWalkFailureTest, AFailureOnTheSecondStudentKeepsWhatWentAndStopsTheWalk) {
    const Failure c = GetParam();
    SCOPED_TRACE(c.what);
    // The playing student is in D1, outside the course being deleted. Course C1 lies in the folded
    // level K, so DeleteCourse opens that level first.
    Enter(Tree(), true, "2", "D1", "4");
    AcceptDeletions();
    server.On("DELETE", "/child/2", {c.status, "{}"});
    DeleteCourse("1");
    ASSERT_TRUE(Settled());
    RunSeconds(0.6f);
    // Student 3 is accepted and 2 refused; student 1 and the course are not asked for after that.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"DELETE /child/3", "DELETE /child/2"}));
    const Course* course = StoredCourse("C1");
    ASSERT_NE(course, nullptr);
    // Caro left the store when her deletion was accepted. Beto stays, because a refused deletion
    // changes nothing there.
    ASSERT_EQ(course->children.size(), 2u);
    EXPECT_EQ(course->children[0].name, "Ana");
    EXPECT_EQ(course->children[1].name, "Beto");
    EXPECT_EQ(section->displayedWDC, c.questionOpen);
    EXPECT_FALSE(section->uiWindowsCD->containerLoader->activeSelf());
    // Comparing with the status checks both directions: a window must be up for its own code and
    // down for the other two.
    EXPECT_EQ(ViewManager::instance->uIWindowsMaintenance->alpha > 0.0f, c.status == 503);
    EXPECT_EQ(ViewManager::instance->contWindowsAdviceExpiredSession->alpha > 0.0f, c.status == 401);
    // After 401 or 503 a window is up over the view, so the second round is played for 500 alone.
    if (c.status != 500) return;
    // Asked again, a yes goes on with what is left.
    server.On("DELETE", "/child/2", {200, "{}"});
    // Cleared so that Calls holds the second walk alone: it starts at student 2, since 3 is
    // already gone.
    server.ClearRequests();
    DeleteCourse("1");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"DELETE /child/2", "DELETE /child/1", "DELETE /course/C1"}));
    EXPECT_EQ(StoredCourse("C1"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Codes, SchoolWalkFailureTest,
                         ::testing::Values(Failure{500, false, "an error: the banner, the question closed"},
                                           Failure{401, false, "a refused token: the session window, closed"},
                                           Failure{503, true, "maintenance: its window, the question open"}));

TEST_F(SchoolWalksTest, WithoutANetworkNothingGoesAndTheQuestionWaitsForANewYes) {
    Enter(Tree(), true, "2", "D1", "4");
    AcceptDeletions();
    // Cut after Enter, so the section opens with a network and just the walk meets the loss.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    DeleteCourse("1");
    ASSERT_TRUE(Settled());
    RunSeconds(0.6f);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(section->displayedWDC);
    EXPECT_FALSE(section->uiWindowsCD->containerLoader->activeSelf());
    EXPECT_EQ(StoredCourse("C1")->children.size(), 3u);
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Tap(section->windowsDeleteChild->Find("ButtonYes"));
    ASSERT_TRUE(Settled());
    // Three students and their course: the new yes runs the whole walk, as nothing had been
    // removed before.
    EXPECT_EQ(Calls().size(), 4u);
    EXPECT_EQ(StoredCourse("C1"), nullptr);
}

TEST_F(SchoolWalksTest, ASecondYesWhileTheWalkRunsSendsNothingMore) {
    Enter(Tree(), true, "2", "D1", "4");
    AcceptDeletions();
    // Holds back the first reply for 300 ms, so the second yes, two frames later, falls while the
    // walk is still waiting.
    server.On("DELETE", "/child/3", testsupport::CannedResponse(200, "{}").WithDelay(std::chrono::milliseconds(300)));
    DeleteCourse("1");
    Frames(2);
    Tap(section->windowsDeleteChild->Find("ButtonYes"));
    ASSERT_TRUE(Settled());
    // The list is the same as for a single yes; a second walk would show up as repeated deletions.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"DELETE /child/3", "DELETE /child/2", "DELETE /child/1", "DELETE /course/C1"}));
}

}  // namespace
