#include "backend/endpoints/API_Item.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/Endpoints.h"
#include "backend/JsonHelper.h"

using Method = engine::WebRequest::Method;

namespace vandoria {

ENGINE_COPYABLE(API_Item);

namespace {
engine::WebRequestPtr Logged(engine::WebRequestPtr request) {
    engine::Debug::Log(" - urlAux: " + request->url);
    return request;
}
}  // namespace

engine::WebRequestPtr API_Item::GET_ItemTypeList() const {
    return Logged(NewRequest(Method::Get, Endpoints::ITEM_TYPE, true));
}

engine::Routine API_Item::WFR_GET_ItemTypeList(engine::WebRequestPtr request, std::function<void(int)> callback) const {
    return WaitForReply(std::move(request), ResultMapping::Maintenance, "<api><item>", &API_Item::DoParse_ItemTypeList,
                        std::move(callback));
}

engine::WebRequestPtr API_Item::GET_ItemType(const std::string& itemTypeId) const {
    return Logged(NewRequest(
        Method::Get, std::string(Endpoints::ITEM_TYPE) + "/" + engine::WebRequest::EscapeURL(itemTypeId), true));
}

engine::Routine API_Item::WFR_GET_ItemType(engine::WebRequestPtr request, std::function<void(int)> callback) const {
    return WaitForReply(std::move(request), ResultMapping::Maintenance, "<api><item>", &API_Item::DoParse_ItemType,
                        std::move(callback));
}

engine::WebRequestPtr API_Item::GET_ItemCatalogList() const {
    return Logged(NewRequest(Method::Get, Endpoints::ITEM_CATALOG, true));
}

engine::Routine API_Item::WFR_GET_ItemCatalogList(engine::WebRequestPtr request,
                                                  std::function<void(int)> callback) const {
    return WaitForReply(std::move(request), ResultMapping::Session, "<api><item>", &API_Item::DoParse_ItemCatalogList,
                        std::move(callback));
}

bool API_Item::DoParse_ItemTypeList(const std::string& reply) {
    std::vector<ZukaItemType> list;
    if (!JsonHelper::TryFromJson(JsonHelper::WrapList(reply), list)) return false;
    itemTypeListParse = std::move(list);
    return true;
}

bool API_Item::DoParse_ItemType(const std::string& reply) {
    std::vector<ZukaItemType> list;
    if (!JsonHelper::TryFromJson(JsonHelper::WrapList(reply), list)) return false;
    itemTypeParse = list.empty() ? std::nullopt : std::optional<ZukaItemType>(std::move(list.front()));
    return true;
}

bool API_Item::DoParse_ItemCatalogList(const std::string& reply) {
    std::vector<ZukaItemCatalog> list;
    if (!JsonHelper::TryFromJson(JsonHelper::WrapList(reply), list)) return false;
    itemCatalogListParse = std::move(list);
    return true;
}

}  // namespace vandoria
