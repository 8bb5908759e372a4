/*
 * Names a place in the school tree by nesting ids: a course body holds its level, and the level
 * holds its school. Bodies for a new level or course carry no id of their own, while those for a
 * rename add it.
 */
#pragma once
#include <string>

#include "backend/records/JsonRecord.h"

namespace vandoria {

// Bodies of the school requests.

struct SchoolDTO {
    int schoolId = 0;
    std::string name;
    std::string slug;
    std::string accessCode;
};
VANDORIA_JSON_RECORD(SchoolDTO, schoolId, name, slug, accessCode)

struct SchoolDTOMinimal {
    int schoolId = 0;
};
VANDORIA_JSON_RECORD(SchoolDTOMinimal, schoolId)

struct SchoolLevelDTO {
    int schoolLevelId = 0;
    SchoolDTOMinimal school;
};
VANDORIA_JSON_RECORD(SchoolLevelDTO, schoolLevelId, school)

// A new level.
struct SchoolLevelDTO2 {
    SchoolDTOMinimal school;
    std::string slug;
};
VANDORIA_JSON_RECORD(SchoolLevelDTO2, school, slug)

// A renamed level.
struct SchoolLevelDTO3 {
    SchoolDTOMinimal school;
    int schoolLevelId = 0;
    std::string slug;
};
VANDORIA_JSON_RECORD(SchoolLevelDTO3, school, schoolLevelId, slug)

// A new course.
struct SchoolCourseDTO {
    // Must be filled down to `schoolLevel.school.schoolId`; each id left alone is sent as 0.
    SchoolLevelDTO schoolLevel;
    std::string slug;
};
VANDORIA_JSON_RECORD(SchoolCourseDTO, schoolLevel, slug)

// A renamed course.
struct SchoolCourseDTO2 {
    SchoolLevelDTO schoolLevel;
    // A text, unlike the int ids of level and school.
    std::string courseId;
    std::string slug;
};
VANDORIA_JSON_RECORD(SchoolCourseDTO2, schoolLevel, courseId, slug)

}  // namespace vandoria
