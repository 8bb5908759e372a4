#pragma once
// The item types and the shop catalogue.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"

#include "backend/API.h"
#include "backend/records/ZukaItem.h"

namespace vandoria {

class API_Item : public API {
public:
    struct State {
        std::vector<ZukaItemType> itemTypeListParse;
        std::optional<ZukaItemType> itemTypeParse;
        std::vector<ZukaItemCatalog> itemCatalogListParse;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // Replaced by each reply read.
    static inline std::vector<ZukaItemType>& itemTypeListParse = state().itemTypeListParse;
    static inline std::optional<ZukaItemType>& itemTypeParse = state().itemTypeParse;
    static inline std::vector<ZukaItemCatalog>& itemCatalogListParse = state().itemCatalogListParse;

    // GET "/item-type" and "/item-type/<id>"; maintenance mapping.
    engine::WebRequestPtr GET_ItemTypeList() const;
    engine::Routine WFR_GET_ItemTypeList(engine::WebRequestPtr request, std::function<void(int)> callback) const;
    engine::WebRequestPtr GET_ItemType(const std::string& itemTypeId) const;
    engine::Routine WFR_GET_ItemType(engine::WebRequestPtr request, std::function<void(int)> callback) const;
    // GET "/item-catalog"; session mapping.
    engine::WebRequestPtr GET_ItemCatalogList() const;
    engine::Routine WFR_GET_ItemCatalogList(engine::WebRequestPtr request, std::function<void(int)> callback) const;

    static bool DoParse_ItemTypeList(const std::string& reply);
    // A list reply; its first element, or nothing.
    static bool DoParse_ItemType(const std::string& reply);
    static bool DoParse_ItemCatalogList(const std::string& reply);
};

}  // namespace vandoria
