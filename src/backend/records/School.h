#pragma once
#include <string>
#include <utility>
#include <vector>

#include "backend/records/Account.h"
#include "backend/records/JsonRecord.h"
#include "backend/records/Student.h"

namespace vandoria {

// A course of a school level and its students. Course ids are texts.
struct Course {
    std::string courseId;
    std::string slug;  // the course's name
    std::vector<Student> children;

    Course() = default;
    Course(std::string courseId, std::string slug, std::vector<Student> children)
        : courseId(std::move(courseId)), slug(std::move(slug)), children(std::move(children)) {}
};
VANDORIA_JSON_RECORD(Course, courseId, slug, children)

struct Level {
    int schoolLevelId = 0;
    std::string slug;  // the level's name
    std::vector<Course> courses;

    Level() = default;
    Level(int schoolLevelId, std::string slug, std::vector<Course> courses)
        : schoolLevelId(schoolLevelId), slug(std::move(slug)), courses(std::move(courses)) {}
};
VANDORIA_JSON_RECORD(Level, schoolLevelId, slug, courses)

// The school of a staff account, with its levels, courses and students.
struct School {
    int schoolId = 0;
    std::string name;
    std::string slug;
    int licenses = 0;
    std::string country;
    std::string accessCode;
    std::vector<Level> levels;
    std::vector<Account> users;

    School() = default;
    School(int schoolId, std::string name, int licenses, std::string country, std::vector<Level> levels)
        : schoolId(schoolId),
          name(std::move(name)),
          licenses(licenses),
          country(std::move(country)),
          levels(std::move(levels)) {}
};
VANDORIA_JSON_RECORD(School, schoolId, name, slug, licenses, country, accessCode, levels, users)

}  // namespace vandoria
