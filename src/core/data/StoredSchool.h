#pragma once
// Look-ups and local edits of the stored school (DataManager::school), for the parents'
// section and the top bar in school mode. Ids are compared as text. The edits change the
// school in memory only: the caller saves it (DataManager::SaveSchoolData).
#include <string>

#include "backend/records/School.h"

namespace vandoria {

class StoredSchool {
public:
    // The stored school; null without a data store or a school.
    static School* Get();
    // The first level whose id text is `id`; null without a school, levels or match.
    static Level* GetLevelInSchool(const std::string& id);
    // The first course `id` of the level `levelId`, or of any level in order when `levelId`
    // is empty; null when none.
    static Course* GetCourseInSchool(const std::string& id, const std::string& levelId);
    // Removes every course `id` from the level `levelId` (every level when empty); the
    // number removed.
    static int DeletedCourse(const std::string& id, const std::string& levelId);
    // Removes every level whose id text is `id`; the number removed.
    static int DeletedLevel(const std::string& id);
    // Removes the student whose id text is `id` from the first course listing it (levels and
    // courses in order), or from the first course `fromCourse` listing it: one entry, the
    // last of that course's list. False when none was removed.
    static bool DeleteStudent(const std::string& id, const std::string& fromCourse);
};

}  // namespace vandoria
