#pragma once
// Child requests: the children of the account (list, add, edit, delete) and their coins,
// and the children cut of login and parent replies.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"

#include "backend/API.h"
#include "backend/records/ChildCoinDTO.h"
#include "backend/records/ChildItemBuyDTO.h"
#include "backend/records/ZukaChild.h"
#include "backend/records/ZukaItem.h"

namespace vandoria {

class API_Child : public API {
public:
    struct State {
        std::vector<ZukaChild> childrenParse;
        ZukaChild childParse;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // The last children list read; replaced by each read.
    static inline std::vector<ZukaChild>& childrenParse = state().childrenParse;
    // The last child read (DoParse_Child).
    static inline ZukaChild& childParse = state().childParse;

    // GET "/child"; session mapping.
    engine::WebRequestPtr GET_Children() const;
    engine::Routine WFR_GET_Children(engine::WebRequestPtr request, std::function<void(int)> callback) const;
    // PUT adds, POST edits: the child's JSON with its parent appended; session mapping.
    engine::WebRequestPtr PUT_Child(const ZukaChild& child, std::int64_t parentId) const;
    engine::Routine WFR_PUT_Child(engine::WebRequestPtr request, std::function<void(int)> callback) const;
    engine::WebRequestPtr POST_Child(const ZukaChild& child, std::int64_t parentId) const;
    engine::Routine WFR_POST_Child(engine::WebRequestPtr request, std::function<void(int)> callback) const;
    // DELETE "/child/<id>"; session mapping.
    engine::WebRequestPtr DELETE_Child(const std::string& childId) const;
    engine::Routine WFR_DELETE_Child(engine::WebRequestPtr request, std::function<void(int)> callback) const;
    // PUT "/child/coins", sent through API::WFR (shared mapping).
    engine::WebRequestPtr PUT_Add_Coins(const ZukaChild& child, std::int64_t coins) const;
    engine::WebRequestPtr PUT_Add_Coins(const ChildCoinDTO& coins) const;
    // The same for a batch that may be sent again: `batchKey` (when not empty) goes as the
    // COIN_BATCH_KEY header, so a back end that applied it once answers a resend without
    // adding its coins again.
    engine::WebRequestPtr PUT_Add_Coins(const ChildCoinDTO& coins, const std::string& batchKey) const;
    static constexpr const char* COIN_BATCH_KEY = "Idempotency-Key";
    // PUT "/child/items" (a purchase: the article's quantity) and DELETE "/child/items" (one
    // unit used up), both with a ChildItemBuyDTO body and itemId -1; sent through API::WFR.
    engine::WebRequestPtr PUT_Buy_Item(const ZukaChild& child, const ZukaItemCatalog& article) const;
    engine::WebRequestPtr DELETE_Consume_Item(const ZukaChild& child, const ZukaItemCatalog& article) const;

    // The body of PUT and POST "/child": the child's JSON, its closing brace replaced by
    // `, "parent": { "parentId":<id> }}`.
    static std::string ChildWithParentBody(const ZukaChild& child, std::int64_t parentId);

    // One child into childParse; false (unchanged) when unreadable.
    static bool DoParse_Child(const std::string& reply);
    // A list reply into childrenParse; false (unchanged) when unreadable.
    static bool DoParse_Children(const std::string& reply);
    // The children cut: the array under "children" (any letter case) of the parent, which is
    // the reply itself or its "parent" member. A child member of an unexpected type keeps its
    // default (logged once per member name); no key, no array or unreadable text give an
    // empty list. The school's students are never read as children.
    static void DoParse_Children_From_Parent(const std::string& reply);
};

}  // namespace vandoria
