/*
 * Checks the teacher's requests for schools, levels, courses and students, which report through a
 * success and an error callback instead of a waiting routine. The fixture gives the account an
 * access level and school 3, since the school request takes its path from the account. Failures
 * come back as session codes, and the tests also read the request body and path the server saw.
 */
#include "backend/endpoints/API_School.h"

#include <gtest/gtest.h>

#include "backend/Endpoints.h"
#include "backend/endpoints/EndpointTest.h"

namespace vandoria::testing {
namespace {

using testsupport::CannedResponse;

class API_SchoolTest : public EndpointTest {
protected:
    API_SchoolTest() {
        api = holder->AddComponent<API_School>();
        account.parent.accessLevel = "TEACHER";
        account.parent.school = School();
        account.parent.school->schoolId = 3;
    }
    // Waits for either callback; the error code, or 1 on success.
    template <class Start>
    std::int64_t Outcome(Start start) {
        // Neither callback is expected to give -1, so it marks a call still waiting. The success
        // callback takes any type because the endpoints hand over different values.
        std::int64_t result = -1;
        start([&](auto) { result = 1; }, [&](std::int64_t code, std::string) { result = code; });
        EXPECT_TRUE(RunUntil([&] { return result != -1; }));
        return result;
    }
    API_School* api = nullptr;
};

TEST_F(API_SchoolTest, FailuresReachTheScreensAsSessionCodes) {
    const std::pair<int, std::int64_t> cases[] = {{200, 1}, {401, 41}, {503, 503}, {500, 0}, {404, 0}};
    for (const auto& [status, expected] : cases) {
        server.On("GET", "/school/3", CannedResponse(status, R"({"schoolId":3,"name":"North"})"));
        School got;
        std::int64_t result = -1;
        // Outcome discards the value it receives, so this call is written out to keep the school
        // for the name check.
        api->GET_School(
            [&](School s) {
                got = s;
                result = 1;
            },
            [&](std::int64_t code, std::string) { result = code; });
        ASSERT_TRUE(RunUntil([&] { return result != -1; }));
        EXPECT_EQ(result, expected) << status;
        if (expected == 1) EXPECT_EQ(got.name, "North");
        // Of the codes in the table, 41 is the one allowed to end the session; a 503 or 0 must
        // not.
        EXPECT_FALSE(API_School::IsSessionOver(result) && expected != 41);
    }
    EXPECT_TRUE(API_School::IsSessionOver(41));
    EXPECT_FALSE(API_School::IsSessionOver(0));  // no network: the teacher stays signed in
}

TEST_F(API_SchoolTest, WithoutASchoolNothingIsSent) {
    account.parent.school.reset();
    std::int64_t result = -1;
    api->GET_School([](School) { ADD_FAILURE(); }, [&](std::int64_t code, std::string) { result = code; });
    // No frame is ticked before this check, so the error callback has to run inside GET_School
    // itself.
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(API_SchoolTest, LevelsCoursesAndStudentsGoToTheirPaths) {
    server.On("PUT", "/school-level", CannedResponse(200, "ok"));
    server.On("POST", "/school-level", CannedResponse(200, "ok"));
    server.On("PUT", "/child", CannedResponse(200, "ok"));
    // The course id "c/1 b" must arrive as one segment, with the slash as %2F and the space as
    // %20.
    server.On("DELETE", "/course/c%2F1%20b", CannedResponse(200, "ok"));
    server.On("DELETE", "/school-level/4", CannedResponse(401, ""));

    SchoolLevelDTO2 added;
    added.school.schoolId = 3;
    added.slug = "First";
    EXPECT_EQ(Outcome([&](auto ok, auto err) { api->PUT_Level(added, ok, err); }), 1);
    auto body = nlohmann::json::parse(server.lastRequest()->body);
    // A level being added has no id yet, so the key is left out instead of being sent as 0. The
    // renamed level below does carry its id, 4.
    EXPECT_FALSE(body.contains("schoolLevelId"));
    EXPECT_EQ(body["slug"], "First");

    SchoolLevelDTO3 renamed;
    renamed.school.schoolId = 3;
    renamed.schoolLevelId = 4;
    renamed.slug = "Second";
    EXPECT_EQ(Outcome([&](auto ok, auto err) { api->POST_Level(renamed, ok, err); }), 1);
    EXPECT_EQ(nlohmann::json::parse(server.lastRequest()->body)["schoolLevelId"], 4);

    // The student's own fields and those inherited from the child must end up side by side in one
    // body.
    Student student(12, 5, "FF0000", "F", "Ana", 0);
    student.parentEmail = "p@x.org";
    student.course.courseId = "c7";
    EXPECT_EQ(Outcome([&](auto ok, auto err) { api->PUT_Student(student, ok, err); }), 1);
    body = nlohmann::json::parse(server.lastRequest()->body);
    EXPECT_EQ(body["parentEmail"], "p@x.org");
    EXPECT_EQ(body["course"]["courseId"], "c7");
    EXPECT_EQ(body["name"], "Ana");
    EXPECT_FALSE(body.contains("parent"));

    Course course("c/1 b", "B", {});
    EXPECT_EQ(Outcome([&](auto ok, auto err) { api->DELETE_Course(course, ok, err); }), 1);
    EXPECT_EQ(server.lastRequest()->path, "/course/c%2F1%20b");
    EXPECT_EQ(Outcome([&](auto ok, auto err) { api->DELETE_Level(Level(4, "L", {}), ok, err); }), 41);
    EXPECT_EQ(server.lastRequest()->Header("Authorization"), "Bearer abc.def");
}

TEST_F(API_SchoolTest, StudentReplyIsRead) {
    EXPECT_TRUE(API_School::DoParse_Student(R"({"childId":5,"parentEmail":"p@x.org","course":{"courseId":"c1"}})"));
    EXPECT_EQ(API_School::studentParse.course.courseId, "c1");
    // A reply that is not JSON is refused, and the static record keeps the student read just
    // before, which the next check relies on.
    EXPECT_FALSE(API_School::DoParse_Student("<html>"));
    EXPECT_EQ(API_School::studentParse.childId, 5);
    EXPECT_EQ(Endpoints::CourseById("7"), "/course/7");
}

}  // namespace
}  // namespace vandoria::testing
