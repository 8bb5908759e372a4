#include "backend/endpoints/API_Child.h"

#include <deque>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

#include "backend/records/JsonRecord.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

namespace {
// The shallowest array member named "children" (case-insensitive), breadth first.
const nlohmann::json* FindChildren(const nlohmann::json& root) {
    std::deque<const nlohmann::json*> queue{&root};
    while (!queue.empty()) {
        const nlohmann::json* node = queue.front();
        queue.pop_front();
        if (node->is_object()) {
            for (auto it = node->begin(); it != node->end(); ++it)
                if (UnicodeText::ToLower(it.key()) == "children" && it.value().is_array()) return &it.value();
            for (auto it = node->begin(); it != node->end(); ++it)
                if (it.value().is_structured()) queue.push_back(&it.value());
        } else if (node->is_array()) {
            for (const auto& v : *node)
                if (v.is_structured()) queue.push_back(&v);
        }
    }
    return nullptr;
}
}  // namespace

void API_Child::DoParse_Children_From_Parent(const std::string& reply) {
    std::vector<ZukaChild> list;
    auto tree = nlohmann::json::parse(reply, nullptr, false);
    const nlohmann::json* children = tree.is_discarded() ? nullptr : FindChildren(tree);
    if (children) {
        for (const auto& item : *children) {
            if (!item.is_object()) continue;
            ZukaChild child;
            if (TryParseJson(item.dump(), child)) list.push_back(std::move(child));
        }
    }
    if (list.empty()) {
        // The reply holds the access token: it is never logged.
        engine::Debug::Log("JSON - DO PARSE - Children empty");
    }
    childrenParse = std::move(list);
    engine::Debug::Log("JSON - DO PARSE - Children count: " + std::to_string(childrenParse.size()));
}

}  // namespace vandoria
