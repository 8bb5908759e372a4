// The children of the account (and the students of a school account): list, add, edit,
// delete, coins, items and pets; the item types and the shop's catalogue.
#include <algorithm>
#include <httplib.h>

#include "tools/backend/BackendServer.h"
#include "tools/backend/JsonInput.h"
#include "tools/backend/SchoolTree.h"

namespace backendserver {

namespace {

constexpr long long MAX_COINS = 2147483647;  // the game keeps coins in a 32-bit int
// Limits one line of a request; an owned line may grow to 1000 times this, 1,000,000.
constexpr long long MAX_ITEM_QUANTITY = 1000;
// The keys of applied coin batches an account remembers (the oldest forgotten first).
constexpr const char* COIN_BATCH_KEY_HEADER = "Idempotency-Key";
constexpr std::size_t MAX_BATCH_KEY = 64;
// A batch sent again after its key has been pushed out by newer ones counts as new and is applied
// once more.
constexpr std::size_t MAX_BATCH_KEYS = 1000;

// A field that is missing or of the wrong type keeps its old value without an error. Ids, coins,
// items and pets in the body are ignored here.
void CopyEditable(Json& child, const Json& body) {
    for (const char* key : {"colorAvatar", "gender", "name"})
        if (body.contains(key) && body[key].is_string()) child[key] = body[key];
    if (body.contains("age") && body["age"].is_number_integer()) child["age"] = body["age"];
}

// The two fallbacks differ (-1 and -2) so that a request without an id cannot match a catalogue
// entry without one. The result points into the catalogue.
const Json* Article(const Json& catalog, const Json& given) {
    const long long id = Number(given, "itemCatalogId", -1);
    for (const auto& a : catalog)
        if (Number(a, "itemCatalogId", -2) == id) return &a;
    return nullptr;
}

// The result points into the child's item list; adding to or replacing that list makes it invalid,
// so look it up again afterwards.
Json* Owned(Json& child, long long itemCatalogId) {
    for (auto& item : child["items"]) {
        const Json* article = Object(item, "itemCatalog");
        if (article && Number(*article, "itemCatalogId", -1) == itemCatalogId) return &item;
    }
    return nullptr;
}

// Keeps a need within 0 to 100: 130 becomes 100 and -5 becomes 0. A missing value counts as 100.
double Need(const Json& pet, const char* key) { return std::clamp(Real(pet, key, 100), 0.0, 100.0); }

}  // namespace

void BackendServer::AddChildRoutes() {
    // Gives only the children directly under the parent; students are kept in their courses'
    // lists.
    Route("GET", "/child", true, [](Call& call) { return Reply::Json((*call.account)["parent"]["children"]); });

    // PUT adds a child (or, with a course, a student); POST edits one.
    Route("PUT", "/child", true, [this](Call& call) {
        if (!call.body.is_object()) return Reply::Error(400, "a child expected");
        Json& parent = (*call.account)["parent"];
        // The parent is optional in the body, as the token already decides the account. It only
        // catches a mismatch: parent 8 sent with the token of parent 7 gives 403.
        if (const Json* owner = Object(call.body, "parent");
            owner && Number(*owner, "parentId") != parent["parentId"].get<long long>())
            return Reply::Error(403, "not this token's account");
        Json child = ChildFrom(call.body);
        // Pets and items come through their own paths, checked there.
        child["pets"] = Json::array();
        child["items"] = Json::array();
        if (const Json* course = Object(call.body, "course")) {
            // The search gets only this account's record, so a course of another account is simply
            // not found.
            Json* target = SchoolTree::Course(*call.account, Text(*course, "courseId"));
            if (!target) return Reply::Error(404, "no such course");
            // Having this key is what marks a student later: the edit route accepts a new
            // parentEmail only for a child that already has one, even an empty one.
            child["parentEmail"] = Text(call.body, "parentEmail");
            child["course"] = {{"courseId", Text(*course, "courseId")}};
            (*target)["children"].push_back(child);
            return Reply::Changed(child);
        }
        parent["children"].push_back(child);
        return Reply::Changed(child);
    });

    Route("POST", "/child", true, [this](Call& call) {
        if (!call.body.is_object()) return Reply::Error(400, "a child expected");
        if (const Json* owner = Object(call.body, "parent");
            owner && Number(*owner, "parentId") != (*call.account)["parent"]["parentId"].get<long long>())
            return Reply::Error(403, "not this token's account");
        Json* child = SchoolTree::Child(*call.account, Number(call.body, "childId"));
        if (!child) return Reply::Error(404, "no such child");
        // The pointer leads into the store, so each step from here edits the saved child directly.
        // Languages and preferences are touched only when the body carries them in the right
        // shape, which makes partial edits possible.
        CopyEditable(*child, call.body);
        if (Object(call.body, "primaryLanguage"))
            (*child)["primaryLanguage"] = LanguageOf(Object(call.body, "primaryLanguage"));
        if (Object(call.body, "secondaryLanguage"))
            (*child)["secondaryLanguage"] = LanguageOf(Object(call.body, "secondaryLanguage"));
        if (Array(call.body, "childPreferences"))
            (*child)["childPreferences"] = PreferencesOf(Array(call.body, "childPreferences"), store_);
        if (child->contains("parentEmail") && call.body.contains("parentEmail") && call.body["parentEmail"].is_string())
            (*child)["parentEmail"] = call.body["parentEmail"];
        return Reply::Changed(*child);
    });

    Route("DELETE", R"(/child/(-?\d+))", true, [](Call& call) {
        // The pattern allows any number of digits, so IdOf may give nothing; that is answered like
        // an unknown id.
        auto id = IdOf(call.req.matches[1]);
        if (!id || !SchoolTree::RemoveChild(*call.account, *id)) return Reply::Error(404, "no such child");
        return Reply::Changed(Json::object());
    });

    // A batch sent again under the key it was applied with (its reply was lost) gets that
    // reply again and adds nothing.
    Route("PUT", "/child/coins", true, [](Call& call) {
        // The key is optional. Without one nothing is remembered, and a batch sent twice is added
        // twice.
        const std::string key = call.req.get_header_value(COIN_BATCH_KEY_HEADER);
        if (key.size() > MAX_BATCH_KEY) return Reply::Error(400, "a batch key of at most 64 characters expected");
        Json& applied = (*call.account)["coinBatchKeys"];
        if (!applied.is_array()) applied = Json::array();
        if (!key.empty())
            for (const auto& done : applied)
                if (done.is_object() && done.value("key", "") == key) {
                    // The remembered reply is returned, not the present balance: if the batch led
                    // to 150 coins and the child now has 200, the answer still says 150. The key
                    // is looked up before the child, so this works even after the child was
                    // deleted, and the new body is not compared with the first.
                    Reply again = Reply::Json(done.value("reply", Json::object()));
                    // Makes Serve journal the request as not applied; `changed` stays false, so
                    // nothing is saved.
                    again.repeated = true;
                    return again;
                }
        Json* child = SchoolTree::Child(*call.account, Number(call.body, "childId"));
        if (!child) return Reply::Error(404, "no such child");
        if (!call.body.contains("coins") || !call.body["coins"].is_number_integer())
            return Reply::Error(400, "a whole number of coins expected");
        // The change may be negative. Both the change and the new balance are clamped, in 64 bits
        // so the sum cannot overflow: 50 coins with -80 gives 0, and 2147483600 with 100 gives
        // 2147483647. Spending too much is not an error.
        const long long change = std::clamp(Number(call.body, "coins"), -MAX_COINS, MAX_COINS);
        (*child)["coins"] = std::clamp(Number(*child, "coins") + change, 0LL, MAX_COINS);
        const Json reply = {{"childId", (*child)["childId"]}, {"coins", (*child)["coins"]}};
        if (!key.empty()) {
            // Kept inside the account, so the key and the new balance are saved or undone
            // together.
            applied.push_back({{"key", key}, {"reply", reply}});
            // Each request adds at most one key, so removing one entry is enough to hold the
            // limit.
            if (applied.size() > MAX_BATCH_KEYS) applied.erase(applied.begin());
        }
        return Reply::Changed(reply);
    });

    // Buying adds to the article's line (or opens one); using one up takes from it.
    auto items = [this](bool buying) {
        // The returned handler holds its own copies of `this` and `buying`, as it outlives this
        // function's locals.
        return [this, buying](Call& call) {
            Json* child = SchoolTree::Child(*call.account, Number(call.body, "childId"));
            if (!child) return Reply::Error(404, "no such child");
            const Json* list = Array(call.body, "items");
            if (!list) return Reply::Error(400, "a list of items expected");
            // Owned loops over this list and buying appends to it, so it has to be an array first.
            if (!(*child)["items"].is_array()) (*child)["items"] = Json::array();
            for (const auto& item : *list) {
                const Json* given = Object(item, "itemCatalog");
                // Only the id of the sent article counts; what gets stored is the catalogue's own
                // record, whatever else the client wrote.
                const Json* article = given ? Article(content_->itemCatalog, *given) : nullptr;
                if (!article) return Reply::Error(404, "no such article");
                const long long quantity = Number(item, "quantity");
                if (quantity < 1 || quantity > MAX_ITEM_QUANTITY)
                    return Reply::Error(400, "a quantity from 1 expected");
                const long long id = Number(*article, "itemCatalogId");
                // Looked up anew for each entry, because an earlier one may have grown or rebuilt
                // the list. The same article listed twice, as 3 and 4, therefore ends up as one
                // line of 7.
                Json* owned = Owned(*child, id);
                if (buying) {
                    // The total stops at 1,000,000 without an error: 999,990 plus 20 stays at
                    // 1,000,000.
                    if (owned)
                        (*owned)["quantity"] =
                            std::min(MAX_ITEM_QUANTITY * 1000, Number(*owned, "quantity") + quantity);
                    else
                        (*child)["items"].push_back(
                            {{"itemCatalog", *article}, {"itemId", store_.NextId("item")}, {"quantity", quantity}});
                    continue;
                }
                if (!owned) return Reply::Error(404, "the child has no such item");
                // Using more than is owned is accepted: 3 owned and 5 used leaves -2, and the line
                // is removed just as at 0.
                const long long left = Number(*owned, "quantity") - quantity;
                if (left > 0) {
                    (*owned)["quantity"] = left;
                } else {
                    // Rebuilds the list without that line, comparing addresses rather than ids, so
                    // exactly one line goes. `owned` is invalid afterwards.
                    Json kept = Json::array();
                    for (auto& line : (*child)["items"])
                        if (&line != owned) kept.push_back(std::move(line));
                    (*child)["items"] = std::move(kept);
                }
            }
            return Reply::Changed(*child);
        };
    };
    Route("PUT", "/child/items", true, items(true));
    Route("DELETE", "/child/items", true, items(false));

    Route("POST", "/child/pets", true, [this](Call& call) {
        Json* child = SchoolTree::Child(*call.account, Number(call.body, "childId"));
        if (!child) return Reply::Error(404, "no such child");
        const Json* pets = Array(call.body, "pets");
        if (!pets) return Reply::Error(400, "a list of pets expected");
        // The new list replaces the old one entirely; a pet the request leaves out is gone.
        Json kept = Json::array();
        for (const auto& p : *pets) {
            // Entries that are not objects are skipped, whereas a bad entry in the items routes
            // refuses the whole request.
            if (!p.is_object()) continue;
            long long petId = Number(p, "petId");
            // A pet sent without a positive id is new and gets one here; a positive id is kept as
            // sent.
            if (petId <= 0) petId = store_.NextId("pet");
            Json activeItems = Json::array();
            if (const Json* names = Array(p, "activeItems"))
                for (const auto& n : *names)
                    if (n.is_string()) activeItems.push_back(n);
            const Json* type = Object(p, "petType");
            // Only these fields are stored, and others in the request are dropped. Without a
            // petType the name is "" and its id 0.
            kept.push_back(
                {{"active", Flag(p, "active")},
                 {"petId", petId},
                 {"hungry", Need(p, "hungry")},
                 {"play", Need(p, "play")},
                 {"sleep", Need(p, "sleep")},
                 {"activeItems", activeItems},
                 {"petType",
                  {{"name", type ? Text(*type, "name") : ""}, {"petTypeId", type ? Number(*type, "petTypeId") : 0}}}});
        }
        (*child)["pets"] = std::move(kept);
        return Reply::Changed(*child);
    });

    Route("GET", "/item-type", true, [this](Call&) { return Reply::Json(content_->itemTypes); });
    Route("GET", R"(/item-type/(-?\d+))", true, [this](Call& call) {
        auto parsed = IdOf(call.req.matches[1]);
        if (!parsed) return Reply::Error(404, "no such id");
        const long long id = *parsed;
        // The single match is wrapped in an array, so the reply has the same shape as the full
        // list.
        for (const auto& t : content_->itemTypes)
            if (Number(t, "itemTypeId", -1) == id) return Reply::Json(Json::array({t}));
        return Reply::Error(404, "no such item type");
    });
    // The same catalogue Article searches, so the ids listed here are the ones the items routes
    // accept.
    Route("GET", "/item-catalog", true, [this](Call&) { return Reply::Json(content_->itemCatalog); });
}

}  // namespace backendserver
