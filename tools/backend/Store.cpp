/*
 * Keeps the accounts as one JSON tree in memory, with lookups that return pointers into it and
 * builders that give records a full set of fields. Load fills the tree after checking its shape,
 * and later lookups convert ids and e-mails without testing them again because of that check.
 * Changes touch memory only until Save writes the whole tree. Passwords and tokens pass through
 * Credentials, so the tree holds hashes and digests instead of the clear text.
 */
#include "tools/backend/Store.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/FileIO.h"

#include "tools/backend/Credentials.h"
#include "tools/backend/JsonInput.h"

namespace backendserver {

namespace {

Json EmptyStore() {
    return {{"version", Store::VERSION},
            {"nextIds", Json::object()},
            {"accounts", Json::array()},
            {"appInfo", Json::array()}};
}

// The store's shape, checked after reading: what every lookup relies on.
bool WellFormed(const Json& tree) {
    // One bad account makes the whole tree count as damaged. Fields not tested here, such as
    // "tokens" and "school", must be tested where they are used.
    if (!tree.is_object() || !tree.contains("accounts") || !tree["accounts"].is_array()) return false;
    for (const auto& account : tree["accounts"]) {
        if (!account.is_object() || !account.contains("parent") || !account["parent"].is_object()) return false;
        const auto& parent = account["parent"];
        if (!parent.contains("parentId") || !parent["parentId"].is_number_integer()) return false;
        if (!parent.contains("email") || !parent["email"].is_string()) return false;
        if (!parent.contains("children") || !parent["children"].is_array()) return false;
        for (const auto& child : parent["children"])
            if (!child.is_object() || !child.contains("childId") || !child["childId"].is_number_integer()) return false;
    }
    return true;
}

Json EmptyLanguage() { return {{"languageId", 0}, {"name", ""}, {"isoCode", ""}}; }

// Walks the keys of `defaults`, not those of `from`, so unknown fields in the input are dropped
// and the record gets every default key in a fixed order.
void Fill(Json& record, const Json& defaults, const Json& from) {
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        auto given = from.is_object() ? from.find(it.key()) : from.end();
        // Numbers are matched as a group because the parser stores 5 as unsigned while a literal 0
        // is signed, so type() alone would reject it. With a default of 0, the input 12 is taken
        // and the text "12" gives 0. A null default, as for "school", takes a value of any type.
        const bool sameKind = from.is_object() && given != from.end() && !given->is_null() &&
                              (given->type() == it.value().type() || (given->is_number() && it.value().is_number()) ||
                               it.value().is_null());
        record[it.key()] = sameKind ? *given : it.value();
    }
}

}  // namespace

// path_ is built from folder_, not from the parameter, which has been moved from by then. This
// relies on folder_ being declared before path_.
Store::Store(std::string folder) : folder_(std::move(folder)), path_(folder_ + "/store.json"), data_(EmptyStore()) {}

bool Store::Load(std::string& note) {
    // Starting from an empty tree means that every early return leaves a usable store, also when
    // the file is damaged.
    data_ = EmptyStore();
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return true;
    auto text = engine::ReadFile(path_);
    std::optional<Json> tree;
    if (text) {
        // The store is ours, but it may still be damaged: no size bound beyond the disk's.
        tree = Json::parse(*text, nullptr, false);
        // With exceptions off, a parse failure comes back as a discarded value. Clearing it sends
        // unreadable, unparsable and misshapen files down the same path below.
        if (tree->is_discarded()) tree.reset();
    }
    if (tree && WellFormed(*tree)) {
        data_ = std::move(*tree);
        // A missing counter table or appInfo list is filled in instead of condemning the accounts
        // that were read.
        if (!data_.contains("nextIds") || !data_["nextIds"].is_object()) data_["nextIds"] = Json::object();
        if (!data_.contains("appInfo") || !data_["appInfo"].is_array()) data_["appInfo"] = Json::array();
        return true;
    }
    std::string error;
    auto copy = engine::KeepDamagedCopy(path_, &error);
    if (!copy) {
        note = "store file " + path_ + " is damaged and no copy could be kept: " + error;
        return false;
    }
    note = "store file was damaged; kept as " + *copy + ", starting empty";
    return true;
}

bool Store::Save(std::string& error) const { return engine::WriteFileAtomic(path_, data_.dump(1), &error); }

// The table holds the id to give out next, not the last one given. For a kind not seen before this
// returns 1 and stores 2, and the next call returns 2 and stores 3. Removing a record does not
// lower the counter.
long long Store::NextId(const std::string& kind) {
    Json& ids = data_["nextIds"];
    long long next = ids.contains(kind) && ids[kind].is_number_integer() ? ids[kind].get<long long>() : 1;
    ids[kind] = next + 1;
    return next;
}

// Trims both ends and lowers A to Z, so " Ab C " becomes "ab c": blanks inside stay, and so do
// bytes outside ASCII.
std::string Store::NormalEmail(const std::string& email) {
    size_t b = 0, e = email.size();
    while (b < e && std::isspace(static_cast<unsigned char>(email[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(email[e - 1]))) --e;
    std::string out = email.substr(b, e - b);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Both sides are normalised for the comparison, so the stored address keeps the spelling it was
// given. The pointer leads into the accounts array and must not be kept across AddAccount,
// RemoveAccount or Load.
Json* Store::AccountByEmail(const std::string& email) {
    const std::string wanted = NormalEmail(email);
    for (auto& account : data_["accounts"])
        if (NormalEmail(account["parent"]["email"].get<std::string>()) == wanted) return &account;
    return nullptr;
}

Json* Store::AccountByParentId(long long parentId) {
    for (auto& account : data_["accounts"])
        if (account["parent"]["parentId"].get<long long>() == parentId) return &account;
    return nullptr;
}

Json* Store::AccountByToken(const std::string& token) {
    if (token.empty()) return nullptr;
    // Only digests are stored, so the given token is hashed once and compared with each account's
    // list.
    const std::string digest = Credentials::Digest(token);
    for (auto& account : data_["accounts"]) {
        auto tokens = account.find("tokens");
        // The check at load does not cover "tokens", so an account without a proper list is passed
        // over.
        if (tokens == account.end() || !tokens->is_array()) continue;
        for (const auto& t : *tokens)
            if (t.is_string() && t.get<std::string>() == digest) return &account;
    }
    return nullptr;
}

// Looks only at the account's own children, while SchoolTree::Child also searches the school's
// students. The conversion needs an integer childId in each child, as WellFormed demands and
// NewChild writes.
Json* Store::ChildOf(Json& account, long long childId) {
    for (auto& child : account["parent"]["children"])
        if (child["childId"].get<long long>() == childId) return &child;
    return nullptr;
}

Json Store::NewParent(long long parentId, const std::string& email, const Json& from) {
    static const Json defaults = {{"parentId", 0},
                                  {"email", ""},
                                  {"firstName", ""},
                                  {"lastName", ""},
                                  {"yearOfBirth", 0},
                                  {"location", ""},
                                  {"confirmed", false},
                                  {"timezone", ""},
                                  {"receiveMarketingEmails", false},
                                  {"receiveWeeklyEmails", false},
                                  {"language", EmptyLanguage()},
                                  {"secondaryLanguage", EmptyLanguage()},
                                  {"children", Json::array()},
                                  {"position", ""},
                                  {"accessLevel", "null"},
                                  {"school", nullptr}};
    Json parent = Json::object();
    Fill(parent, defaults, from);
    // Set after Fill, so `from` cannot choose the id or the address. Its children are dropped too
    // and have to be added separately, with ids of their own.
    parent["parentId"] = parentId;
    parent["email"] = email;
    parent["children"] = Json::array();
    return parent;
}

Json Store::NewChild(long long childId, const Json& from) {
    static const Json defaults = {{"childId", 0},
                                  {"age", 0},
                                  {"colorAvatar", ""},
                                  {"gender", ""},
                                  {"name", ""},
                                  {"coins", 0},
                                  {"primaryLanguage", EmptyLanguage()},
                                  {"secondaryLanguage", EmptyLanguage()},
                                  {"childPreferences", Json::array()},
                                  {"pets", Json::array()},
                                  {"items", Json::array()}};
    Json child = Json::object();
    Fill(child, defaults, from);
    child["childId"] = childId;
    // Fill lets only a number through here, so the conversion holds; a count of -5 becomes 0.
    if (child["coins"].get<long long>() < 0) child["coins"] = 0;
    return child;
}

// Does not look for an account with the same address, so callers have to ask AccountByEmail first.
// The returned reference points into the accounts array and may dangle once another account is
// added or removed.
Json& Store::AddAccount(const std::string& email, const std::string& password, const Json& parent) {
    Json account = {{"parent", NewParent(NextId("parent"), email, parent)},
                    {"password", Credentials::HashPassword(password)},
                    {"tokens", Json::array()},
                    {"recovery", Json::array()},
                    {"deviceInfo", nullptr},
                    {"attempts", Json::array()}};
    data_["accounts"].push_back(std::move(account));
    return data_["accounts"].back();
}

// New digests go to the back and the surplus leaves from the front, so the list runs from oldest
// to newest. With 20 held, the new one makes 21 and the first is erased.
std::string Store::IssueToken(Json& account) {
    std::string token = Credentials::NewToken();
    Json& tokens = account["tokens"];
    if (!tokens.is_array()) tokens = Json::array();
    tokens.push_back(Credentials::Digest(token));
    while (tokens.size() > MAX_TOKENS) tokens.erase(tokens.begin());
    return token;
}

void Store::RevokeToken(Json& account, const std::string& token) {
    Json& tokens = account["tokens"];
    if (!tokens.is_array()) return;
    const std::string digest = Credentials::Digest(token);
    // Building a new list removes every copy of the digest and keeps the order of the rest, which
    // IssueToken needs to find the oldest.
    Json kept = Json::array();
    for (const auto& t : tokens)
        if (!(t.is_string() && t.get<std::string>() == digest)) kept.push_back(t);
    tokens = std::move(kept);
}

// Children, tokens and school go with the account because they are nested in its record. An
// unknown id changes nothing.
void Store::RemoveAccount(long long parentId) {
    Json& accounts = data_["accounts"];
    for (auto it = accounts.begin(); it != accounts.end(); ++it) {
        if ((*it)["parent"]["parentId"].get<long long>() == parentId) {
            accounts.erase(it);
            return;
        }
    }
}

}  // namespace backendserver
