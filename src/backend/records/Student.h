#pragma once
#include <string>
#include <utility>

#include "backend/records/CourseDTO.h"
#include "backend/records/JsonRecord.h"
#include "backend/records/ZukaChild.h"

namespace vandoria {

// A child of a school course: a ZukaChild with its parent's e-mail and its course.
struct Student : ZukaChild {
    std::string parentEmail;
    CourseDTO course;

    Student() = default;
    Student(int childId, int age, std::string colorAvatar, std::string gender, std::string name, int coins) {
        this->childId = childId;
        this->age = age;
        this->colorAvatar = std::move(colorAvatar);
        this->gender = std::move(gender);
        this->name = std::move(name);
        this->coins = coins;
    }
    // Copies the child's fields; `parentEmail` and `course` stay empty.
    explicit Student(const ZukaChild& child) : ZukaChild(child) {}
};
VANDORIA_JSON_RECORD(Student, childId, age, colorAvatar, gender, name, coins, primaryLanguage, secondaryLanguage,
                     childPreferences, pets, items, parentEmail, course)

}  // namespace vandoria
