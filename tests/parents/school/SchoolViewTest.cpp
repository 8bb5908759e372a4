// The teacher's view as a person meets it: levels and courses sorted, folded and chosen by
// taps, the open course's students as cards grouped by initial or by age, a card chosen by a
// tap, and the director's icons shown where the mouse points.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"

#include "parents/school/UIProfileAvatarSelected.h"
#include "parents/support/SchoolFixture.h"
#include "ui/helpers/UIInputField.h"

using namespace engine;
using namespace vandoria;

namespace {

// Enters the section with small schools built by hand and checks what the rows, the cards and the
// stored selection show after taps and pointer moves. Enter takes the school, whether the user is
// a director, and the ids of the level, course and student in play. Rows are flattened to their
// slugs, with "+" for an add row, so one comparison covers order, number and add rows together.
// Cards are read by the names of their header and row objects, which carry the group, and are
// looked up again after a tap.
class SchoolViewTest : public parentstest::SchoolTest {
protected:
    std::vector<std::string> Slugs() const {
        std::vector<std::string> out;
        for (auto* r : Levels()) out.push_back(r->isToAdd ? "+" : r->levelInfo.slug);
        return out;
    }
    std::vector<std::string> CourseSlugs() const {
        std::vector<std::string> out;
        for (auto* r : Courses()) out.push_back(r->isToAdd ? "+" : r->courseInfo.slug);
        return out;
    }
    // A null reference counts as not shown. The test is on the whole hierarchy, so an icon or row
    // that is active itself but sits under a hidden parent counts as hidden too.
    static bool Shown(const engine::Ref<engine::Image>& image) {
        return image && image->gameObject()->activeInHierarchy();
    }
    static bool Shown(Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Three levels B, a, A; B holds courses b, a, A and is open on course "a".
    static School Mixed() {
        // The slugs come unsorted and differ in letter case: by character code A (65) and B (66)
        // come before a (97), while an order blind to case would put "a" beside "A". Level A has
        // no courses and c3 and c4 have no students, which supplies the empty cases.
        return SchoolOf(
            {Level(2, "B",
                   {Course("c1", "b", {St(11, "Bea")}), Course("c2", "a", {St(12, "Ana")}), Course("c3", "A", {})}),
             Level(3, "a", {Course("c4", "x", {})}), Level(1, "A", {})});
    }
};

TEST_F(SchoolViewTest, ADirectorSeesLevelsAndCoursesInOrdinalOrderWithTheAddRows) {
    Enter(Mixed(), true, "2", "c2", "12");
    EXPECT_EQ(Slugs(), (std::vector<std::string>{"A", "B", "a", "+"}));
    // The rows read level by level in sorted order: level A gives just its "+", level B gives
    // "+"-ended A, a, b, and level a gives x and "+".
    EXPECT_EQ(CourseSlugs(), (std::vector<std::string>{"+", "A", "a", "b", "+", "x", "+"}));
    EXPECT_TRUE(LevelRow("B")->selected);
    EXPECT_FALSE(LevelRow("A")->selected);
    // Only the open level's course rows show.
    EXPECT_TRUE(Shown(CourseRow("a")));
    EXPECT_FALSE(Shown(CourseRow("x")));
    EXPECT_EQ(CourseRow("a")->banner->color, CourseRow("a")->greenSelected);
    EXPECT_EQ(CourseRow("b")->banner->color, CourseRow("b")->greenUnselected);
    EXPECT_EQ(CourseRow("a")->textName->text, DataManager::GetTextUI("ui_school_course") + " a");
    EXPECT_TRUE(section->buttonAddStudent->activeSelf());
    // The header shows the playing student.
    EXPECT_EQ(section->profileAvatarSelected->textName->text, "Ana");
    // Mixed names no age for Ana, so the 5 is the default that St fills in.
    EXPECT_EQ(section->profileAvatarSelected->textYear->text, "5 " + DataManager::GetTextUI("ui_years"));
}

TEST_F(SchoolViewTest, ATeacherSeesNoAddRowsNoAddButtonAndNoIconsWherePointed) {
    Enter(Mixed(), false, "2", "c2", "12");
    EXPECT_EQ(Slugs(), (std::vector<std::string>{"A", "B", "a"}));
    EXPECT_EQ(CourseSlugs(), (std::vector<std::string>{"A", "a", "b", "x"}));
    EXPECT_FALSE(section->buttonAddStudent->activeSelf());
    // These are the kinds of row on which a director does get icons in the next test: a level not
    // selected, another course and the open course. An icon here would mean that the role was
    // ignored.
    for (Component* row : std::vector<Component*>{LevelRow("A"), CourseRow("b"), CourseRow("a")}) {
        Point(Centre(row));
        // A row is either a level or a course, so one of the two casts gives null and the choice
        // below reads the icons of the other.
        auto* level = dynamic_cast<UIHeaderLevel*>(row);
        auto* course = dynamic_cast<UIHeaderCourse*>(row);
        EXPECT_FALSE(level ? Shown(level->pencilEdit) || Shown(level->trashDelete)
                           : Shown(course->pencilEdit) || Shown(course->trashDelete))
            << row->gameObject()->name;
    }
}

TEST_F(SchoolViewTest, ADirectorSeesTheIconsOfTheRowThePointerIsOn) {
    Enter(Mixed(), true, "2", "c2", "12");
    struct Case {
        const char* what;
        // A callable, so the row is looked up when its case runs and not when the table is built.
        std::function<Component*()> row;
        bool icons;
    };
    const Case cases[] = {
        {"a level not selected", [&] { return static_cast<Component*>(LevelRow("A")); }, true},
        {"the selected level", [&] { return static_cast<Component*>(LevelRow("B")); }, false},
        {"the selected course", [&] { return static_cast<Component*>(CourseRow("a")); }, true},
        {"another course", [&] { return static_cast<Component*>(CourseRow("b")); }, true},
    };
    for (const Case& c : cases) {
        Component* row = c.row();
        Point(Centre(row));
        auto* level = dynamic_cast<UIHeaderLevel*>(row);
        auto* course = dynamic_cast<UIHeaderCourse*>(row);
        const bool shown = level ? Shown(level->pencilEdit) && Shown(level->trashDelete)
                                 : Shown(course->pencilEdit) && Shown(course->trashDelete);
        EXPECT_EQ(shown, c.icons) << c.what;
        // Away from every row: hidden again.
        Point({5.0f, 5.0f});
        // Moving the pointer away must hide the icons before the next case, or one row's icons
        // could be left up while another is checked.
        EXPECT_FALSE(level ? Shown(level->pencilEdit) : Shown(course->pencilEdit)) << c.what;
    }
}

TEST_F(SchoolViewTest, TouchesFoldTheOpenLevelAndChooseAnotherLevelsCourse) {
    Enter(Mixed(), true, "2", "c2", "12");
    UIHeaderLevel* b = LevelRow("B");
    // Taken while B is unfolded. Folding must make the content shorter, which shows that the
    // hidden course rows give up their space as well.
    const float open = section->contentScrollHierarchyLevelsCourses->sizeDelta().y;
    Tap(b);
    // Folding and selecting are separate: the second touch hides B's courses, yet B stays the
    // selected level.
    EXPECT_TRUE(b->selected);
    EXPECT_FALSE(Shown(CourseRow("a")));
    EXPECT_LT(section->contentScrollHierarchyLevelsCourses->sizeDelta().y, open);
    Tap(b);
    EXPECT_TRUE(b->selected);
    EXPECT_TRUE(Shown(CourseRow("a")));
    // Level "a", below the open level's courses, is dragged into view and opens; B folds.
    // Its course "x" has no students.
    const Rect view =
        dynamic_cast<RectTransform*>(section->contentScrollHierarchyLevelsCourses->parent())->GetScreenRect();
    // The drag runs from 0.3 of the view's height on one side of the centre to 0.3 on the other.
    // Both ends stay inside the view and the move is 0.6 of its height; in a view 500 high that is
    // 300.
    Drag(view.center() - Vector2(0.0f, view.height * 0.3f), view.center() + Vector2(0.0f, view.height * 0.3f));
    // A row outside the view could not take the touch, so a drag that fell short is reported here
    // and not by the checks after the tap.
    ASSERT_TRUE(view.Contains(Centre(LevelRow("a")))) << "the drag did not bring level a into view";
    Tap(LevelRow("a"));
    EXPECT_TRUE(LevelRow("a")->selected);
    EXPECT_FALSE(b->selected);
    EXPECT_FALSE(Shown(CourseRow("a")));
    ASSERT_TRUE(Shown(CourseRow("x")));
    Tap(CourseRow("x"));
    // The static holds the course's id, "c4", and not the slug "x" by which the row was found.
    EXPECT_EQ(UIParentsSection::courseOpened, "c4");
    EXPECT_TRUE(section->textEmptyAdvice->gameObject()->activeSelf());
    EXPECT_EQ(section->textEmptyAdvice->text, DataManager::GetTextUI("ui_school_empty_student"));
    EXPECT_EQ(CardObjects().size(), 0u);
    // Level "A" has no courses at all.
    Tap(LevelRow("A"));
    // The advice differs from the one above: there a course was open without students, here the
    // level has no course to open.
    EXPECT_EQ(section->textEmptyAdvice->text, DataManager::GetTextUI("ui_school_empty_course"));
}

TEST_F(SchoolViewTest, TwelveStudentsOfOneInitialFillRowsOfFiveFiveAndTwoInTheCoursesOrder) {
    std::vector<Student> students;
    // Student i gets id 100 + i, so the playing 107 is M7, the second card of Row_M1, which holds
    // M6 to M10.
    for (int i = 1; i <= 12; ++i) students.push_back(St(100 + i, "M" + std::to_string(i)));
    Enter(SchoolOf({Level(1, "K", {Course("c1", "1", students)})}), true, "1", "c1", "107");
    // A row's name is its group followed by its number within the group, counted from 0: twelve
    // cards at five a row need rows 0, 1 and 2.
    EXPECT_EQ(CardObjects(), (std::vector<std::string>{"Header_M", "Row_M0", "Row_M1", "Row_M2"}));
    std::vector<std::string> names;
    std::vector<std::size_t> sizes;
    for (const char* row : {"Row_M0", "Row_M1", "Row_M2"}) {
        sizes.push_back(CardsIn(row).size());
        for (auto* card : CardsIn(row)) names.push_back(card->name->text);
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 5, 2}));
    // Asserted because the loop below indexes twelve names.
    ASSERT_EQ(names.size(), 12u);
    // The cards keep the order of the course. Sorted as text, M10, M11 and M12 would come before
    // M2.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(names[i], "M" + std::to_string(i + 1));
    // Only the playing student's card is marked, and the five cards of a row fit its width.
    for (const char* row : {"Row_M0", "Row_M1", "Row_M2"})
        for (auto* card : CardsIn(row)) EXPECT_EQ(card->Selected(), card->student.childId == 107) << card->name->text;
    const Rect line = dynamic_cast<RectTransform*>(Cards()->Find("Row_M0"))->GetScreenRect();
    const Rect last = dynamic_cast<RectTransform*>(CardsIn("Row_M0").back()->transform())->GetScreenRect();
    // The fifth card ends the row, so its right edge may pass the row's own by no more than the
    // 0.5 tolerance.
    EXPECT_LE(last.xMax(), line.xMax() + 0.5f);
}

TEST_F(SchoolViewTest, GroupsFollowTheCharacterCodesThenTheAgesAndTheChoiceStays) {
    Enter(SchoolOf({Level(
              1, "K",
              {Course("c1", "1",
                      {St(1, "ana", 10), St(2, "Ana Sol", 4), St(3, "Bo", 5), St(4, " Zed", 4), St(5, "Ari", 10)})})}),
          true, "1", "c1", "3");
    // A blank first: an empty initial, listed first; capitals before small letters.
    EXPECT_EQ(CardObjects(), (std::vector<std::string>{"Header_", "Row_0", "Header_A", "Row_A0", "Header_B", "Row_B0",
                                                       "Header_a", "Row_a0"}));
    EXPECT_EQ(CardsIn("Row_A0").size(), 2u);
    EXPECT_TRUE(CardOf("Bo")->Selected());
    Tap(GameObject::Find("ButtonByAge"));
    EXPECT_FALSE(UIParentsSection::buildCardsByName);
    // Ages sort as numbers: 4, 5, 10, where text order would put 10 first. "Row_100" is row 0 of
    // age 10, and "Row_40" row 0 of age 4.
    EXPECT_EQ(CardObjects(),
              (std::vector<std::string>{"Header_4", "Row_40", "Header_5", "Row_50", "Header_10", "Row_100"}));
    EXPECT_EQ(section->textByAge->color, section->blueSelected);
    EXPECT_EQ(section->textByName->color, section->blueUnselected);
    EXPECT_TRUE(CardOf("Bo")->Selected());
    // Closed and opened again: still by age.
    LeaveSection();
    EnterSection();
    // The choice lives in the static buildCardsByName, so it outlasts the section that was left.
    EXPECT_EQ(CardObjects().front(), "Header_4");
    Tap(GameObject::Find("ButtonByName"));
    EXPECT_EQ(CardObjects().front(), "Header_");
}

TEST_F(SchoolViewTest, ATouchOnACardMakesItsStudentThePlayingOneAndStoresTheThreeIds) {
    Enter(SchoolOf({Level(1, "K", {Course("c1", "1", {St(1, "Ana"), St(2, "Beto", 7)})}),
                    Level(2, "L", {Course("c2", "2", {St(3, "Caro")})})}),
          true, "2", "c2", "3");
    // The other level's course, then its second student.
    Tap(LevelRow("K"));
    Tap(CourseRow("1"));
    ASSERT_NE(CardOf("Beto"), nullptr);
    Tap(CardOf("Beto"));
    // The touched student sits in another level and course than the one playing at the start, so
    // all three ids must change: student 3, level 2 and course c2 become 2, 1 and c1.
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::ZUKA_CHILD_SET), "2");
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::SCHOOL_LEVEL_SET), "1");
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::SCHOOL_COURSE_SET), "c1");
    ASSERT_NE(ChildrenManager::currentStudent(), nullptr);
    EXPECT_EQ(ChildrenManager::currentStudent()->childId, 2);
    EXPECT_TRUE(CardOf("Beto")->Selected());
    EXPECT_FALSE(CardOf("Ana")->Selected());
    EXPECT_EQ(section->profileAvatarSelected->textName->text, "Beto");
    EXPECT_EQ(section->profileAvatarSelected->textYear->text, "7 " + DataManager::GetTextUI("ui_years"));
    // A second touch keeps it chosen; another card takes the mark.
    Tap(CardOf("Beto"));
    EXPECT_TRUE(CardOf("Beto")->Selected());
    // The mark moves with the choice: Ana gains it and Beto loses it, so two cards are not left
    // marked.
    Tap(CardOf("Ana"));
    EXPECT_TRUE(CardOf("Ana")->Selected());
    EXPECT_FALSE(CardOf("Beto")->Selected());
}

TEST_F(SchoolViewTest, TheChosenCardsSeeButtonOpensTheStudentsForm) {
    Enter(SchoolOf({Level(1, "K", {Course("c1", "1", {St(1, "Ana"), St(2, "Beto", 7)})})}), true, "1", "c1", "1");
    Tap(CardOf("Beto"));
    // Looked up after the tap that chooses the card; the check that follows makes sure the button
    // is visible before it is touched.
    Transform* see = CardOf("Beto")->barButtons->transform()->Find("ButtonSee");
    ASSERT_TRUE(see->gameObject()->activeInHierarchy());
    Tap(see);
    RunSeconds(0.6f);
    EXPECT_TRUE(section->windowsInfoChildDisplay);
    EXPECT_EQ(section->inputFieldName->text(), "Beto");
    // Opening the form already sets what a deletion would act on, the mode and the student, before
    // any delete button is touched.
    EXPECT_EQ(UIParentsSection::modeDelete, UIParentsSection::ModeDelete::STUDENT);
    EXPECT_EQ(section->studentToDelete.childId, 2);
}

}  // namespace
