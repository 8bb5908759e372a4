/*
 * Holds the records for school staff and their login, each mapped to JSON by the macro after it.
 * Field names double as JSON keys, so renaming a field also changes the text exchanged.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "backend/records/JsonRecord.h"
#include "backend/records/TokenDTO.h"

namespace vandoria {

// A staff member of a school.
struct Account {
    bool disabled = false;
    std::int64_t schoolUserId = 0;
    std::string firstName;
    std::string lastName;
    std::string position;
    std::string email;
    std::string accessLevel;

    // Needed beside the constructor below, since TryParseJson starts from a default-made record.
    Account() = default;
    // Leaves both names empty and `disabled` false.
    Account(std::int64_t schoolUserId, std::string email, std::string position, std::string accessLevel)
        : schoolUserId(schoolUserId),
          position(std::move(position)),
          email(std::move(email)),
          accessLevel(std::move(accessLevel)) {}
};
VANDORIA_JSON_RECORD(Account, disabled, schoolUserId, firstName, lastName, position, email, accessLevel)

// Body of POST "/user".
struct AccountDTO {
    std::int64_t schoolUserId = 0;
    std::string email;
    std::string firstName;
    std::string lastName;
    std::string position;
    std::string accessLevel;
};
VANDORIA_JSON_RECORD(AccountDTO, schoolUserId, email, firstName, lastName, position, accessLevel)

struct AccountLogin {
    Account schoolUser;
    std::string accessToken;
    std::string tokenType;
};
VANDORIA_JSON_RECORD(AccountLogin, schoolUser, accessToken, tokenType)

struct SchoolUser {
    // The token is a nested record here but flat text in AccountLogin; reading one shape as the
    // other raises no error for the missing members, which keep their defaults.
    Account account;
    TokenDTO token;
};
VANDORIA_JSON_RECORD(SchoolUser, account, token)

}  // namespace vandoria
