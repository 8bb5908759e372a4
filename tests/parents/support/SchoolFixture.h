#pragma once
// The teachers' area over a loopback back end: a school account (director or teacher) with a
// stored school, in the houses menu, through the gate into the section.
#include <string>
#include <vector>

#include "backend/API.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/offline/InternetCheck.h"
#include "parents/school/UIHeaderCourse.h"
#include "parents/school/UIHeaderLevel.h"
#include "parents/school/UIStudentCardProfile.h"
#include "parents/support/ParentsFixture.h"
#include "support/LoopbackServer.h"

namespace parentstest {

class SchoolTest : public ParentsTest {
protected:
    SchoolTest() {
        // A tablet's window: the hierarchy shows two levels with their courses without a drag.
        engine::Screen::SetResolution(1280, 800);
        vandoria::API::urlServer = server.baseUrl();
        vandoria::InternetCheck::probeUrl = server.baseUrl() + "/probe";
        server.On("GET", "/probe", {204, ""});
    }
    // Logged in as a school's staff with `school` stored, `playing` the playing student of
    // level `level` and course `course`, in the section's profiles tab.
    void Enter(const vandoria::School& school, bool director, const std::string& level, const std::string& course,
               const std::string& playing) {
        Boot();
        LogIn();
        vandoria::DataManager* dm = vandoria::DataManager::instance;
        dm->school = school;
        dm->zukaUser.parent.school = school;
        dm->zukaUser.parent.accessLevel = director ? "DIRECTOR" : "TEACHER";
        vandoria::DataManager::schoolMode = true;
        vandoria::DataManager::SetZukaChildSet(playing);
        vandoria::DataManager::SetSchoolLevelSet(level);
        vandoria::DataManager::SetSchoolCourseSet(course);
        vandoria::ChildrenManager::RefreshCurrentChild();
        ASSERT_TRUE(dm->SaveZukaUserData());
        ASSERT_TRUE(dm->SaveSchoolData());
        EnterMenu();
        EnterSection();
    }
    static vandoria::Student St(int id, const std::string& name, int age = 5) {
        return vandoria::Student(id, age, "FF4953", "", name, 0);
    }
    static vandoria::School SchoolOf(std::vector<vandoria::Level> levels) {
        return vandoria::School(3, "Sol", 30, "CL", std::move(levels));
    }
    vandoria::School& Stored() { return *vandoria::DataManager::instance->school; }

    // The rows and cards the view shows now, in the hierarchy's order.
    std::vector<vandoria::UIHeaderLevel*> Levels() const {
        std::vector<vandoria::UIHeaderLevel*> out;
        for (auto& r : section->headerLevels)
            if (r) out.push_back(r.get());
        return out;
    }
    std::vector<vandoria::UIHeaderCourse*> Courses() const {
        std::vector<vandoria::UIHeaderCourse*> out;
        for (auto& r : section->headerCourses)
            if (r) out.push_back(r.get());
        return out;
    }
    vandoria::UIHeaderLevel* LevelRow(const std::string& slug) const {
        for (auto* r : Levels())
            if (!r->isToAdd && r->levelInfo.slug == slug) return r;
        return nullptr;
    }
    vandoria::UIHeaderCourse* CourseRow(const std::string& slug) const {
        for (auto* r : Courses())
            if (!r->isToAdd && r->courseInfo.slug == slug) return r;
        return nullptr;
    }
    engine::Transform* Cards() const { return section->contentScrollStudentCardsProfiles.get(); }
    // The cards of the row object `row` ("Row_M0"), in order.
    std::vector<vandoria::UIStudentCardProfile*> CardsIn(const std::string& row) const {
        std::vector<vandoria::UIStudentCardProfile*> out;
        engine::Transform* t = Cards()->Find(row);
        if (!t) return out;
        for (int i = 0; i < t->childCount(); ++i)
            if (auto* c = t->GetChild(i)->gameObject()->GetComponent<vandoria::UIStudentCardProfile>())
                out.push_back(c);
        return out;
    }
    // The names of the cards content's children, in order ("Header_A", "Row_A0", ...).
    std::vector<std::string> CardObjects() const {
        std::vector<std::string> out;
        for (int i = 0; i < Cards()->childCount(); ++i) out.push_back(Cards()->GetChild(i)->gameObject()->name);
        return out;
    }
    vandoria::UIStudentCardProfile* CardOf(const std::string& name) const {
        for (int i = 0; i < Cards()->childCount(); ++i) {
            engine::Transform* row = Cards()->GetChild(i);
            for (int k = 0; k < row->childCount(); ++k)
                if (auto* c = row->GetChild(k)->gameObject()->GetComponent<vandoria::UIStudentCardProfile>();
                    c && c->student.name == name)
                    return c;
        }
        return nullptr;
    }
    int Sent(const std::string& method, const std::string& path) const {
        int n = 0;
        for (const auto& r : server.requests())
            if (r.method == method && r.path == path) ++n;
        return n;
    }
    // The requests other than the probe, as "METHOD path".
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            if (r.path != "/probe") out.push_back(r.method + " " + r.path);
        return out;
    }
    // A finger from `from` to `to` over `steps` frames.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 12) {
        engine::InputSimulator::PressFinger(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::InputSimulator::MoveFinger(0, from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        engine::InputSimulator::ReleaseFinger(0);
        Frames(2);
    }
    // Points the mouse at `at` and lets the event system see it.
    void Point(engine::Vector2 at) {
        engine::InputSimulator::MoveMouse(at);
        Frames(2);
    }

    testsupport::LoopbackServer server;
};

}  // namespace parentstest
