/*
 * Carries what the sign-up, login, password and profile requests send about a parent. Two of the
 * bodies are built from a Parent by copying selected fields, so a later change to that Parent does
 * not reach a body already made. The profile body keeps whole Language records, while the
 * personal-data body reduces each one to its id.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "backend/records/ChildDTO.h"
#include "backend/records/JsonRecord.h"
#include "backend/records/Language.h"
#include "backend/records/Parent.h"

namespace vandoria {

// Body of sign-up credentials and of login (`deviceUid` empty at login).
struct ParentCredentialDTO {
    std::string email;
    std::string password;
    std::string deviceUid;

    ParentCredentialDTO() = default;
    // Takes the texts by value and moves them in, so a caller that is done with its strings can
    // move them too.
    ParentCredentialDTO(std::string email, std::string password, std::string deviceUid)
        : email(std::move(email)), password(std::move(password)), deviceUid(std::move(deviceUid)) {}
};
VANDORIA_JSON_RECORD(ParentCredentialDTO, email, password, deviceUid)

// Body of the change-password request.
struct ParentPasswordDTO {
    std::string password;

    ParentPasswordDTO() = default;
    // Explicit, so that a plain string never turns into a password body by implicit conversion.
    explicit ParentPasswordDTO(std::string password) : password(std::move(password)) {}
};
VANDORIA_JSON_RECORD(ParentPasswordDTO, password)

// Body of the profile update (API_Parent.ParentProfileDTO).
struct ParentProfileDTO {
    // Wider than Parent's int id, so the copy in the constructor cannot lose digits.
    std::int64_t parentId = 0;
    std::string firstName;
    std::string lastName;
    int yearOfBirth = 0;
    std::string location;
    std::string timezone;
    bool receiveMarketingEmails = false;
    bool receiveWeeklyEmails = false;
    Language language;
    Language secondaryLanguage;

    ParentProfileDTO() = default;
    // Leaves out e-mail, password, `confirmed`, position, access level, school and children: a
    // profile update made here carries none of them.
    explicit ParentProfileDTO(const Parent& p)
        : parentId(p.parentId),
          firstName(p.firstName),
          lastName(p.lastName),
          yearOfBirth(p.yearOfBirth),
          location(p.location),
          timezone(p.timezone),
          receiveMarketingEmails(p.receiveMarketingEmails),
          receiveWeeklyEmails(p.receiveWeeklyEmails),
          language(p.language),
          secondaryLanguage(p.secondaryLanguage) {}
};
VANDORIA_JSON_RECORD(ParentProfileDTO, parentId, firstName, lastName, yearOfBirth, location, timezone,
                     receiveMarketingEmails, receiveWeeklyEmails, language, secondaryLanguage)

// Body of the sign-up personal-data request: the parent's data and the first child.
struct ParentPersonalDataDTO {
    std::string email;
    std::string firstName;
    std::string lastName;
    int yearOfBirth = 0;
    std::string location;
    bool confirmed = false;
    std::string timezone;
    bool receiveMarketingEmails = false;
    bool receiveWeeklyEmails = false;
    // An id of 0 is passed on as it is; a Language has it until an id is set, and a preset gets it
    // when the catalogue has no matching entry.
    LanguageDTO language;
    LanguageDTO secondaryLanguage;
    // A list, although the constructor below puts exactly one child in it.
    std::vector<ChildDTO> childs;

    ParentPersonalDataDTO() = default;
    // Copies the parent's data, its languages as ids only, and `child` as the only child.
    ParentPersonalDataDTO(const Parent& p, const ChildDTO& child)
        : email(p.email),
          firstName(p.firstName),
          lastName(p.lastName),
          yearOfBirth(p.yearOfBirth),
          location(p.location),
          confirmed(p.confirmed),
          timezone(p.timezone),
          receiveMarketingEmails(p.receiveMarketingEmails),
          receiveWeeklyEmails(p.receiveWeeklyEmails),
          language(p.language.languageId),
          secondaryLanguage(p.secondaryLanguage.languageId),
          childs{child} {}
};
VANDORIA_JSON_RECORD(ParentPersonalDataDTO, email, firstName, lastName, yearOfBirth, location, confirmed, timezone,
                     receiveMarketingEmails, receiveWeeklyEmails, language, secondaryLanguage, childs)

}  // namespace vandoria
