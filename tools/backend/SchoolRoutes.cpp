// A school account's school, levels and courses (its students go through /child).
#include <httplib.h>

#include "tools/backend/BackendServer.h"
#include "tools/backend/JsonInput.h"
#include "tools/backend/SchoolTree.h"

namespace backendserver {

namespace {

// The school a body names ({"school": {"schoolId"}} or {"schoolLevel": {"school": ...}}).
long long SchoolIdOf(const Json& body) {
    // When "schoolLevel" is present only the school inside it counts: {"schoolLevel": {"school":
    // {"schoolId": 7}}} gives 7, even if the body has a "school" of its own. A missing school
    // gives -1.
    const Json* level = Object(body, "schoolLevel");
    const Json* school = Object(level ? *level : body, "school");
    return school ? Number(*school, "schoolId", -1) : -1;
}

}  // namespace

// Levels are nested in the school and courses in their level, so handlers find their target
// through the account and change it in place. Those that change something answer with
// Reply::Changed, the reading one with Reply::Json.
void BackendServer::AddSchoolRoutes() {
    Route("GET", R"(/school/(-?\d+))", true, [](Call& call) {
        auto id = IdOf(call.req.matches[1]);
        // An id that does not fit 64 bits is answered like an unknown one.
        Json* school = id ? SchoolTree::School(*call.account, *id) : nullptr;
        if (!school) return Reply::Error(404, "no such school");
        return Reply::Json(*school);
    });

    Route("POST", "/school", true, [](Call& call) {
        Json* school = SchoolTree::School(*call.account, Number(call.body, "schoolId", -1));
        if (!school) return Reply::Error(404, "no such school");
        // Only these three members can be changed, and only by strings; a missing or mistyped one
        // leaves the old value, and other members of the body are ignored.
        for (const char* key : {"name", "slug", "accessCode"})
            if (call.body.contains(key) && call.body[key].is_string()) (*school)[key] = call.body[key];
        return Reply::Changed(*school);
    });

    Route("PUT", "/school-level", true, [this](Call& call) {
        Json* school = SchoolTree::School(*call.account, SchoolIdOf(call.body));
        if (!school) return Reply::Error(404, "no such school");
        // If the school has no "levels" yet, operator[] adds a null member and push_back turns it
        // into an array.
        Json level = {
            {"schoolLevelId", store_.NextId("level")}, {"slug", Text(call.body, "slug")}, {"courses", Json::array()}};
        (*school)["levels"].push_back(level);
        return Reply::Changed(level);
    });

    Route("POST", "/school-level", true, [](Call& call) {
        // The school the body names must be found before the level is looked up, so a level id
        // alone is not enough.
        if (!SchoolTree::School(*call.account, SchoolIdOf(call.body))) return Reply::Error(404, "no such school");
        Json* level = SchoolTree::Level(*call.account, Number(call.body, "schoolLevelId", -1));
        if (!level) return Reply::Error(404, "no such level");
        (*level)["slug"] = Text(call.body, "slug");
        return Reply::Changed(*level);
    });

    Route("DELETE", R"(/school-level/(-?\d+))", true, [](Call& call) {
        // The path carries only the level's id, so the search stays within the account's school.
        Json* school = SchoolTree::School(*call.account);
        auto id = IdOf(call.req.matches[1]);
        if (!school || !id) return Reply::Error(404, "no such level");
        Json& levels = (*school)["levels"];
        for (auto it = levels.begin(); it != levels.end(); ++it) {
            if (Number(*it, "schoolLevelId", -1) != *id) continue;
            // The courses go with the level, being nested in it. Erasing invalidates the iterator,
            // so the handler returns at once.
            levels.erase(it);
            return Reply::Changed(Json::object());
        }
        return Reply::Error(404, "no such level");
    });

    Route("PUT", "/course", true, [this](Call& call) {
        // The level reference serves twice: SchoolIdOf reads the school inside it, and its own
        // "schoolLevelId" picks the level. Without it the answer is "no such level" at the latest.
        const Json* ref = Object(call.body, "schoolLevel");
        if (!SchoolTree::School(*call.account, SchoolIdOf(call.body))) return Reply::Error(404, "no such school");
        Json* level = ref ? SchoolTree::Level(*call.account, Number(*ref, "schoolLevelId", -1)) : nullptr;
        if (!level) return Reply::Error(404, "no such level");
        // Makes sure there is an array to push into, replacing a "courses" member of another type.
        if (!level->contains("courses") || !(*level)["courses"].is_array()) (*level)["courses"] = Json::array();
        // Course ids are text, unlike level ids: the number 12 becomes "C12". Lookups therefore
        // compare strings.
        Json course = {{"courseId", "C" + std::to_string(store_.NextId("course"))},
                       {"slug", Text(call.body, "slug")},
                       {"children", Json::array()}};
        (*level)["courses"].push_back(course);
        return Reply::Changed(course);
    });

    // The game's rename leaves the course's school unfilled (id 0): the course is looked for in
    // the token's own school only, so another school's course stays out of reach either way.
    Route("POST", "/course", true, [](Call& call) {
        const long long schoolId = SchoolIdOf(call.body);
        // An id of 0 becomes -1, the value SchoolIdOf also gives when the body names no school; a
        // positive id is passed on and must be found.
        if (!SchoolTree::School(*call.account, schoolId > 0 ? schoolId : -1))
            return Reply::Error(404, "no such school");
        Json* course = SchoolTree::Course(*call.account, Text(call.body, "courseId"));
        if (!course) return Reply::Error(404, "no such course");
        (*course)["slug"] = Text(call.body, "slug");
        return Reply::Changed(*course);
    });

    // The pattern takes any text, since course ids are not plain numbers; an id that matches
    // nothing ends in the 404 at the bottom.
    Route("DELETE", "/course/(.+)", true, [](Call& call) {
        Json* school = SchoolTree::School(*call.account);
        const std::string id = call.req.matches[1];
        if (!school) return Reply::Error(404, "no such course");
        for (auto& level : (*school)["levels"]) {
            // A level without a course array is skipped, so it does not stop the search in the
            // levels after it.
            if (!level.contains("courses") || !level["courses"].is_array()) continue;
            Json& courses = level["courses"];
            for (auto it = courses.begin(); it != courses.end(); ++it) {
                if (Text(*it, "courseId") != id) continue;
                // Only the first course with this id is removed. Returning here also ends both
                // loops before the invalidated iterator could be used.
                courses.erase(it);
                return Reply::Changed(Json::object());
            }
        }
        return Reply::Error(404, "no such course");
    });
}

}  // namespace backendserver
