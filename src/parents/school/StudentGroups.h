#pragma once
// The student cards' groups: by the first character of the first name (as written, so "A"
// and "a" are two groups, capitals first) or by age, in ascending key order, each group's
// students in the course's order.
#include <string>
#include <vector>

#include "backend/records/Student.h"

namespace vandoria {

struct HandlerStudents {
    std::string l;  // the group's key as text: the character, or the age in decimal
    std::vector<Student> students;
};

class StudentGroups {
public:
    // By the first code point of the first name (the name up to its first blank). A name
    // starting with a blank has an empty first name: its group's key is empty and comes first.
    static std::vector<HandlerStudents> ByInitial(const std::vector<Student>& students);
    static std::vector<HandlerStudents> ByAge(const std::vector<Student>& students);
    // The first code point of `text` as UTF-8 and its value; an empty text gives "" and -1.
    static std::string FirstCharacter(const std::string& text, long* value = nullptr);
};

}  // namespace vandoria
