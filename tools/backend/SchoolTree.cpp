/*
 * Finds and removes records inside one account's JSON tree, handing back pointers into that tree
 * so callers edit the stored data in place. School is the way in for the other lookups: it tests
 * the school record and makes sure it has a levels array, after which they go down through levels,
 * courses and students. Child and RemoveChild try the account's own children first and turn to the
 * school only when none matches. A null or false result means no record matched.
 */
#include "tools/backend/SchoolTree.h"

#include "tools/backend/JsonInput.h"

namespace backendserver {

namespace {

// Erases the first element of `list` with `key` == `value`; true when one went.
template <class V, class Get>
bool EraseFirst(Json& list, V value, Get get) {
    if (!list.is_array()) return false;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (get(*it) == value) {
            // Erasing invalidates `it`, so the function returns at once instead of going on with
            // the loop.
            list.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace

Json* SchoolTree::School(Json& account, long long schoolId) {
    // Indexing adds a null "school" when the key is missing, which the object test then turns into
    // nullptr.
    Json& school = account["parent"]["school"];
    if (!school.is_object()) return nullptr;
    if (schoolId >= 0 && Number(school, "schoolId", -1) != schoolId) return nullptr;
    if (!school.contains("levels") || !school["levels"].is_array()) school["levels"] = Json::array();
    return &school;
}

Json* SchoolTree::Level(Json& account, long long schoolLevelId) {
    Json* school = School(account);
    if (!school) return nullptr;
    for (auto& level : (*school)["levels"])
        if (Number(level, "schoolLevelId", -1) == schoolLevelId) return &level;
    return nullptr;
}

Json* SchoolTree::Course(Json& account, const std::string& courseId) {
    Json* school = School(account);
    // An empty id finds nothing, even if a course carries an empty courseId.
    if (!school || courseId.empty()) return nullptr;
    for (auto& level : (*school)["levels"]) {
        if (!level.contains("courses") || !level["courses"].is_array()) continue;
        for (auto& course : level["courses"]) {
            if (Text(course, "courseId") != courseId) continue;
            // Callers can append students to the returned course without testing for the array.
            if (!course.contains("children") || !course["children"].is_array()) course["children"] = Json::array();
            return &course;
        }
    }
    return nullptr;
}

Json* SchoolTree::Child(Json& account, long long childId) {
    for (auto& child : account["parent"]["children"])
        if (Number(child, "childId", -1) == childId) return &child;
    Json* school = School(account);
    if (!school) return nullptr;
    for (auto& level : (*school)["levels"]) {
        if (!level.contains("courses") || !level["courses"].is_array()) continue;
        for (auto& course : level["courses"]) {
            if (!course.contains("children") || !course["children"].is_array()) continue;
            for (auto& student : course["children"])
                if (Number(student, "childId", -1) == childId) return &student;
        }
    }
    return nullptr;
}

bool SchoolTree::RemoveChild(Json& account, long long childId) {
    auto id = [](const Json& c) { return Number(c, "childId", -1); };
    // At most one record goes per call: if the id is also among the school's students, that
    // student stays.
    if (EraseFirst(account["parent"]["children"], childId, id)) return true;
    Json* school = School(account);
    if (!school) return false;
    for (auto& level : (*school)["levels"]) {
        if (!level.contains("courses")) continue;
        for (auto& course : level["courses"])
            if (course.contains("children") && EraseFirst(course["children"], childId, id)) return true;
    }
    return false;
}

}  // namespace backendserver
