// A teacher's school, levels, courses and students against the local back end, through the
// game's school requests, on a seeded school account.
#include <gtest/gtest.h>

#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/API_Parent.h"
#include "backend/endpoints/API_School.h"
#include "backend/server/BackendServerTest.h"

namespace vandoria::testing {
namespace {

using nlohmann::json;

// Seeds a teacher whose school already holds a level, a course and a student, then logs in through
// the game's client so that the school requests run as that teacher. Tests change the school with
// Do and read the result back with Fetch, since the ids needed for the next step come from the
// server.
class SchoolEndpointsTest : public BackendServerTest {
protected:
    SchoolEndpointsTest() {
        // The school is built from the inside out, as each level of the JSON holds a finished
        // array of the one below it.
        const json student = {{"childId", 1}, {"name", "Ida"}};
        const json course = {{"courseId", "C1"}, {"slug", "Red"}, {"children", json::array({student})}};
        const json level = {{"schoolLevelId", 1}, {"slug", "Seeded"}, {"courses", json::array({course})}};
        const json seededSchool = {{"schoolId", 3}, {"name", "Sunny"}, {"levels", json::array({level})}};
        auto seeded = backend.Seed({{"account",
                                     {{"email", "teacher@school.example"},
                                      {"position", "teacher"},
                                      {"accessLevel", "TEACHER"},
                                      {"school", seededSchool}}},
                                    {"password", "pw"}});
        EXPECT_EQ(seeded.status, 200) << seeded.body;
        // The login has to follow the seed. It fills the shared account, whose school the test
        // checks first.
        API_Parent* parent = Endpoint<API_Parent>();
        EXPECT_EQ(Run([&](auto cb) {
                      return parent->WFR_POST_Parent_Login(parent->POST_Parent_Login("teacher@school.example", "pw"),
                                                           cb);
                  }),
                  1);
        school = Endpoint<API_School>();
    }
    // Runs one school request; true on success, the status in `failed` otherwise.
    bool Do(const std::function<void(API_School::TextCallback, API::ErrorCallback)>& request) {
        // The -1 means that neither callback has run yet. It ends as 1 or 0, so a refusal ends the
        // wait just as a success does.
        int outcome = -1;
        request([&](std::string) { outcome = 1; },
                [&](std::int64_t status, std::string) {
                    failed = status;
                    outcome = 0;
                });
        EXPECT_TRUE(RunUntil([&] { return outcome != -1; }));
        return outcome == 1;
    }
    // Reads the whole school afresh. On an error it still finishes and returns a default School,
    // so the caller's checks on names and sizes are what show the failure.
    School Fetch() {
        School got;
        bool done = false;
        school->GET_School([&](School s) { got = std::move(s), done = true; },
                           [&](std::int64_t, std::string) { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return got;
    }

    API_School* school = nullptr;
    std::int64_t failed = -1;
};

TEST_F(SchoolEndpointsTest, ATeacherBuildsLevelsCoursesAndStudents) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(account.parent.school);
    EXPECT_EQ(account.parent.position, "teacher");
    School s = Fetch();
    EXPECT_EQ(s.name, "Sunny");
    // The seeded level, course and student, under the server's ids.
    ASSERT_EQ(s.levels.size(), 1u);
    ASSERT_EQ(s.levels[0].courses.size(), 1u);
    ASSERT_EQ(s.levels[0].courses[0].children.size(), 1u);
    EXPECT_EQ(s.levels[0].courses[0].children[0].name, "Ida");
    // Remembered so that the course made later can be shown to have a different id, even though
    // this one is deleted by then.
    const std::string seededCourse = s.levels[0].courses[0].courseId;
    // The level is deleted with its course and student still in it. The school is then empty,
    // which is why the next fetch expects exactly one level.
    ASSERT_TRUE(Do([&](auto ok, auto err) { school->DELETE_Level(s.levels[0], ok, err); }));

    // PUT adds and POST changes what is there, for levels, courses and students alike. The 3 is
    // the id of the seeded school.
    ASSERT_TRUE(Do([&](auto ok, auto err) { school->PUT_Level(SchoolLevelDTO2{{3}, "Kinder"}, ok, err); }));
    s = Fetch();
    ASSERT_EQ(s.levels.size(), 1u);
    // The id is known only after a fetch, and the rename and the new course both need it.
    const int levelId = s.levels[0].schoolLevelId;
    ASSERT_TRUE(Do([&](auto ok, auto err) { school->POST_Level(SchoolLevelDTO3{{3}, levelId, "Kinder A"}, ok, err); }));
    ASSERT_TRUE(Do([&](auto ok, auto err) { school->PUT_Course(SchoolCourseDTO{{levelId, {3}}, "Blue"}, ok, err); }));
    s = Fetch();
    EXPECT_EQ(s.levels[0].slug, "Kinder A");
    ASSERT_EQ(s.levels[0].courses.size(), 1u);
    const std::string courseId = s.levels[0].courses[0].courseId;
    EXPECT_FALSE(courseId.empty());
    EXPECT_NE(courseId, seededCourse);
    // The game renames a course with its level and no school ({"schoolId":0}); another
    // school's id is refused.
    ASSERT_TRUE(Do([&](auto ok, auto err) {
        school->POST_Course(SchoolCourseDTO2{{levelId, {}}, courseId, "Green"}, ok, err);
    }));
    // The refused rename asks for "Red", so finding "Green" below shows that it changed nothing.
    EXPECT_FALSE(Do([&](auto ok, auto err) {
        school->POST_Course(SchoolCourseDTO2{{levelId, {4}}, courseId, "Red"}, ok, err);
    }));
    s = Fetch();
    EXPECT_EQ(s.levels[0].courses[0].slug, "Green");

    Student tom(0, 6, "32CBF4", "m", "Tom", 0);
    tom.parentEmail = "dad@example.org";
    tom.course = CourseDTO(courseId);
    ASSERT_TRUE(Do([&](auto ok, auto err) { school->PUT_Student(tom, ok, err); }));
    s = Fetch();
    ASSERT_EQ(s.levels[0].courses[0].children.size(), 1u);
    // From here on the stored copy is used and not tom, because it carries the childId the server
    // gave, which the edit, the coins and the delete depend on.
    Student stored = s.levels[0].courses[0].children[0];
    EXPECT_EQ(stored.name, "Tom");
    EXPECT_EQ(stored.parentEmail, "dad@example.org");
    EXPECT_GT(stored.childId, 0);
    // The accented letter checks that text outside ASCII survives the trip to the server and back.
    stored.name = "Tomás";
    ASSERT_TRUE(Do([&](auto ok, auto err) { school->POST_Student(stored, ok, err); }));
    EXPECT_EQ(Fetch().levels[0].courses[0].children[0].name, "Tomás");

    // A student's coins go through the same path as a child's.
    const auto coins = backend.Send("PUT", "/child/coins", json{{"childId", stored.childId}, {"coins", 4}}.dump(),
                                    account.token.accessToken);
    EXPECT_EQ(coins.status, 200);

    ASSERT_TRUE(Do([&](auto ok, auto err) { school->DELETE_Student(stored, ok, err); }));
    // The second delete must fail, because the student is already gone.
    EXPECT_FALSE(Do([&](auto ok, auto err) { school->DELETE_Student(stored, ok, err); }));
    // The course goes before the level that holds it, so each delete is tested by itself rather
    // than being covered by the level's.
    ASSERT_TRUE(Do([&](auto ok, auto err) { school->DELETE_Course(Course(courseId, "Green", {}), ok, err); }));
    ASSERT_TRUE(Do([&](auto ok, auto err) { school->DELETE_Level(Level(levelId, "Kinder A", {}), ok, err); }));
    EXPECT_TRUE(Fetch().levels.empty());

    Student lost(0, 6, "", "", "Ann", 0);
    // No course has this id, so the student has nowhere to go and the request is refused.
    lost.course = CourseDTO("C999");
    EXPECT_FALSE(Do([&](auto ok, auto err) { school->PUT_Student(lost, ok, err); }));
    // A school other than the teacher's own is answered as not found.
    EXPECT_EQ(backend.Send("GET", "/school/4", "", account.token.accessToken).status, 404);
}

}  // namespace
}  // namespace vandoria::testing
