/*
 * Checks how levels, courses and students are found and deleted by id in the school that a
 * DataManager holds. The fixture adds that component to a game object and gives it a small school
 * before a test body runs. The static StoredSchool calls take no school argument, so the tests
 * steer them through dm->school and read the outcome back through lookups or that field.
 */
#include "core/data/StoredSchool.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "core/data/DataManager.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

Student Pupil(int id) {
    Student s;
    s.childId = id;
    return s;
}

// Level 1: course "a" (students 5, 6, 5), course "b" (6). Level 2: course "a" (7), course "c" (6).
class StoredSchoolTest : public testsupport::EngineTest {
protected:
    StoredSchoolTest() {
        engine::Debug::SetLogEnabled(false);
        auto* obj = engine::GameObject::Create("DataManager");
        {
            engine::AwakeBatch batch(*player);
            dm = obj->AddComponent<DataManager>();
            dm->debug = true;
            dm->debugLanguage = LANGUAGE::EN;
        }
        School school;
        school.levels = {
            Level(1, "first", {Course("a", "A1", {Pupil(5), Pupil(6), Pupil(5)}), Course("b", "B1", {Pupil(6)})}),
            Level(2, "second", {Course("a", "A2", {Pupil(7)}), Course("c", "C2", {Pupil(6)})})};
        dm->school = school;
    }
    // Ids come back in stored order with duplicates kept. A course that is not found gives an
    // empty list too, so an empty result alone does not show that the course exists.
    std::vector<int> StudentsOf(const std::string& course, const std::string& level) {
        std::vector<int> ids;
        if (const Course* c = StoredSchool::GetCourseInSchool(course, level))
            for (const Student& s : c->children) ids.push_back(s.childId);
        return ids;
    }
    DataManager* dm = nullptr;
};

TEST_F(StoredSchoolTest, LevelsAndCoursesByTheirIds) {
    ASSERT_TRUE(StoredSchool::GetLevelInSchool("2"));
    EXPECT_EQ(StoredSchool::GetLevelInSchool("2")->slug, "second");
    // Ids are matched as text: "02" would parse to 2, yet it finds no level.
    EXPECT_FALSE(StoredSchool::GetLevelInSchool("02"));
    struct Row {
        const char* course;
        const char* level;
        const char* slug;  // nullptr: none
    };
    // An empty level searches the levels in order, so "a" gives A1 and not A2. A named level
    // limits the search: "c" is in level 2, hence nothing for level 1.
    for (const Row& row : {Row{"a", "", "A1"}, Row{"a", "2", "A2"}, Row{"c", "", "C2"}, Row{"c", "1", nullptr},
                           Row{"c", "9", nullptr}, Row{"x", "", nullptr}}) {
        SCOPED_TRACE(std::string(row.course) + " in " + row.level);
        const Course* found = StoredSchool::GetCourseInSchool(row.course, row.level);
        EXPECT_EQ(found ? found->slug : std::string("none"), row.slug ? row.slug : "none");
    }
    dm->school.reset();
    EXPECT_FALSE(StoredSchool::GetLevelInSchool("1"));
    EXPECT_FALSE(StoredSchool::GetCourseInSchool("a", ""));
}

TEST_F(StoredSchoolTest, DeletingStudentsCoursesAndLevels) {
    // One entry only, the last of the first course listing the student.
    EXPECT_TRUE(StoredSchool::DeleteStudent("5", ""));
    // The list was 5, 6, 5; taking out the first 5 instead would leave 6, 5.
    EXPECT_EQ(StudentsOf("a", "1"), (std::vector<int>{5, 6}));
    EXPECT_TRUE(StoredSchool::DeleteStudent("6", "c"));
    EXPECT_EQ(StudentsOf("c", "2"), (std::vector<int>{}));
    EXPECT_EQ(StudentsOf("b", "1"), (std::vector<int>{6}));
    EXPECT_FALSE(StoredSchool::DeleteStudent("7", "b"));
    EXPECT_FALSE(StoredSchool::DeleteStudent("99", ""));

    // Level 2's "a" goes first, which leaves one "a" for the call with an empty level to count.
    EXPECT_EQ(StoredSchool::DeletedCourse("a", "2"), 1);
    EXPECT_TRUE(StoredSchool::GetCourseInSchool("a", "1"));
    EXPECT_EQ(StoredSchool::DeletedCourse("a", ""), 1);
    EXPECT_FALSE(StoredSchool::GetCourseInSchool("a", ""));
    EXPECT_EQ(StoredSchool::DeletedLevel("1"), 1);
    EXPECT_EQ(StoredSchool::DeletedLevel("1"), 0);
    ASSERT_EQ(dm->school->levels.size(), 1u);
    EXPECT_EQ(dm->school->levels[0].schoolLevelId, 2);
}

}  // namespace
}  // namespace vandoria
