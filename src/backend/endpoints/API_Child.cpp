#include "backend/endpoints/API_Child.h"

#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/Endpoints.h"
#include "backend/JsonHelper.h"
#include "backend/records/JsonRecord.h"
#include "util/text/UnicodeText.h"

using engine::Debug;
using Method = engine::WebRequest::Method;

namespace vandoria {

ENGINE_COPYABLE(API_Child);

namespace {

using Json = nlohmann::ordered_json;

// The member of `node` named `name` in any letter case, or null.
const Json* MemberIgnoreCase(const Json& node, const std::string& name) {
    if (!node.is_object()) return nullptr;
    for (auto it = node.begin(); it != node.end(); ++it)
        if (UnicodeText::ToLower(it.key()) == name) return &it.value();
    return nullptr;
}

// One child; members that do not fit their field are left out, their names added to `bad`.
ZukaChild ReadChild(const Json& item, std::set<std::string>& bad) {
    ZukaChild child;
    if (TryParseJson(item.dump(), child)) return child;
    Json kept = Json::object();
    for (auto it = item.begin(); it != item.end(); ++it) {
        ZukaChild probe;
        Json one = Json::object();
        one[it.key()] = it.value();
        if (TryParseJson(one.dump(), probe))
            kept[it.key()] = it.value();
        else
            bad.insert(it.key());
    }
    TryParseJson(kept.dump(), child);
    return child;
}

}  // namespace

engine::WebRequestPtr API_Child::GET_Children() const { return NewRequest(Method::Get, Endpoints::CHILD, true); }

engine::Routine API_Child::WFR_GET_Children(engine::WebRequestPtr request, std::function<void(int)> callback) const {
    return WaitForReply(std::move(request), ResultMapping::Session, "<api><child>", &API_Child::DoParse_Children,
                        std::move(callback));
}

std::string API_Child::ChildWithParentBody(const ZukaChild& child, std::int64_t parentId) {
    std::string body = ToJsonText(child);
    body.pop_back();
    return body + ", \"parent\": { \"parentId\":" + std::to_string(parentId) + " }}";
}

engine::WebRequestPtr API_Child::PUT_Child(const ZukaChild& child, std::int64_t parentId) const {
    return NewRequest(Method::Put, Endpoints::CHILD, true, ChildWithParentBody(child, parentId));
}

engine::Routine API_Child::WFR_PUT_Child(engine::WebRequestPtr request, std::function<void(int)> callback) const {
    return WaitForReply(std::move(request), ResultMapping::Session, "<api><child>", &API_Child::DoParse_Child,
                        std::move(callback));
}

engine::WebRequestPtr API_Child::POST_Child(const ZukaChild& child, std::int64_t parentId) const {
    return NewRequest(Method::Post, Endpoints::CHILD, true, ChildWithParentBody(child, parentId));
}

engine::Routine API_Child::WFR_POST_Child(engine::WebRequestPtr request, std::function<void(int)> callback) const {
    return WaitForReply(std::move(request), ResultMapping::Session, "<api><child>", &API_Child::DoParse_Child,
                        std::move(callback));
}

engine::WebRequestPtr API_Child::DELETE_Child(const std::string& childId) const {
    return NewRequest(Method::Delete, Endpoints::ChildById(childId), true);
}

engine::Routine API_Child::WFR_DELETE_Child(engine::WebRequestPtr request, std::function<void(int)> callback) const {
    return WaitForReply(std::move(request), ResultMapping::Session, "<api><child>", nullptr, std::move(callback));
}

engine::WebRequestPtr API_Child::PUT_Add_Coins(const ZukaChild& child, std::int64_t coins) const {
    return PUT_Add_Coins(ChildCoinDTO{child.childId, coins});
}

engine::WebRequestPtr API_Child::PUT_Add_Coins(const ChildCoinDTO& coins) const {
    return NewRequest(Method::Put, Endpoints::CHILD_COINS, true, coins);
}

engine::WebRequestPtr API_Child::PUT_Add_Coins(const ChildCoinDTO& coins, const std::string& batchKey) const {
    auto request = PUT_Add_Coins(coins);
    if (!batchKey.empty()) request->SetRequestHeader(COIN_BATCH_KEY, batchKey);
    return request;
}

engine::WebRequestPtr API_Child::PUT_Buy_Item(const ZukaChild& child, const ZukaItemCatalog& article) const {
    return NewRequest(Method::Put, Endpoints::CHILD_ITEMS, true,
                      ChildItemBuyDTO(child.childId, {ZukaItem(article, article.quantity, -1)}));
}

engine::WebRequestPtr API_Child::DELETE_Consume_Item(const ZukaChild& child, const ZukaItemCatalog& article) const {
    return NewRequest(Method::Delete, Endpoints::CHILD_ITEMS, true,
                      ChildItemBuyDTO(child.childId, {ZukaItem(article, 1, -1)}));
}

bool API_Child::DoParse_Child(const std::string& reply) {
    ZukaChild child;
    if (!TryParseJson(reply, child)) return false;
    childParse = std::move(child);
    return true;
}

bool API_Child::DoParse_Children(const std::string& reply) {
    std::vector<ZukaChild> children;
    if (!JsonHelper::TryFromJson(JsonHelper::WrapList(reply), children)) return false;
    childrenParse = std::move(children);
    Debug::Log("<api><child> - Children count: " + std::to_string(childrenParse.size()));
    return true;
}

void API_Child::DoParse_Children_From_Parent(const std::string& reply) {
    std::vector<ZukaChild> list;
    auto tree = Json::parse(reply, nullptr, false);
    const Json* parent = tree.is_discarded() ? nullptr : &tree;
    if (parent) {
        if (const Json* nested = MemberIgnoreCase(*parent, "parent"); nested && nested->is_object()) parent = nested;
    }
    const Json* children = parent ? MemberIgnoreCase(*parent, "children") : nullptr;
    if (children && children->is_array()) {
        std::set<std::string> bad;
        for (const Json& item : *children)
            if (item.is_object()) list.push_back(ReadChild(item, bad));
        for (const std::string& name : bad)
            Debug::LogWarning("JSON - DO PARSE - Child field not readable, default kept: " + name);
    }
    if (list.empty()) {
        // The reply holds the access token: it is never logged.
        Debug::Log("JSON - DO PARSE - Children empty");
    }
    childrenParse = std::move(list);
    Debug::Log("JSON - DO PARSE - Children count: " + std::to_string(childrenParse.size()));
}

}  // namespace vandoria
