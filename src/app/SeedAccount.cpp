/*
 * Turns a JSON seed file into a logged-in account, locally and on the back end. Read parses and
 * checks the file; Store then writes the result to the data store, the preferences and the first
 * child's avatar file, while Offer and LogIn send the same seed out as requests. TakeLogin
 * replaces the stored account with the parent and token of a login reply. Store should run before
 * TakeLogin, which looks for the seeded avatar under the id of the child that is current at that
 * moment.
 */
#include "app/SeedAccount.h"

#include <nlohmann/json.hpp>

#include "engine/core/FileIO.h"
#include "engine/platform/PlayerPrefs.h"

#include "backend/API.h"
#include "backend/Endpoints.h"
#include "backend/records/JsonRecord.h"
#include "backend/records/ZukaUser.h"
#include "companion/avatar/AvatarProfile.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/progress/ChildProgressFiles.h"

namespace vandoria {

// A key missing from the file keeps the value SeedFile gives it, so "language" falls back to "EN"
// and no missing key fails the parse. That is why Read tests the required fields itself.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SeedFile, account, password, language, children, world, avatar)

namespace {
// 1 << 20 is 1,048,576 bytes, and a file of exactly that size passes. Read's messages spell out
// these limits as text, so change both together.
constexpr size_t MAX_SEED_BYTES = 1 << 20;
constexpr size_t MAX_CHILDREN = 64;
constexpr size_t MAX_ACCESSORIES = 64;
}  // namespace

std::optional<SeedFile> SeedAccount::Read(const std::string& path, std::string* error) {
    auto text = engine::ReadFile(path);
    auto fail = [error](const std::string& why) -> std::optional<SeedFile> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!text) return fail("can't be read");
    // Tested before parsing, so an oversized text never reaches the JSON parser.
    if (text->size() > MAX_SEED_BYTES) return fail("larger than 1 MB");
    SeedFile seed;
    std::string why;
    if (!TryParseJson(*text, seed, &why)) return fail("not a seed: " + why);
    if (seed.account.empty()) return fail("no \"account\"");
    if (seed.children.empty() || seed.children.size() > MAX_CHILDREN) return fail("needs 1 to 64 \"children\"");
    // The message counts from zero: a nameless second child is reported as "child 1".
    for (size_t i = 0; i < seed.children.size(); ++i)
        if (seed.children[i].childId <= 0 || seed.children[i].name.empty())
            return fail("child " + std::to_string(i) + " needs a \"childId\" above 0 and a \"name\"");
    if (seed.avatar.size() > MAX_ACCESSORIES) return fail("more than 64 \"avatar\" accessories");
    return seed;
}

// Needs at least one child, because front() is called on the list; a seed that came through Read
// has one. The account in memory and the preferences change before the first save, so a false
// return after that point doesn't undo them.
bool SeedAccount::Store(const SeedFile& seed, std::string* error) {
    DataManager* dm = DataManager::instance;
    if (!dm) {
        if (error) *error = "the data store is not up";
        return false;
    }
    dm->zukaUser.parent.email = seed.account;
    dm->zukaUser.parent.language = Language(seed.language);
    dm->zukaUser.parent.children = seed.children;
    // A child with a language of its own keeps it; the others take the account's.
    for (ZukaChild& child : dm->zukaUser.parent.children)
        if (child.primaryLanguage.isoCode.empty()) child.primaryLanguage = Language(seed.language);
    // The run is a local one: no back-end session is claimed for it.
    dm->zukaUser.token = {};
    DataManager::SetUserLogged(1);
    DataManager::SetZukaChildSet(std::to_string(seed.children.front().childId));
    DataManager::SetOnboardingCompleted(1);
    engine::PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, seed.language);
    ChildrenManager::RefreshCurrentChild();
    // The world a "World" scene builds, by its intelligence key.
    if (!seed.world.empty())
        if (auto file = ChildProgressFiles::GetFileWorldByIntelligence(seed.world)) {
            // An unknown key leaves both world fields as they were, and Store carries on without
            // an error.
            dm->worldToLoad = *file;
            dm->keyWorld = seed.world;
        }
    if (!dm->SaveZukaUserData()) {
        if (error) *error = "the account could not be stored";
        return false;
    }
    // The first child's look, as its companion saves it.
    if (!seed.avatar.empty()) {
        // The file is kept under the child's id as text, the key TakeLogin later reads it by. The
        // seed's colour has no "#", so "FF8800" is stored as "#FF8800".
        AvatarProfileJSON look;
        look.bodyColor = "#" + seed.children.front().colorAvatar;
        look.skinColor = AvatarProfile::Hex(AvatarProfile::SKIN_COLOR);
        look.extremitiesColor = AvatarProfile::Hex(AvatarProfile::EXTREMITIES_COLOR);
        look.accesoriesIds = seed.avatar;
        if (!ChildProgressFiles::SaveAvatarProfileData(std::to_string(seed.children.front().childId),
                                                       ToOrderedJson(look))) {
            if (error) *error = "the avatar profile could not be stored";
            return false;
        }
    }
    engine::PlayerPrefs::Save();
    return true;
}

// The request is already sent when it is returned; the caller follows its result.
std::shared_ptr<engine::WebRequest> SeedAccount::Offer(const SeedFile& seed) {
    if (API::urlServer.empty()) return nullptr;
    // Pairs that start with a string become object members here, giving {"account": {"email",
    // "language"}, "password", "children"}. The seed's account name travels as "email".
    nlohmann::ordered_json body = {{"account", {{"email", seed.account}, {"language", Language(seed.language)}}},
                                   {"password", seed.password}};
    body["children"] = nlohmann::json(seed.children);
    auto request = engine::WebRequest::Post(API::urlServer + "/__seed", body.dump());
    request->SetRequestHeader("Content-Type", "application/json");
    request->Send();
    return request;
}

std::shared_ptr<engine::WebRequest> SeedAccount::LogIn(const SeedFile& seed) {
    // A seed without a password can't log in, so it gives null as well.
    if (API::urlServer.empty() || seed.password.empty()) return nullptr;
    const nlohmann::json body = {{"email", seed.account}, {"password", seed.password}};
    auto request = engine::WebRequest::Post(API::urlServer + Endpoints::PARENT_LOGIN, body.dump());
    request->SetRequestHeader("Content-Type", "application/json");
    request->Send();
    return request;
}

// Every check of the reply comes before the first change, so a rejected reply leaves the stored
// account untouched. Only the final save can fail after the account has been replaced.
bool SeedAccount::TakeLogin(const engine::WebRequest& reply, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    DataManager* dm = DataManager::instance;
    if (!dm) return fail("the data store is not up");
    if (reply.responseCode() != 200) return fail("the login answered " + std::to_string(reply.responseCode()));
    ParentLogin login;
    std::string why;
    if (!TryParseJson(reply.text(), login, &why)) return fail("the login reply is not a login: " + why);
    if (login.accessToken.empty() || login.parent.children.empty())
        return fail("the login reply has no token or no children");
    // The seeded look follows the first child to its back-end id.
    const std::string seededId = std::to_string(ChildrenManager::GetCurrentIDChild());
    // Both the id and the look are read before the new parent and current child are set, since
    // afterwards the seeded id can no longer be asked for.
    const auto seededLook = ChildProgressFiles::LoadAvatarProfileData(seededId);
    dm->zukaUser.token = {login.accessToken, login.tokenType};
    dm->zukaUser.parent = std::move(login.parent);
    const std::string firstId = std::to_string(dm->zukaUser.parent.children.front().childId);
    // If the seeded child was 1 and the back end answers with 57, the look of 1 is copied to 57,
    // unless 57 already has one. Equal ids need no copy.
    if (seededLook && firstId != seededId && !ChildProgressFiles::LoadAvatarProfileData(firstId))
        ChildProgressFiles::SaveAvatarProfileData(firstId, *seededLook);
    DataManager::SetZukaChildSet(firstId);
    ChildrenManager::RefreshCurrentChild();
    if (!dm->SaveZukaUserData()) return fail("the account could not be stored");
    return true;
}

}  // namespace vandoria
