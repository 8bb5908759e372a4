#include "backend/JsonHelper.h"

#include "util/json/JsonLimits.h"

namespace vandoria {

std::string JsonHelper::WrapList(const std::string& reply) {
    // The reply goes in as one value written again, so it can only ever be the one member's
    // value; a reply that is not readable JSON gives a wrapper that is not either.
    if (JsonLimits::CheckText(reply)) return "{\"Items\": -}";
    auto items = nlohmann::ordered_json::parse(reply, nullptr, false);
    if (items.is_discarded()) return "{\"Items\": -}";
    return "{ \"Items\": " + items.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "}";
}

}  // namespace vandoria
