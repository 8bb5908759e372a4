// The director's course and level window by taps and typing, against a loopback back end:
// the button follows the name, the four changes send their bodies, the school is fetched
// again and the view shows it; failures of the change and of the download.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/view/ViewManager.h"
#include "parents/school/UIWindowsControlCourseLevel.h"
#include "parents/support/SchoolFixture.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/helpers/UIInputField.h"

using namespace engine;
using namespace vandoria;

namespace {

// The school after a change: level 1 renamed "Kinder", course C1 renamed "Blue".
constexpr const char* CHANGED =
    R"({"schoolId":3,"name":"Sol","levels":[{"schoolLevelId":1,"slug":"Kinder","courses":[{"courseId":"C1",)"
    R"("slug":"Blue","children":[{"childId":1,"name":"Ana","age":5}]}]},{"schoolLevelId":2,"slug":"L","courses":[]}]})";

// Opens the window from a school's level and course rows and sends what was typed. Open must come
// first, since it sets the window pointer the other helpers use. Send then waits for the whole
// exchange, the change and the download after it, before a test looks at the requests or the view.
class CourseLevelWindowTest : public parentstest::SchoolTest {
protected:
    void Open() {
        // Level 1 "K" holds course C1, named "1", and level 2 "L" is empty. The expected bodies
        // below take their ids from here.
        Enter(SchoolOf({Level(1, "K", {Course("C1", "1", {St(1, "Ana")})}), Level(2, "L", {})}), true, "1", "C1", "1");
        window = section->uIWindowsControlCourseLevel.get();
        ASSERT_NE(window, nullptr);
    }
    // Asks for blocked touches as well as visibility, so a window that is still fading but no
    // longer takes touches counts as closed.
    bool Shown() const { return window->canvasGroup->alpha > 0.0f && window->canvasGroup->blocksRaycasts; }
    bool ButtonOn() const { return window->uIButtonContinue->buttonContinue->enabled(); }
    void Type(const std::string& text) {
        Tap(window->uiInputFieldName.get());
        InputSimulator::TypeText(text);
        Frames(2);
    }
    // Points at `row`, touches its pencil.
    void Pencil(Component* row, Ref<Image> pencil) {
        Point(Centre(row));
        Tap(pencil.get());
        RunSeconds(0.6f);
    }
    void Send() {
        Tap(window->rectWindows->Find("ButtonContinue"));
        // The flag covers the download too, so when it clears both requests are over. The 0.6 s
        // after it leaves time for the closing fade.
        ASSERT_TRUE(StepUntil([&] { return !window->sending; }, 64 * 20));
        RunSeconds(0.6f);
    }
    std::string Body(const std::string& method, const std::string& path) const {
        for (const auto& r : server.requests())
            if (r.method == method && r.path == path) return r.body;
        // A request that was never sent then fails the comparison with a readable text in its
        // place.
        return "<none>";
    }
    // Null until Open has run, and borrowed from the section, which keeps the window.
    UIWindowsControlCourseLevel* window = nullptr;
};

TEST_F(CourseLevelWindowTest, TheButtonFollowsTheNameAndAnotherRowStartsEmpty) {
    Open();
    Tap(LevelRow("K")->transform()->parent()->Find("HeaderAddLevel"));
    RunSeconds(0.6f);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(window->textTitle->text, DataManager::GetTextUI("ui_school_add_level"));
    EXPECT_EQ(window->placeholderName->text, DataManager::GetTextUI("ui_school_name_level"));
    EXPECT_FALSE(ButtonOn());
    Type("X");
    EXPECT_TRUE(ButtonOn());
    EXPECT_TRUE(window->uiInputFieldName->ready);
    // The field still has the focus from Type, so the backspace reaches it without another touch.
    InputSimulator::TypeText("\b");
    Frames(2);
    EXPECT_FALSE(ButtonOn());
    // Nothing goes with an empty name.
    Tap(window->rectWindows->Find("ButtonContinue"));
    RunSeconds(0.3f);
    EXPECT_TRUE(Calls().empty());
    // The draft is left behind on purpose: opening the window for row L afterwards must show an
    // empty field, not "Draft".
    Type("Draft");
    Tap(window->rectWindows->Find("ButtonClose"));
    RunSeconds(0.6f);
    EXPECT_FALSE(Shown());
    Pencil(LevelRow("L"), LevelRow("L")->pencilEdit);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(window->uiInputFieldName->text(), "");
    EXPECT_EQ(window->textDescription->text, DataManager::GetTextUI("ui_school_edit_level_name") + " \"L\"");
    EXPECT_EQ(window->textButton->text, DataManager::GetTextUI("ui_save"));
}

struct Change {
    const char* what;
    const char* method;
    const char* path;
    // Compared as a whole string, so the order of the keys and the spacing count as well as the
    // values.
    const char* body;
};

class CourseLevelChangeTest : public CourseLevelWindowTest, public ::testing::WithParamInterface<Change> {};

TEST_P(CourseLevelChangeTest, SendsItsBodyFetchesTheSchoolAndShowsIt) {
    const Change c = GetParam();
    Open();
    server.On(c.method, c.path, {200, "{}"});
    // This answer is the same for all four changes and never contains the typed " Blue 2". Finding
    // "Kinder" and "Blue" in the view therefore shows that it was rebuilt from the download and
    // not from the typed name.
    server.On("GET", "/school/3", {200, CHANGED});
    // A std::string makes the comparisons below compare text; on the bare pointers they would
    // compare addresses.
    const std::string what = c.what;
    if (what == "add level") Tap(LevelRow("K")->transform()->parent()->Find("HeaderAddLevel"));
    if (what == "rename level") Pencil(LevelRow("L"), LevelRow("L")->pencilEdit);
    if (what == "add course") Tap(CourseRow("1")->transform()->parent()->Find("HeaderAddCourse"));
    if (what == "rename course") Pencil(CourseRow("1"), CourseRow("1")->pencilEdit);
    RunSeconds(0.6f);
    ASSERT_TRUE(Shown());
    // The leading space is deliberate: the expected bodies keep it, so the name must be sent
    // untrimmed.
    Type(" Blue 2");
    Send();
    // Comparing the whole list checks the order too: the change goes first, then one download, and
    // nothing else.
    EXPECT_EQ(Calls(), (std::vector<std::string>{std::string(c.method) + " " + c.path, "GET /school/3"}));
    EXPECT_EQ(Body(c.method, c.path), c.body);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(window->uiInputFieldName->text(), "");
    EXPECT_FALSE(window->uIButtonContinue->loader->activeSelf());
    // The view is the fetched school's.
    EXPECT_NE(LevelRow("Kinder"), nullptr);
    EXPECT_NE(CourseRow("Blue"), nullptr);
    EXPECT_EQ(Stored().levels[0].slug, "Kinder");
}

// Renaming a level uses row L, hence schoolLevelId 2, while both course changes act inside K,
// hence 1. Only the renames carry the id of the thing they change; a new level or course has none
// yet.
INSTANTIATE_TEST_SUITE_P(
    Four, CourseLevelChangeTest,
    ::testing::Values(
        Change{"add level", "PUT", "/school-level", R"({"school":{"schoolId":3},"slug":" Blue 2"})"},
        Change{"rename level", "POST", "/school-level",
               R"({"school":{"schoolId":3},"schoolLevelId":2,"slug":" Blue 2"})"},
        Change{"add course", "PUT", "/course",
               R"({"schoolLevel":{"schoolLevelId":1,"school":{"schoolId":3}},"slug":" Blue 2"})"},
        Change{"rename course", "POST", "/course",
               R"({"schoolLevel":{"schoolLevelId":1,"school":{"schoolId":0}},"courseId":"C1","slug":" Blue 2"})"}));

TEST_F(CourseLevelWindowTest, MaintenanceOnTheChangeShowsItsWindowButOnTheDownloadOnlyEndsTheLoader) {
    Open();
    server.On("PUT", "/school-level", {503, "{}"});
    Tap(LevelRow("K")->transform()->parent()->Find("HeaderAddLevel"));
    RunSeconds(0.6f);
    Type("Kinder");
    Send();
    EXPECT_TRUE(ViewManager::instance->uIWindowsMaintenance->alpha > 0.0f);
    EXPECT_TRUE(Shown());
    // The name survives the failure, so the second Send below goes out without typing it again.
    EXPECT_EQ(window->uiInputFieldName->text(), "Kinder");
    EXPECT_FALSE(window->uIButtonContinue->loader->activeSelf());
    // Hidden by hand so that it does not cover the button, and so that a window seen after the
    // second attempt must come from the download.
    ViewManager::instance->ShowWindowMaintenance(false);
    RunSeconds(0.6f);
    // Registering the same route again replaces the 503, so now the change succeeds and the
    // download is what fails.
    server.On("PUT", "/school-level", {200, "{}"});
    server.On("GET", "/school/3", {503, "{}"});
    Send();
    // One download over both attempts means that the refused change did not start one.
    EXPECT_EQ(Sent("GET", "/school/3"), 1);
    EXPECT_FALSE(ViewManager::instance->uIWindowsMaintenance->alpha > 0.0f);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(window->uIButtonContinue->loader->activeSelf());
    EXPECT_EQ(LevelRow("Kinder"), nullptr) << "shown only after a download";
}

}  // namespace
