#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/records/JsonRecord.h"
#include "backend/records/Language.h"
#include "backend/records/School.h"
#include "backend/records/ZukaChild.h"

namespace vandoria {

// The account of a parent or of a school staff member.
struct Parent {
    int parentId = 0;
    std::string email;
    std::string password;  // never sent inside a Parent
    std::string firstName;
    std::string lastName;
    int yearOfBirth = 0;  // 0 until the parent has given personal data
    std::string location;
    bool confirmed = false;
    std::string timezone;
    bool receiveMarketingEmails = false;
    bool receiveWeeklyEmails = false;
    Language language;
    Language secondaryLanguage;
    std::vector<ZukaChild> children;
    std::string position;
    std::string accessLevel;       // "null" for an account without school access
    std::optional<School> school;  // present for a staff account; written as null when absent

    Parent() = default;
    Parent(int parentId, std::string firstName, std::string lastName, std::string accessLevel)
        : parentId(parentId),
          firstName(std::move(firstName)),
          lastName(std::move(lastName)),
          accessLevel(std::move(accessLevel)) {}
};
VANDORIA_JSON_RECORD(Parent, parentId, email, password, firstName, lastName, yearOfBirth, location, confirmed, timezone,
                     receiveMarketingEmails, receiveWeeklyEmails, language, secondaryLanguage, children, position,
                     accessLevel, school)

}  // namespace vandoria
