/*
 * Checks how the current child or student is chosen, restored and looked up. Each test fills the
 * account or the school in the fixture's data store, stores an id, calls into ChildrenManager, and
 * reads the outcome from its static functions and the stored preferences. The current child is the
 * account's own record and not a copy, so edits there show at once. Further tests cover the
 * running service with its timer and pet clock, the progress by language, and pet replies written
 * back into the same records.
 */
#include "core/children/ChildrenManager.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "backend/endpoints/API_Pet.h"
#include "core/data/DataManager.h"
#include "core/pets/PetItems.h"
#include "core/pets/PetNeeds.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/screentime/NuvixScreenTimer.h"
#include "core/support/DataStoreFixture.h"
#include "support/EngineFixture.h"
#include "util/json/NotSoSimpleJSON.h"

namespace vandoria {
namespace {

using engine::PlayerPrefs;

ZukaChild Child(int id, const std::string& name = "Kid") {
    ZukaChild child;
    child.childId = id;
    child.name = name;
    return child;
}

Student StudentOf(int id, const std::string& name = "Pupil") {
    Student student;
    student.childId = id;
    student.name = name;
    return student;
}

class ChildrenManagerTest : public testsupport::EngineTest {
protected:
    ChildrenManagerTest() {
        dm = coretest::CreateDataStore(*player, vandoria::LANGUAGE::EN);
        dm->zukaUser.token = {"t", "Bearer"};
    }

    // Makes the account a school's with `school` stored.
    void UseSchool(School school) {
        // School mode needs the access level as well as a school; SchoolModeFollowsTheAccessLevel
        // shows that a school alone doesn't switch it on. The levels and students go to
        // dm->school, where the tests read and edit them, while the parent gets an empty School.
        dm->zukaUser.parent.accessLevel = "TEACHER";
        dm->zukaUser.parent.school = School();
        dm->school = std::move(school);
    }

    static void Store(const std::string& id) { DataManager::SetZukaChildSet(id); }

    DataManager* dm = nullptr;
};

struct SelectionCase {
    const char* label;
    std::vector<int> children;
    const char* stored;
    int expectedCurrent;  // 0: none
    const char* expectedStored;
    // Tells the fallbacks apart: an absent id and no stored id both end at child 7, and only the
    // logged line shows which path was taken.
    const char* log;
};

TEST_F(ChildrenManagerTest, ChildSelectionFromTheStoredId) {
    const SelectionCase cases[] = {
        {"stored id present", {7, 12}, "12", 12, "12", "<childrenmanager> - Exist ZUKA CHILD SET 12"},
        {"stored id absent", {7, 12}, "99", 7, "7", "<childrenmanager> - Child no exist in zukaChildren"},
        {"none stored", {7, 12}, "", 7, "7", "SetFirstZukaChildUser() - Not exist CHILD_SET, set the first."},
        {"no children", {}, "", 0, "", "SetFirstZukaChildUser() - NOT CHILDREN LOADED."},
    };
    for (const auto& c : cases) {
        // The selection is static and outlives a row, so without this reset the child picked for
        // one row could answer for the next. The last row expects none at all.
        ChildrenManager::state() = {};
        dm->zukaUser.parent.children.clear();
        for (int id : c.children) dm->zukaUser.parent.children.push_back(Child(id));
        Store(c.stored);
        engine::Debug::Capture cap;
        // The outcome is read from the manager and from both stored places. In the second row 99
        // matches neither 7 nor 12, so the first child, 7, is taken and the stored id changes from
        // 99 to 7.
        ChildrenManager::GetCurrentZukaChild();
        const ZukaChild* current = ChildrenManager::currentZukaChild();
        EXPECT_EQ(current ? current->childId : 0, c.expectedCurrent) << c.label;
        EXPECT_EQ(DataManager::ZUKA_CHILD_SET_APP, c.expectedStored) << c.label;
        EXPECT_EQ(PlayerPrefs::GetString(DataManager::ZUKA_CHILD_SET), c.expectedStored) << c.label;
        EXPECT_TRUE(cap.Contains(c.log)) << c.label;
        EXPECT_EQ(ChildrenManager::GetCurrentIDChild(), c.expectedCurrent) << c.label;
    }
}

TEST_F(ChildrenManagerTest, TheFirstCopyRestoresTheSelectionAndALaterOneGoes) {
    dm->zukaUser.parent.children = {Child(7), Child(12)};
    Store("12");
    auto* first = engine::GameObject::Create("ChildrenManager")->AddComponent<ChildrenManager>();
    Frames(1);
    EXPECT_EQ(ChildrenManager::instance, first);
    EXPECT_EQ(ChildrenManager::GetCurrentIDChild(), 12);
    // The handle turns false once its object is destroyed, which a plain pointer couldn't show.
    // The frame below gives the second copy time to go, and the instance must still be the first.
    engine::Ref<engine::GameObject> second(engine::GameObject::Create("ChildrenManager"));
    second->AddComponent<ChildrenManager>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(ChildrenManager::instance, first);
}

// The service's start readies the screen-time timer for the restored child, loads the pet
// catalogue and runs the active pet's needs clock; disconnected, only the clock runs.
TEST_F(ChildrenManagerTest, StartingTheServiceStartsTheTimerAndThePetClock) {
    for (bool disconnect : {false, true}) {
        SCOPED_TRACE(disconnect ? "disconnected" : "connected");
        // This switch is static and outlives the test, hence the reset after the loop; left on, it
        // would make later tests run disconnected.
        API::disconnect = disconnect;
        ZukaChild kid = Child(12);
        kid.pets = PetNeeds::GetZukaPetsInitials("pet_cat_1");
        dm->zukaUser.parent.children = {Child(7), kid};
        Store("12");
        PlayerPrefs::SetInt("USER_TIME_LIMI12", 30);
        // Both are static and were filled by the connected round, so they are emptied to show what
        // the current round does by itself.
        PetItems::petCatalog.reset();
        PetNeeds::currentPetSelected.clear();
        // Disconnected, the service restores no selection: the child is picked beforehand.
        if (disconnect) ChildrenManager::GetCurrentZukaChild();
        auto* service = engine::GameObject::Create("ChildrenManager");
        service->AddComponent<ChildrenManager>();
        Frames(2);
        ASSERT_TRUE(dm->TIMER);
        EXPECT_EQ(dm->TIMER->ready, !disconnect);
        if (!disconnect) {
            EXPECT_EQ(dm->TIMER->childId, 12);
            EXPECT_EQ(dm->TIMER->PlayerPrefChildId(), "USER_TIME_LIMI12");
            EXPECT_EQ(PlayerPrefs::GetInt("USER_TIME_LIMI12"), 30);  // not ready yet at the reset
        }
        EXPECT_EQ(PetItems::petCatalog.has_value(), !disconnect);
        EXPECT_EQ(PetNeeds::currentPetSelected, "pet_cat_1");
        EXPECT_TRUE(PetNeeds::state().timeConsume.IsRunning());
        // The clock must not outlive the service. Destroying the object at once lets the next line
        // check that without running another frame.
        engine::DestroyImmediate(service);
        EXPECT_FALSE(PetNeeds::state().timeConsume.IsRunning());
        // The connected round leaves the flag true, and the disconnected round expects it false.
        dm->TIMER->ready = false;
    }
    API::disconnect = false;
}

TEST_F(ChildrenManagerTest, RefreshKeepsAStoredChildAndFindsNoneForAnUnknownOne) {
    dm->zukaUser.parent.children = {Child(7), Child(12)};
    Store("12");
    ChildrenManager::RefreshCurrentChild();
    ASSERT_NE(ChildrenManager::currentZukaChild(), nullptr);
    EXPECT_EQ(ChildrenManager::currentZukaChild()->childId, 12);

    // Unlike GetCurrentZukaChild, which falls back to the first child, a refresh leaves none
    // selected for an id the account lacks. With nothing stored, as in the last step, it does go
    // to the first child.
    Store("99");
    engine::Debug::Capture cap;
    ChildrenManager::RefreshCurrentChild();
    EXPECT_EQ(ChildrenManager::currentZukaChild(), nullptr);
    EXPECT_TRUE(cap.Contains("<childrenmanager> - ZukaChild not found"));

    Store("");
    ChildrenManager::RefreshCurrentChild();
    EXPECT_EQ(ChildrenManager::GetCurrentIDChild(), 7);
}

TEST_F(ChildrenManagerTest, CurrentChildIsTheRecordInsideTheAccount) {
    dm->zukaUser.parent.children = {Child(7, "Ana"), Child(12, "Luz")};
    Store("12");
    ChildrenManager::RefreshCurrentChild();
    ZukaChild updated = Child(12, "Luz Maria");
    updated.coins = 40;
    // The record is matched by childId, so the second entry is the one overwritten. The address
    // comparison below shows that the current child is that very entry.
    ASSERT_TRUE(ChildrenManager::SetZukaChildInAccount(updated));
    EXPECT_EQ(dm->zukaUser.parent.children[1].coins, 40);
    EXPECT_EQ(ChildrenManager::currentZukaChild(), &dm->zukaUser.parent.children[1]);

    // The account's list replaced whole (a new download) is seen at once.
    dm->zukaUser.parent.children = {Child(12, "Luz")};
    // Child 12 has moved from index 1 to index 0, so a kept index or pointer would not do; the
    // child has to be found by its id again.
    EXPECT_EQ(ChildrenManager::currentZukaChild()->name, "Luz");
}

TEST_F(ChildrenManagerTest, PositionOfAnUnknownChildIsNone) {
    dm->zukaUser.parent.children = {Child(7), Child(12)};
    EXPECT_EQ(ChildrenManager::GetPositionZukaChildById("7"), 0);
    EXPECT_EQ(ChildrenManager::GetPositionZukaChildById("12"), 1);
    engine::Debug::Capture cap;
    // Position 0 is a real answer, the first child, so a missing child needs an empty optional
    // instead of a number.
    EXPECT_EQ(ChildrenManager::GetPositionZukaChildById("99"), std::nullopt);
    EXPECT_TRUE(cap.Contains("<child><position> - Position child not found"));
}

TEST_F(ChildrenManagerTest, FirstNameIsTheTextBeforeTheFirstBlank) {
    const std::pair<const char*, const char*> cases[] = {{"Ana María", "Ana"}, {"Tomás", "Tomás"}, {"", ""}};
    for (const auto& [name, first] : cases) {
        dm->zukaUser.parent.children = {Child(3, name)};
        Store("3");
        ChildrenManager::RefreshCurrentChild();
        EXPECT_EQ(ChildrenManager::GetFirstName(), first) << name;
    }
}

// Two empty courses come before the first student, 31, so a search that looks only at the first
// level finds nobody.
School SchoolWithEmptyFirstLevel() {
    School school;
    school.levels = {Level(1, "first", {Course("c1", "A", {}), Course("c2", "B", {})}),
                     Level(2, "second", {Course("c3", "C", {StudentOf(31), StudentOf(32)})})};
    return school;
}

TEST_F(ChildrenManagerTest, SchoolFirstStudentSkipsEmptyCourses) {
    UseSchool(SchoolWithEmptyFirstLevel());
    Store("");
    ChildrenManager::RefreshCurrentChild();
    ASSERT_NE(ChildrenManager::currentStudent(), nullptr);
    EXPECT_EQ(ChildrenManager::currentStudent()->childId, 31);
    EXPECT_EQ(ChildrenManager::currentStudentCourse()->courseId, "c3");
    EXPECT_EQ(ChildrenManager::currentStudentLevel()->schoolLevelId, 2);
    EXPECT_TRUE(ChildrenManager::studentFounded);
    EXPECT_EQ(DataManager::ZUKA_CHILD_SET_APP, "31");
    // Level and course are stored beside the child's id; SchoolStudentRestoredFromTheStoredIds
    // starts from the three together.
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::SCHOOL_LEVEL_SET), "2");
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::SCHOOL_COURSE_SET), "c3");
    EXPECT_EQ(ChildrenManager::GetCurrentIDChild(), 31);

    // The current student removed: a second search starts again from the first level.
    auto& course = dm->school->levels[1].courses[0].children;
    // Erasing moves student 32 into the first slot, yet the current student becomes null and not
    // 32, as 31 is gone and nobody has been chosen in its place. Only the search by
    // GetCurrentStudent picks 32.
    course.erase(course.begin());
    EXPECT_EQ(ChildrenManager::currentStudent(), nullptr);
    ChildrenManager::GetCurrentStudent();
    ASSERT_NE(ChildrenManager::currentStudent(), nullptr);
    EXPECT_EQ(ChildrenManager::currentStudent()->childId, 32);
    EXPECT_EQ(ChildrenManager::GetCurrentIDChild(), 32);
}

TEST_F(ChildrenManagerTest, SchoolStudentRestoredFromTheStoredIds) {
    UseSchool(SchoolWithEmptyFirstLevel());
    DataManager::SetSchoolLevelSet("2");
    DataManager::SetSchoolCourseSet("c3");
    // 32 is the second student of its course, so getting it back shows the stored ids at work and
    // not the search for a first student.
    Store("32");
    ChildrenManager::RefreshCurrentChild();
    ASSERT_NE(ChildrenManager::currentStudent(), nullptr);
    EXPECT_EQ(ChildrenManager::currentStudent()->childId, 32);
    // A family child with the same id is not the one played in school mode.
    dm->zukaUser.parent.children = {Child(32, "Other")};
    EXPECT_EQ(ChildrenManager::CurrentChild(), ChildrenManager::currentStudent());
}

TEST_F(ChildrenManagerTest, SchoolWithoutStudentsSelectsNone) {
    School school;
    school.levels = {Level(1, "first", {Course("c1", "A", {})})};
    UseSchool(school);
    Store("");
    ChildrenManager::RefreshCurrentChild();
    EXPECT_EQ(ChildrenManager::currentStudent(), nullptr);
    EXPECT_FALSE(ChildrenManager::studentFounded);
    EXPECT_EQ(ChildrenManager::GetCurrentIDChild(), 0);
}

TEST_F(ChildrenManagerTest, SetStudentInSchoolReplacesTheStoredStudent) {
    UseSchool(SchoolWithEmptyFirstLevel());
    Store("");
    ChildrenManager::RefreshCurrentChild();
    Student updated = StudentOf(31, "Renamed");
    updated.coins = 9;
    ChildrenManager::SetStudentInSchool(updated);
    EXPECT_EQ(ChildrenManager::currentStudent()->name, "Renamed");
    EXPECT_EQ(dm->school->levels[1].courses[0].children[0].coins, 9);
}

TEST_F(ChildrenManagerTest, ProgressFollowsTheLanguage) {
    IntelligenceDataChild en;
    LearningActivityData a, b;
    a.slug = "one";
    a.intelligence.slug = "LIN";
    b.slug = "two";
    b.intelligence.slug = "MAT";
    en.learningActivities = {a, b};
    ChildrenManager::inteEN = en;

    DataManager::lang = LANGUAGE::EN;
    ChildrenManager::RefreshIntelligenceDataByLanguage();
    ASSERT_NE(ChildrenManager::inteCurrentZukaChild(), nullptr);
    // Activities are picked by the slug of their intelligence: of "one" (LIN) and "two" (MAT),
    // just "one" comes back.
    auto lin = ChildrenManager::GetLearningActivitiesByLanguage("LIN", "EN");
    ASSERT_EQ(lin.size(), 1u);
    EXPECT_EQ(lin[0].slug, "one");

    DataManager::lang = LANGUAGE::PT;  // PT has no record: it is still the one read
    ChildrenManager::RefreshIntelligenceDataByLanguage();
    EXPECT_EQ(ChildrenManager::inteCurrentZukaChild(), nullptr);
    DataManager::lang = LANGUAGE::_null;  // any other value changes nothing
    ChildrenManager::RefreshIntelligenceDataByLanguage();
    EXPECT_EQ(ChildrenManager::inteCurrentLanguage, LANGUAGE::PT);
}

TEST_F(ChildrenManagerTest, SchoolIntelligenceSumsEveryStudentsFile) {
    UseSchool(SchoolWithEmptyFirstLevel());
    DataManager::lang = LANGUAGE::ES;
    Intelligence lin;
    lin.intelligenceId = 1;
    lin.slug = "LIN";
    lin.completeness = 10;
    IntelligenceDataChild progress;
    progress.intelligences = {lin};
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceChildData(progress, "31", "ES"));
    lin.completeness = 5;
    progress.intelligences = {lin};
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceChildData(progress, "32", "ES"));

    // Both students have progress in the same intelligence, LIN, so the result is one entry with
    // the sum 10 + 5 = 15, not two entries or an average.
    ChildrenManager::CalculateSchoolIntelligence();
    EXPECT_EQ(ChildrenManager::linealStudentInSchool.size(), 2u);
    EXPECT_EQ(ChildrenManager::intelligencesStudent.size(), 2u);
    ASSERT_EQ(ChildrenManager::schoolIntelligenceData.intelligences.size(), 1u);
    EXPECT_FLOAT_EQ(ChildrenManager::schoolIntelligenceData.intelligences[0].completeness, 15.0f);
}

// The reply names its child: that child takes the pets, whichever child is current, and its
// coins and items stay the device's.
TEST_F(ChildrenManagerTest, APetReplyUpdatesOnlyThePetsOfTheChildItNames) {
    dm->zukaUser.parent.children = {Child(7), Child(12)};
    // The reply below brings 3 coins, no items and the name Luz, so a whole-record overwrite would
    // show: the 40 coins, the two items and the name Kid must all survive.
    dm->zukaUser.parent.children[1].coins = 40;
    dm->zukaUser.parent.children[1].items.resize(2);
    Store("7");  // another child became current while the request travelled
    ChildrenManager::RefreshCurrentChild();
    ASSERT_TRUE(API_Pet::DoParse_PetList(R"({"childId":12,"name":"Luz","coins":3,"items":[],"pets":[{"petId":5}]})"));
    const auto& children = dm->zukaUser.parent.children;
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].childId, 7);
    EXPECT_TRUE(children[0].pets.empty());
    EXPECT_EQ(children[1].childId, 12);
    ASSERT_EQ(children[1].pets.size(), 1u);
    EXPECT_EQ(children[1].pets[0].petId, 5);
    EXPECT_EQ(children[1].coins, 40);
    EXPECT_EQ(children[1].items.size(), 2u);
    EXPECT_EQ(children[1].name, "Kid");
    EXPECT_EQ(ChildrenManager::currentZukaChild(), &dm->zukaUser.parent.children[0]);
    // A reply for a child the account does not have changes nothing.
    ASSERT_TRUE(API_Pet::DoParse_PetList(R"({"childId":99,"pets":[{"petId":8}]})"));
    // The reference still points at the account's own list, so it would show an entry added for
    // 99. The parse reports success even though no child takes the pets.
    EXPECT_EQ(children.size(), 2u);
    EXPECT_TRUE(children[0].pets.empty());
}

TEST_F(ChildrenManagerTest, APetReplyInSchoolModeUpdatesTheStoredStudent) {
    UseSchool(SchoolWithEmptyFirstLevel());
    Store("");
    ChildrenManager::RefreshCurrentChild();
    ASSERT_TRUE(API_Pet::DoParse_PetList(R"({"childId":31,"name":"Pupil","pets":[{"petId":5},{"petId":6}]})"));
    // Read once from the school and once through the current student, as both have to show the new
    // pets.
    EXPECT_EQ(dm->school->levels[1].courses[0].children[0].pets.size(), 2u);
    EXPECT_EQ(ChildrenManager::currentStudent()->pets.size(), 2u);
}

TEST_F(ChildrenManagerTest, SchoolModeFollowsTheAccessLevel) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"school":{"schoolId":3}})", false},
        {R"({"accessLevel":null,"school":{"schoolId":3}})", false},
        {R"({"accessLevel":"null","school":{"schoolId":3}})", false},
        {R"({"accessLevel":"TEACHER","school":{"schoolId":3}})", true},
    };
    // A missing level, a null and the text "null" all count as no school, although each row gives
    // one; only "TEACHER" turns the mode on here. The static schoolMode is read after FromSchool
    // and has to agree with it.
    for (const auto& [json, school] : cases) {
        auto parent = NotSoSimpleJSON::Parse<Parent>(json);
        ASSERT_TRUE(parent) << json;
        dm->zukaUser.parent = *parent;
        EXPECT_EQ(dm->FromSchool(), school) << json;
        EXPECT_EQ(DataManager::schoolMode, school) << json;
    }
}

}  // namespace
}  // namespace vandoria
