// The teachers' area against the local back end (tools/backend) as the game meets it: a
// director logged in through the client, a level added in the course and level window, then
// a level deleted with its courses and students by the walk; the back end's school is the
// view's afterwards.
#include <string>

#include <gtest/gtest.h>

#include "backend/endpoints/API_Parent.h"
#include "parents/school/UIWindowsControlCourseLevel.h"
#include "parents/support/SchoolFixture.h"
#include "support/LocalBackend.h"
#include "ui/helpers/UIInputField.h"

using namespace engine;
using namespace vandoria;

namespace {

class SchoolBackendTest : public parentstest::SchoolTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend.Start(&error)) << error;
        API::urlServer = backend.baseUrl();
        const nlohmann::json kinder = {
            {"slug", "Kinder"},
            {"courses",
             {{{"slug", "Blue"}, {"children", {{{"name", "Ana"}, {"age", 5}}, {{"name", "Beto"}, {"age", 6}}}}},
              {{"slug", "Red"}, {"children", {{{"name", "Caro"}, {"age", 4}}}}}}}};
        const nlohmann::json first = {
            {"slug", "First"}, {"courses", {{{"slug", "Green"}, {"children", {{{"name", "Dora"}, {"age", 7}}}}}}}};
        const auto seeded =
            backend.Seed({{"account",
                           {{"email", "director@school.example"},
                            {"accessLevel", "DIRECTOR"},
                            {"school", {{"schoolId", 3}, {"name", "Sunny"}, {"levels", {kinder, first}}}}}},
                          {"password", "pw"}});
        ASSERT_EQ(seeded.status, 200) << seeded.body;
    }
    // Logged in through the client: the account, its token and its school are the back end's.
    void LogInToTheBackEnd() {
        Boot();
        auto* api = GameObject::Create("Login")->AddComponent<API_Parent>();
        int result = -1;
        api->StartCoroutine(api->WFR_POST_Parent_Login(api->POST_Parent_Login("director@school.example", "pw"),
                                                       [&result](int r) { result = r; }));
        ASSERT_TRUE(StepUntil([&] { return result != -1; }, 64 * 20));
        ASSERT_EQ(result, 1);
        DataManager* dm = DataManager::instance;
        ASSERT_TRUE(dm->zukaUser.parent.school);
        dm->school = dm->zukaUser.parent.school;
        DataManager::schoolMode = true;
        DataManager::SetUserLogged(1);
        const Level& level = dm->school->levels[0];
        DataManager::SetSchoolLevelSet(std::to_string(level.schoolLevelId));
        DataManager::SetSchoolCourseSet(level.courses[0].courseId);
        DataManager::SetZukaChildSet(std::to_string(level.courses[0].children[0].childId));
        ChildrenManager::RefreshCurrentChild();
        ASSERT_TRUE(dm->SaveZukaUserData());
        EnterMenu();
        EnterSection();
    }
    nlohmann::json BackEndSchool() const {
        return backend.Send("GET", "/school/3", "", DataManager::instance->zukaUser.token.accessToken).Json();
    }

    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
};

TEST_F(SchoolBackendTest, ALevelAddedInTheWindowAndALevelDeletedByTheWalkAreTheBackEndsSchool) {
    LogInToTheBackEnd();
    // A new level from the add row.
    Tap(LevelRow("Kinder")->transform()->parent()->Find("HeaderAddLevel"));
    RunSeconds(0.6f);
    UIWindowsControlCourseLevel* window = section->uIWindowsControlCourseLevel.get();
    Tap(window->uiInputFieldName.get());
    InputSimulator::TypeText("Second");
    Frames(2);
    Tap(window->rectWindows->Find("ButtonContinue"));
    ASSERT_TRUE(StepUntil([&] { return !window->sending; }, 64 * 20));
    RunSeconds(0.6f);
    ASSERT_NE(LevelRow("Second"), nullptr);
    // Level "First" with its course and student, by its delete icon.
    UIHeaderLevel* firstRow = LevelRow("First");
    ASSERT_NE(firstRow, nullptr);
    Point(Centre(firstRow));
    Tap(firstRow->trashDelete.get());
    RunSeconds(0.6f);
    Tap(section->windowsDeleteChild->Find("ButtonYes"));
    ASSERT_TRUE(StepUntil([&] { return !section->requestRunning; }, 64 * 30));
    RunSeconds(0.6f);
    EXPECT_EQ(LevelRow("First"), nullptr);
    EXPECT_FALSE(section->displayedWDC);
    const nlohmann::json school = BackEndSchool();
    ASSERT_TRUE(school.contains("levels")) << school.dump();
    std::vector<std::string> levels;
    for (const auto& l : school["levels"]) levels.push_back(l["slug"]);
    EXPECT_EQ(levels, (std::vector<std::string>{"Kinder", "Second"}));
    std::vector<std::string> stored;
    for (const Level& l : Stored().levels) stored.push_back(l.slug);
    EXPECT_EQ(stored, (std::vector<std::string>{"Kinder", "Second"}));
    // The student of the deleted course is gone from the back end too.
    const auto children = backend.Journal();
    int studentDeletions = 0;
    for (const auto& e : children)
        if (e.value("method", "") == "DELETE" && e.value("path", "").rfind("/child/", 0) == 0) ++studentDeletions;
    EXPECT_EQ(studentDeletions, 1);
}

}  // namespace
