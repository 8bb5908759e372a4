/*
 * Covers the item catalogue, the item types, and buying and consuming an item for a child.
 * Catalogue and type replies land in static members of API_Item, while purchases are requests of
 * API_Child and use its shared WFR routine, so the fixture adds both components to one holder. The
 * catalogue reads a 401 as a lost session (41), but the type list gives 0.
 */
#include "backend/endpoints/API_Item.h"

#include <gtest/gtest.h>

#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/EndpointTest.h"

namespace vandoria::testing {
namespace {

using testsupport::CannedResponse;

class API_ItemTest : public EndpointTest {
protected:
    API_ItemTest() {
        items = holder->AddComponent<API_Item>();
        child = holder->AddComponent<API_Child>();
    }
    API_Item* items = nullptr;
    API_Child* child = nullptr;
};

TEST_F(API_ItemTest, CatalogueAndTypes) {
    // Three leftover entries, so that the empty reply has something to clear.
    API_Item::itemCatalogListParse.resize(3);
    server.On("GET", "/item-catalog", CannedResponse(200, "[]"));
    int code;
    Run(items->WFR_GET_ItemCatalogList(items->GET_ItemCatalogList(), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(API_Item::itemCatalogListParse.empty());
    server.On("GET", "/item-catalog", CannedResponse(401, ""));
    Run(items->WFR_GET_ItemCatalogList(items->GET_ItemCatalogList(), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 41);

    // A single type also arrives as an array, and its element ends up in itemTypeParse, which can
    // be null and is checked before use.
    server.On("GET", "/item-type/4", CannedResponse(200, R"([{"name":"food","itemTypeId":4}])"));
    Run(items->WFR_GET_ItemType(items->GET_ItemType("4"), [&](int c) { code = c; }), code);
    ASSERT_TRUE(API_Item::itemTypeParse);
    EXPECT_EQ(API_Item::itemTypeParse->name, "food");
    server.On("GET", "/item-type", CannedResponse(401, ""));
    Run(items->WFR_GET_ItemTypeList(items->GET_ItemTypeList(), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 0);  // maintenance mapping knows no session
}

TEST_F(API_ItemTest, PurchaseAndConsumptionSendTheWholeArticle) {
    ZukaChild kid;
    kid.childId = 12;
    // The catalogue id is above the 32-bit range, so the body check below would notice a
    // narrowing. The last argument, 5, is the quantity that the purchase sends.
    ZukaItemCatalog apple("fruit", 6000000002LL, ZukaItemType("food", 4), 8, 3, "apple", 2.5f, 5);
    server.On("PUT", "/child/items", CannedResponse(200, ""));
    server.On("DELETE", "/child/items", CannedResponse(200, ""));
    // Buying sends the article's own quantity of 5, while consuming sends 1 whatever the article
    // says.
    const std::pair<engine::WebRequestPtr, int> cases[] = {{child->PUT_Buy_Item(kid, apple), 5},
                                                           {child->DELETE_Consume_Item(kid, apple), 1}};
    for (const auto& [request, quantity] : cases) {
        // Reset for each request, because a code left from the first one would end the second wait
        // at once.
        int code = -1;
        child->WFR(request, [&](int c) { code = c; });
        ASSERT_TRUE(RunUntil([&] { return code != -1; }));
        EXPECT_EQ(code, 1);
        auto body = nlohmann::json::parse(server.lastRequest()->body);
        EXPECT_EQ(body["childId"], 12);
        ASSERT_EQ(body["items"].size(), 1u);
        // Both requests send -1 as itemId, so the article is identified by the itemCatalog object
        // nested in the entry.
        EXPECT_EQ(body["items"][0]["itemId"], -1);
        EXPECT_EQ(body["items"][0]["quantity"], quantity);
        EXPECT_EQ(body["items"][0]["itemCatalog"]["itemCatalogId"], 6000000002LL);
        EXPECT_EQ(body["items"][0]["itemCatalog"]["name"], "apple");
    }
    // The loop ends with the consumption, whose DELETE request carries a body just as the PUT
    // does.
    EXPECT_EQ(server.lastRequest()->method, "DELETE");
}

}  // namespace
}  // namespace vandoria::testing
