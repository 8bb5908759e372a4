// Children, coins, attempts and progress, pets and items against the local back end, through
// the game's own client, on an account seeded the way the driven executable seeds one.
#include <gtest/gtest.h>

#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/API_Concept.h"
#include "backend/endpoints/API_Intelligence.h"
#include "backend/endpoints/API_Item.h"
#include "backend/endpoints/API_Parent.h"
#include "backend/endpoints/API_Pet.h"
#include "backend/server/BackendServerTest.h"

namespace vandoria::testing {
namespace {

using nlohmann::json;

// Exercises what belongs to a child (profile, coins, attempts, pets and items) on one seeded
// account that is already logged in. A test changes something through an endpoint component, then
// calls Download to refill account from the server, so the checks see stored state and not just
// the reply. Endpoints with a waiting routine of their own go through Run, and requests that rely
// on the common routine go through Shared. Replies also land in static members such as
// API_Child::childParse, which the next reply overwrites, so values needed later are copied first.
class ChildEndpointsTest : public BackendServerTest {
protected:
    // Runs after the base constructor, which has started the server and installed the context that
    // the login writes through. The checks are EXPECT because googletest's ASSERT macros return
    // from the function and cannot be used in a constructor.
    ChildEndpointsTest() {
        auto seeded = backend.Seed({{"account", {{"email", "ana@example.org"}, {"language", {{"isoCode", "ES"}}}}},
                                    {"password", "pw"},
                                    {"children", {{{"name", "Leo"}, {"age", 5}, {"coins", 30}}}}});
        EXPECT_EQ(seeded.status, 200) << seeded.body;
        API_Parent* parent = Endpoint<API_Parent>();
        EXPECT_EQ(Run([&](auto cb) {
                      return parent->WFR_POST_Parent_Login(parent->POST_Parent_Login("ana@example.org", "pw"), cb);
                  }),
                  1);
        // The login leaves the children in the static list. Copying them into account makes leo()
        // usable before the first Download.
        account.parent.children = API_Child::childrenParse;
    }
    // The account as the back end holds it now (the data store's synchronisation).
    void Download() {
        // Returns void because ASSERT_EQ needs that. It asks for the parent by the id the login
        // stored, so it depends on the constructor having succeeded.
        API_Parent* parent = Endpoint<API_Parent>();
        ASSERT_EQ(Run([&](auto cb) {
                      return parent->WFR_GET_Parent(parent->GET_Parent(std::to_string(account.parent.parentId)), cb);
                  }),
                  1);
    }
    // A request through the shared routine API.WFR, on the API component.
    int Shared(engine::WebRequestPtr request) {
        // -1 means no answer yet. If the routine has not called back within RunUntil's limit of
        // frames, the expectation fails and -1 is returned.
        int code = -1;
        Endpoint<API>()->WFR(std::move(request), [&code](int c) { code = c; });
        EXPECT_TRUE(RunUntil([&] { return code != -1; }));
        return code;
    }
    // Looks the child up afresh on each call, because Download may replace the list and leave an
    // older reference dangling. at(0) throws if the account has no children.
    ZukaChild& leo() { return account.parent.children.at(0); }
};

TEST_F(ChildEndpointsTest, AChildIsAddedEditedAndDeleted) {
    ASSERT_TRUE(started);
    API_Child* api = Endpoint<API_Child>();
    ZukaChild mia;
    mia.name = "Mía";
    mia.age = 4;
    mia.primaryLanguage = Language("EN");
    mia.pets = {ZukaPet(true, 5, ZukaPetType("pet_cat_1", 2), 100, 100, 100, {})};  // pets have their own path
    // PUT adds a child and POST edits one. The new child is sent without an id and gets one from
    // the server.
    ASSERT_EQ(Run([&](auto cb) { return api->WFR_PUT_Child(api->PUT_Child(mia, account.parent.parentId), cb); }), 1);
    // Copied because childParse is overwritten by the edit below, while the id is needed up to the
    // two deletes.
    const int miaId = API_Child::childParse.childId;
    // Ids grow as children are added, so Mía's is above that of Leo, who was seeded first.
    EXPECT_GT(miaId, leo().childId);
    EXPECT_EQ(API_Child::childParse.primaryLanguage.isoCode, "EN");
    EXPECT_TRUE(API_Child::childParse.pets.empty());

    // Starts from the server's reply rather than from mia, so the edit carries the id it was
    // given.
    ZukaChild edited = API_Child::childParse;
    edited.name = "Mía Sol";
    edited.coins = 999;  // coins change only through their own request
    ASSERT_EQ(Run([&](auto cb) { return api->WFR_POST_Child(api->POST_Child(edited, account.parent.parentId), cb); }),
              1);
    EXPECT_EQ(API_Child::childParse.name, "Mía Sol");
    EXPECT_EQ(API_Child::childParse.coins, 0);

    // The reply already showed the new name; reading the account again shows that it was stored.
    // Children come back in the order they were added, hence index 1.
    Download();
    ASSERT_EQ(account.parent.children.size(), 2u);
    EXPECT_EQ(account.parent.children[1].name, "Mía Sol");
    ASSERT_EQ(Run([&](auto cb) { return api->WFR_DELETE_Child(api->DELETE_Child(std::to_string(miaId)), cb); }), 1);
    // Deleting the same child again gives 0, the client's failure code here, because the record is
    // gone.
    EXPECT_EQ(Run([&](auto cb) { return api->WFR_DELETE_Child(api->DELETE_Child(std::to_string(miaId)), cb); }), 0);
    Download();
    EXPECT_EQ(account.parent.children.size(), 1u);
}

TEST_F(ChildEndpointsTest, CoinsAddUpAndNeverFallBelowNothing) {
    ASSERT_TRUE(started);
    API_Child* api = Endpoint<API_Child>();
    // Pairs of change and expected balance, starting from the seeded 30: 30 + 15 = 45, 45 - 5 =
    // 40, 40 - 100 stops at 0, and 0 + 3 = 3. The last step shows that the missing 60 is not kept
    // as a debt.
    const std::pair<std::int64_t, int> steps[] = {{15, 45}, {-5, 40}, {-100, 0}, {3, 3}};
    for (const auto& [change, balance] : steps) {
        ASSERT_EQ(Shared(api->PUT_Add_Coins(leo(), change)), 1);
        Download();
        EXPECT_EQ(leo().coins, balance) << change;
    }
    ZukaChild stranger;
    // No child of this account has the id 999, so the change is refused instead of creating a
    // balance.
    stranger.childId = 999;
    EXPECT_EQ(Shared(api->PUT_Add_Coins(stranger, 5)), 0);
}

TEST_F(ChildEndpointsTest, AnAttemptShowsInTheChildsProgressInItsLanguage) {
    ASSERT_TRUE(started);
    API_Concept* attempts = Endpoint<API_Concept>();
    // Four answers, three of them right, which is where the expected performance of 3 / 4 = 0.75
    // comes from. The attempt is recorded under ES, and the language queries below depend on that.
    ZukaConceptAttemptDTO attempt(leo(), "PK3_LLK_DRP", "ES",
                                  {ZukaConceptAttempt("card", "a", true), ZukaConceptAttempt("card", "b", false),
                                   ZukaConceptAttempt("card", "c", true), ZukaConceptAttempt("card", "d", true)},
                                  40, 5, std::chrono::system_clock::now(), true);
    ASSERT_EQ(Run([&](auto cb) { return attempts->WFR_PUT_ConceptAttempt(attempts->PUT_ConceptAttempt(attempt), cb); }),
              1);

    API_Intelligence* intelligence = Endpoint<API_Intelligence>();
    auto progress = [&](const std::string& iso) {
        return Run([&](auto cb) {
            return intelligence->WFR_GET_Child_All_Intelligences(
                intelligence->GET_Child_All_Intelligences(leo().childId, iso), cb);
        });
    };
    ASSERT_EQ(progress("ES"), 1);
    // A reference to the component's member, not a copy. The EN query further down refills the
    // same object, so the checks through es have to come before it.
    const IntelligenceDataChild& es = intelligence->intelligencesDataObtained;
    ASSERT_EQ(es.learningActivities.size(), 1u);
    const LearningActivityData& played = es.learningActivities[0];
    EXPECT_EQ(played.slug, "PK3_LLK_DRP");
    EXPECT_EQ(played.intelligence.slug, "LIN");
    EXPECT_FLOAT_EQ(played.performance, 0.75f);
    EXPECT_FLOAT_EQ(played.completeness, 1.0f);
    EXPECT_EQ(played.timePlayed, 40);
    EXPECT_EQ(played.completed, 1);
    ASSERT_EQ(es.intelligences.size(), 8u);
    // All eight intelligences are listed even though one was played; LIN, the one this activity
    // belongs to, has moved and the others stay at zero.
    for (const Intelligence& i : es.intelligences)
        EXPECT_FLOAT_EQ(i.completeness, i.slug == "LIN" ? 0.1f : 0.0f) << i.slug;

    // The same child asked about in another language: the ES attempt must not show up there. A
    // code that is no known language fails instead of returning an empty result.
    ASSERT_EQ(progress("EN"), 1);
    EXPECT_TRUE(intelligence->intelligencesDataObtained.learningActivities.empty());
    EXPECT_EQ(progress("XX"), 0);
}

TEST_F(ChildEndpointsTest, PetsAndItemsAreKeptWithTheChild) {
    ASSERT_TRUE(started);
    API_Pet* pets = Endpoint<API_Pet>();
    // Both pets go out with id 0 and must return with distinct positive ids. The 140 is out of
    // range on purpose; it comes back as the capped play value of 100.
    std::vector<ZukaPet> chosen = {
        ZukaPet(true, 0, ZukaPetType("pet_dog_1", 1), 90, 140, 50, {"pet_dog_coat_sunshine"}),
        ZukaPet(false, 0, ZukaPetType("pet_cat_1", 2), 100, 100, 100, {})};
    ASSERT_EQ(Run([&](auto cb) { return pets->WFR_POST_Pets(pets->POST_Pets(leo().childId, chosen), cb); }), 1);
    ASSERT_EQ(API_Pet::petListParse.size(), 2u);
    EXPECT_EQ(API_Pet::petListParse[0].petType.name, "pet_dog_1");
    EXPECT_FLOAT_EQ(API_Pet::petListParse[0].play, 100.0f);  // a need stays within 0..100
    EXPECT_GT(API_Pet::petListParse[0].petId, 0);
    EXPECT_NE(API_Pet::petListParse[0].petId, API_Pet::petListParse[1].petId);

    API_Item* items = Endpoint<API_Item>();
    ASSERT_EQ(Run([&](auto cb) { return items->WFR_GET_ItemCatalogList(items->GET_ItemCatalogList(), cb); }), 1);
    ASSERT_FALSE(API_Item::itemCatalogListParse.empty());
    // The article comes from the server's own catalogue, so buying it cannot fail for an unknown
    // id.
    const ZukaItemCatalog bone = API_Item::itemCatalogListParse[0];
    API_Child* child = Endpoint<API_Child>();
    ASSERT_EQ(Shared(child->PUT_Buy_Item(leo(), bone)), 1);
    ASSERT_EQ(Shared(child->PUT_Buy_Item(leo(), bone)), 1);
    ASSERT_EQ(Shared(child->DELETE_Consume_Item(leo(), bone)), 1);
    // Differs from bone in its id alone, so the refusal can be due to nothing else.
    ZukaItemCatalog unknown = bone;
    unknown.itemCatalogId = 4242;
    EXPECT_EQ(Shared(child->PUT_Buy_Item(leo(), unknown)), 0);
    // A list refused at its second article leaves the first one unbought.
    const json both = {{"childId", leo().childId},
                       {"items",
                        {{{"itemCatalog", {{"itemCatalogId", bone.itemCatalogId}}}, {"quantity", 1}},
                         {{"itemCatalog", {{"itemCatalogId", 4242}}}, {"quantity", 1}}}}};
    EXPECT_EQ(backend.Send("PUT", "/child/items", both.dump(), account.token.accessToken).status, 404);

    Download();
    ASSERT_EQ(leo().pets.size(), 2u);
    EXPECT_EQ(leo().pets[0].activeItems, std::vector<std::string>{"pet_dog_coat_sunshine"});
    ASSERT_EQ(leo().items.size(), 1u);
    EXPECT_EQ(leo().items[0].itemCatalog.name, bone.name);
    // A purchase adds the article's own quantity and a consumption takes one unit: with a quantity
    // of 5, two purchases and one use leave 9. A first entry kept from the refused list would push
    // the count above that. The single record shows that repeated purchases add up in one place.
    EXPECT_EQ(leo().items[0].quantity, 2 * bone.quantity - 1);
    EXPECT_GT(leo().items[0].itemId, 0);
}

}  // namespace
}  // namespace vandoria::testing
