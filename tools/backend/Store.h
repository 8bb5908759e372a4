#pragma once
// The accounts of the local back end, kept as one JSON file ("store.json") in its data folder
// and written whole and atomically after every change, so they survive a restart.
//
//   {"version": 1, "nextIds": {"parent": 2, ...},
//    "accounts": [{"parent": {...the reply's parent, children included...},
//                  "password": {"salt", "iterations", "hash"}, "tokens": [sha-256 of each token],
//                  "recovery": [{"digest", "expires"}], "deviceInfo": {...}, "attempts": [...]}],
//    "appInfo": [...]}
// Not thread-safe: the server holds its lock around every use.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace backendserver {

using Json = nlohmann::ordered_json;

class Store {
public:
    static constexpr int VERSION = 1;
    // Tokens kept per account; a login past it forgets the oldest.
    static constexpr std::size_t MAX_TOKENS = 20;

    explicit Store(std::string folder);

    // Reads the store file. A missing file is an empty store. A damaged one is kept under
    // "store.json.damaged..." and replaced by an empty store; `note` says so. False only
    // when a damaged file could not be kept (then nothing may overwrite it).
    bool Load(std::string& note);
    // Writes the store file atomically; false with the reason when it could not.
    bool Save(std::string& error) const;

    Json& data() { return data_; }
    const std::string& path() const { return path_; }

    // The next free id of a kind ("parent", "child", "item", "pet", "level").
    long long NextId(const std::string& kind);

    Json* AccountByEmail(const std::string& email);
    Json* AccountByParentId(long long parentId);
    // The account holding a token (given in the clear; compared by digest).
    Json* AccountByToken(const std::string& token);
    // The account and the child with that id among its children.
    Json* ChildOf(Json& account, long long childId);

    // A new account with a hashed password and a parent record holding `parent`'s fields.
    Json& AddAccount(const std::string& email, const std::string& password, const Json& parent = Json::object());
    // A fresh token for the account; returns it in the clear (only its digest is kept).
    std::string IssueToken(Json& account);
    void RevokeToken(Json& account, const std::string& token);
    void RemoveAccount(long long parentId);

    // Lower-case, without blanks around: how e-mail addresses are compared.
    static std::string NormalEmail(const std::string& email);
    // A parent record with every field of the reply's parent, defaults where `from` has none.
    static Json NewParent(long long parentId, const std::string& email, const Json& from);
    // A child record with every field, defaults where `from` has none.
    static Json NewChild(long long childId, const Json& from);

private:
    std::string folder_;
    std::string path_;
    Json data_;
};

}  // namespace backendserver
