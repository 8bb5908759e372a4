/*
 * Finds and trims data in the one school held by DataManager, walking its levels, their courses
 * and each course's children in stored order. The look-ups and edits start from Get() and give
 * null, 0 or false when there is no school. The pointers handed out lead into the stored lists
 * themselves, so a change made through them changes the school, and they must not be kept across
 * an edit that removes elements.
 */
#include "core/data/StoredSchool.h"

#include <algorithm>

#include "engine/core/Debug.h"

#include "core/data/DataManager.h"

using engine::Debug;

namespace vandoria {

namespace {

bool IsStudent(const Student& student, const std::string& id) { return std::to_string(student.childId) == id; }

}  // namespace

School* StoredSchool::Get() {
    if (!DataManager::instance || !DataManager::instance->school) return nullptr;
    // Turns the holder's content into a plain pointer; DataManager keeps the ownership.
    return &*DataManager::instance->school;
}

Level* StoredSchool::GetLevelInSchool(const std::string& id) {
    Debug::Log("<school><level> = GetLevelInSchool " + id);
    School* school = Get();
    if (!school) return nullptr;
    if (school->levels.empty()) {
        Debug::LogError("<school><data> - Levels in School are NULL");
        return nullptr;
    }
    for (Level& level : school->levels) {
        if (std::to_string(level.schoolLevelId) != id) continue;
        Debug::Log("- Founded: " + level.slug);
        return &level;
    }
    return nullptr;
}

Course* StoredSchool::GetCourseInSchool(const std::string& id, const std::string& levelId) {
    Debug::LogWarning("<school><course> = GetCourseInSchool() for cr: " + id + " in lv: " + levelId);
    School* school = Get();
    if (!school) return nullptr;
    for (Level& level : school->levels) {
        // An empty levelId switches this filter off, so the search runs through all levels.
        if (!levelId.empty() && std::to_string(level.schoolLevelId) != levelId) continue;
        for (Course& course : level.courses) {
            if (course.courseId != id) continue;
            Debug::Log("<school><course> - FOUND " + course.slug);
            return &course;
        }
        // The named level has been searched without a match, so the remaining levels need no look.
        if (!levelId.empty()) return nullptr;
    }
    return nullptr;
}

int StoredSchool::DeletedCourse(const std::string& id, const std::string& levelId) {
    School* school = Get();
    if (!school) return 0;
    int removed = 0;
    for (Level& level : school->levels) {
        if (!levelId.empty() && std::to_string(level.schoolLevelId) != levelId) continue;
        // Counts add up over the levels: with an empty levelId, a course listed once in two levels
        // gives 2.
        removed += static_cast<int>(std::erase_if(level.courses, [&](const Course& c) { return c.courseId == id; }));
    }
    return removed;
}

int StoredSchool::DeletedLevel(const std::string& id) {
    School* school = Get();
    if (!school) return 0;
    return static_cast<int>(
        std::erase_if(school->levels, [&](const Level& l) { return std::to_string(l.schoolLevelId) == id; }));
}

bool StoredSchool::DeleteStudent(const std::string& id, const std::string& fromCourse) {
    School* school = Get();
    if (!school) return false;
    for (Level& level : school->levels) {
        for (Course& course : level.courses) {
            if (!fromCourse.empty() && course.courseId != fromCourse) continue;
            auto& students = course.children;
            auto last =
                std::find_if(students.rbegin(), students.rend(), [&](const Student& s) { return IsStudent(s, id); });
            if (last == students.rend()) continue;
            // A reverse iterator's base() lies one element further on, hence the std::next. With
            // three students and the match at index 1, last is rbegin + 1 and the erased position
            // is begin + 1.
            students.erase(std::next(last).base());
            Debug::Log("- Removed student");
            return true;
        }
    }
    return false;
}

}  // namespace vandoria
