#pragma once
#include <string>

#include "backend/records/JsonRecord.h"
#include "backend/records/Parent.h"
#include "backend/records/TokenDTO.h"

namespace vandoria {

// The signed-in account, kept in "zuka_user_data.json".
struct ZukaUser {
    TokenDTO token;
    Parent parent;
};
VANDORIA_JSON_RECORD(ZukaUser, token, parent)

// The reply of login and of sign-up credentials.
struct ParentLogin {
    Parent parent;
    std::string accessToken;
    std::string tokenType;
};
VANDORIA_JSON_RECORD(ParentLogin, parent, accessToken, tokenType)

}  // namespace vandoria
