#include "backend/JsonHelper.h"

namespace vandoria {

std::string JsonHelper::WrapList(const std::string& reply) { return "{ \"Items\": " + reply + "}"; }

}  // namespace vandoria
