#pragma once
// Finding records inside an account: its children, and for a school account its levels,
// courses and their students.
#include <string>

#include "tools/backend/Store.h"

namespace backendserver {

class SchoolTree {
public:
    // The account's school when it has one and it carries that id (any id when `schoolId` < 0).
    static Json* School(Json& account, long long schoolId = -1);
    static Json* Level(Json& account, long long schoolLevelId);
    static Json* Course(Json& account, const std::string& courseId);
    // A child of the account, or a student of its school.
    static Json* Child(Json& account, long long childId);
    static bool RemoveChild(Json& account, long long childId);
};

}  // namespace backendserver
