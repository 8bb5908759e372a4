#pragma once
#include <string>

#include "backend/records/JsonRecord.h"

namespace vandoria {

// The account's access token, sent as the "Authorization" header.
struct TokenDTO {
    std::string accessToken;
    std::string tokenType;
};
VANDORIA_JSON_RECORD(TokenDTO, accessToken, tokenType)

}  // namespace vandoria
