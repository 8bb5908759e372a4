// The parent's account: sign-up, login and logout, password recovery, the account download
// and update, deletion, the device and campaign reports, the staff account and the seed path.
#include <chrono>
#include <httplib.h>

#include "tools/backend/BackendServer.h"
#include "tools/backend/Credentials.h"
#include "tools/backend/JsonInput.h"
#include "tools/backend/SchoolTree.h"

namespace backendserver {

namespace {

constexpr std::size_t MAX_EMAIL = 254;
constexpr std::size_t MAX_PASSWORD = 256;
constexpr std::size_t MAX_APP_INFO = 1000;
// A recovery token issued at second 1000 gets expires = 4600 and is refused from 4600 on, because
// RecoveryEntry compares with a strict greater-than.
constexpr long long RECOVERY_SECONDS = 3600;

long long NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A shape check, not a full address check: something must stand on both sides of the first @.
// "a@b" passes (at = 1, 2 < 3), while "@b" fails on at > 0 and "a@" fails because 2 < 2 is false.
bool PlausibleEmail(const std::string& email) {
    const size_t at = email.find('@');
    return !email.empty() && email.size() <= MAX_EMAIL && at != std::string::npos && at > 0 && at + 1 < email.size();
}

// The limit counts bytes, not characters, so a password in a multi-byte script reaches 256 sooner.
bool PlausiblePassword(const std::string& password) { return !password.empty() && password.size() <= MAX_PASSWORD; }

// Copies the profile fields a body may change into the parent.
void CopyProfile(Json& parent, const Json& body) {
    // A missing or wrongly typed field is skipped and the parent keeps its old value, so null
    // cannot clear one. The contains test must come first: indexing a const Json with an absent
    // key is undefined.
    for (const char* key : {"firstName", "lastName", "location", "timezone"})
        if (body.contains(key) && body[key].is_string()) parent[key] = body[key];
    for (const char* key : {"confirmed", "receiveMarketingEmails", "receiveWeeklyEmails"})
        if (body.contains(key) && body[key].is_boolean()) parent[key] = body[key];
    // Whole numbers only: 1990 is taken, but 1990.0 and "1990" leave the stored year as it was.
    if (body.contains("yearOfBirth") && body["yearOfBirth"].is_number_integer())
        parent["yearOfBirth"] = body["yearOfBirth"];
}

// The account's live recovery entry for a token, or null.
Json* RecoveryEntry(Store& store, const std::string& token, Json** owner) {
    // The store holds digests, not the tokens themselves, so the given token is hashed once and
    // the digest is compared across the accounts.
    const std::string digest = Credentials::Digest(token);
    const long long now = NowSeconds();
    for (auto& account : store.data()["accounts"]) {
        auto list = account.find("recovery");
        if (list == account.end() || !list->is_array()) continue;
        for (auto& entry : *list) {
            if (Text(entry, "digest") == digest && Number(entry, "expires") > now) {
                *owner = &account;
                // This points into the store's own array, so it must not be used after that
                // recovery list is changed. The owner is written only on a match; callers preset
                // it to null.
                return &entry;
            }
        }
    }
    return nullptr;
}

}  // namespace

Json BackendServer::ParentReply(const Json& account) {
    // Works on a copy, so erasing the password field here leaves the stored account untouched.
    Json parent = account["parent"];
    parent.erase("password");
    return parent;
}

// Not a pure read: it issues a token on the account. A caller has to get the store written
// afterwards, as Seed does with Save and the routes signal with Reply::Changed.
Json BackendServer::LoginReply(Json& account) {
    const std::string token = store_.IssueToken(account);
    return {{"parent", ParentReply(account)}, {"accessToken", token}, {"tokenType", "Bearer"}};
}

// Resolves a client's language against the server's content, by id first and then by ISO code, and
// returns the server's entry instead of the client's. An unknown id still falls through to the
// code: with languageId 0 and isoCode "es" the id step is skipped and the "es" entry is looked
// for. No match gives the blank language with id 0, never an error.
Json BackendServer::LanguageOf(const Json* given) const {
    Json empty = {{"languageId", 0}, {"name", ""}, {"isoCode", ""}};
    if (!given || !given->is_object()) return empty;
    const long long id = Number(*given, "languageId");
    if (id > 0) {
        Json found = content_->LanguageById(id);
        if (!found.empty()) return found;
    }
    const std::string iso = Text(*given, "isoCode");
    for (const auto& l : content_->languages)
        if (!iso.empty() && Text(l, "isoCode") == iso) return l;
    return empty;
}

// Keeps only preferences whose intelligence the content knows and stores the content's version of
// it, so names or other fields sent by the client are dropped. Unknown ones vanish silently, and
// the result may be shorter than the input.
Json BackendServer::PreferencesOf(const Json* given, Store& store) const {
    Json out = Json::array();
    if (!given || !given->is_array()) return out;
    for (const auto& p : *given) {
        const Json* intelligence = Object(p, "intelligence");
        if (!intelligence) continue;
        const Json* base = content_->IntelligenceById(Number(*intelligence, "intelligenceId"));
        if (!base) continue;
        // A positive id from the client is kept, so an existing preference stays the same one;
        // zero or less draws a fresh id.
        long long id = Number(p, "childPreferenceId");
        if (id <= 0) id = store.NextId("childPreference");
        out.push_back({{"childPreferenceId", id}, {"intelligence", *base}});
    }
    return out;
}

// The child always gets a new server id. Languages and preferences are set after NewChild so that
// the resolved entries replace whatever the input carried.
Json BackendServer::ChildFrom(const Json& given) {
    Json child = Store::NewChild(store_.NextId("child"), given);
    child["primaryLanguage"] = LanguageOf(Object(given, "primaryLanguage"));
    child["secondaryLanguage"] = LanguageOf(Object(given, "secondaryLanguage"));
    child["childPreferences"] = PreferencesOf(Array(given, "childPreferences"), store_);
    return child;
}

// Creates a complete account in one call, with its children and school, and answers like a login.
// It takes the lock and saves by itself, and either the whole account is written or the store is
// put back.
Reply BackendServer::Seed(const Json& record) {
    const Json* given = Object(record, "account");
    const std::string password = Text(record, "password");
    if (!given) return Reply::Error(400, "a seed needs an \"account\" object");
    const std::string email = Text(*given, "email");
    if (!PlausibleEmail(email) || !PlausiblePassword(password))
        return Reply::Error(400, "a seed needs the account's email and a password");
    // The duplicate check and the insertion share one lock, so no other holder of the mutex can
    // add the same email in between.
    std::lock_guard lock(mutex_);
    if (store_.AccountByEmail(email)) return Reply::Error(409, "an account with this email exists");
    // A full copy of the store, taken before the first change, is what a failed save falls back
    // to.
    const Json before = store_.data();
    Json& account = store_.AddAccount(email, password, *given);
    Json& parent = account["parent"];
    parent["language"] = LanguageOf(Object(*given, "language"));
    parent["secondaryLanguage"] = LanguageOf(Object(*given, "secondaryLanguage"));
    // Children beside the account take precedence; those inside it are read only when the record
    // has no such array.
    const Json* children = Array(record, "children");
    if (!children) children = Array(*given, "children");
    if (children) {
        for (const auto& c : *children) {
            if (!c.is_object()) continue;
            parent["children"].push_back(ChildFrom(c));
        }
    }
    // A seeded school's levels, courses and students get the server's ids too.
    if (Json* school = SchoolTree::School(account)) {
        for (auto& level : (*school)["levels"]) {
            if (!level.is_object()) continue;
            level["schoolLevelId"] = store_.NextId("level");
            if (!level.contains("courses") || !level["courses"].is_array()) level["courses"] = Json::array();
            for (auto& course : level["courses"]) {
                if (!course.is_object()) continue;
                // Replaces any courseId in the input. A counter value of 7 gives "C7", and the
                // same string goes into each student's course so that the two agree.
                const std::string courseId = "C" + std::to_string(store_.NextId("course"));
                course["courseId"] = courseId;
                Json students = Json::array();
                // This name hides the outer one: inside the block it means the course's children,
                // not the seeded account.
                if (const Json* given = Array(course, "children")) {
                    for (const auto& g : *given) {
                        if (!g.is_object()) continue;
                        // Students draw from the same counter as the parent's children, so the two
                        // kinds cannot share an id.
                        Json student = Store::NewChild(store_.NextId("child"), g);
                        student["parentEmail"] = Text(g, "parentEmail");
                        student["course"] = {{"courseId", courseId}};
                        students.push_back(std::move(student));
                    }
                }
                // Assigned only after the loop, because the loop reads from the very array this
                // replaces. A course without children ends up with an empty array.
                course["children"] = std::move(students);
            }
        }
    }
    // Has to run before Save, or the token handed out would be missing from the written store.
    Json reply = LoginReply(account);
    std::string error;
    if (!store_.Save(error)) {
        // Replacing the whole tree invalidates account, parent and school, so nothing below may
        // use them.
        store_.data() = before;
        return Reply::Error(500, "the store could not be written: " + error);
    }
    return Reply::Json(reply);
}

// Registers the handlers. The bool must be true wherever a handler dereferences call.account; the
// routes given false find the account themselves or need none. Handlers answer with Reply::Changed
// after altering the store and with Reply::Json when they only read it.
void BackendServer::AddAccountRoutes() {
    Route("GET", "/language", true, [this](Call&) { return Reply::Json(content_->languages); });

    Route("PUT", "/parent/signup/credentials", false, [this](Call& call) {
        const std::string email = Text(call.body, "email");
        const std::string password = Text(call.body, "password");
        if (!PlausibleEmail(email) || !PlausiblePassword(password))
            return Reply::Error(406, "an email address and a password are needed");
        if (store_.AccountByEmail(email)) return Reply::Error(422, "an account with this email exists");
        Json& account = store_.AddAccount(email, password);
        account["deviceUid"] = Text(call.body, "deviceUid");
        return Reply::Changed(LoginReply(account));
    });

    Route("PUT", "/parent/signup/personal", true, [this](Call& call) {
        if (!call.body.is_object()) return Reply::Error(400, "personal data expected");
        Json& parent = (*call.account)["parent"];
        CopyProfile(parent, call.body);
        // Unlike the later profile update, a language left out here is reset to the blank one.
        parent["language"] = LanguageOf(Object(call.body, "language"));
        parent["secondaryLanguage"] = LanguageOf(Object(call.body, "secondaryLanguage"));
        // The first child comes once: a repeated step (a lost reply sent again) adds none.
        if (parent["children"].empty()) {
            if (const Json* childs = Array(call.body, "childs")) {
                for (const auto& dto : *childs) {
                    if (!dto.is_object()) continue;
                    parent["children"].push_back(ChildFrom(dto));
                }
            }
        }
        return Reply::Changed(ParentReply(*call.account));
    });

    // The pattern accepts digits of any length, so the id can still fail to parse; that gives 404,
    // while a valid id of another account gives 403.
    Route("GET", R"(/parent/(-?\d+))", true, [](Call& call) {
        auto parsed = IdOf(call.req.matches[1]);
        if (!parsed) return Reply::Error(404, "no such id");
        const long long id = *parsed;
        if (id != (*call.account)["parent"]["parentId"].get<long long>())
            return Reply::Error(403, "not this token's account");
        return Reply::Json(ParentReply(*call.account));
    });

    Route("POST", "/parent/login", false, [this](Call& call) {
        Json* account = store_.AccountByEmail(Text(call.body, "email"));
        if (!account) return Reply::Error(404, "no account with this email");
        if (!Credentials::CheckPassword((*account)["password"], Text(call.body, "password")))
            return Reply::Error(401, "wrong password");
        return Reply::Changed(LoginReply(*account));
    });

    Route("POST", "/parent/logout", false, [this](Call& call) {
        Json* account = store_.AccountByToken(call.token);
        // An unknown token still gets a success reply, so logging out twice does no harm.
        if (!account) return Reply::Json(Json::object());
        store_.RevokeToken(*account, call.token);
        return Reply::Changed(Json::object());
    });

    Route("POST", "/parent/reset-password", false, [this](Call& call) {
        const std::string email = call.req.get_param_value("email");
        Json* account = store_.AccountByEmail(email);
        if (!account) return Reply::Error(404, "no account with this email");
        const std::string token = Credentials::NewToken();
        Json& list = (*account)["recovery"];
        // An account without earlier requests yields null here. It is made an array because
        // RecoveryEntry skips anything else; beyond five entries the oldest token stops working,
        // even within its hour.
        if (!list.is_array()) list = Json::array();
        list.push_back({{"digest", Credentials::Digest(token)}, {"expires", NowSeconds() + RECOVERY_SECONDS}});
        while (list.size() > 5) list.erase(list.begin());
        // The mail a real back end would send: kept for the person (or test) at this machine.
        outbox_.push_back({{"to", (*account)["parent"]["email"]}, {"kind", "recovery"}, {"token", token}});
        while (outbox_.size() > 100) outbox_.erase(outbox_.begin());
        return Reply::Changed(Json::object());
    });

    // Only tests the token and leaves it in place, so the password change that follows can still
    // use it.
    Route("POST", "/recovery/(.+)", false, [this](Call& call) {
        Json* owner = nullptr;
        if (!RecoveryEntry(store_, call.req.matches[1], &owner)) return Reply::Error(404, "no such recovery token");
        return Reply::Json(Json::object());
    });

    Route("POST", "/parent/change-password/(.+)", false, [this](Call& call) {
        Json* owner = nullptr;
        const std::string token = call.req.matches[1];
        if (!RecoveryEntry(store_, token, &owner)) return Reply::Error(404, "no such recovery token");
        const std::string password = Text(call.body, "password");
        // Refused before anything is changed, so the same token can be tried again with another
        // password.
        if (!PlausiblePassword(password)) return Reply::Error(406, "a new password is needed");
        (*owner)["password"] = Credentials::HashPassword(password);
        // A changed password ends every session and uses the recovery token up.
        (*owner)["tokens"] = Json::array();
        // Filters by digest into a fresh array, which stays an array even when nothing is left in
        // it.
        const std::string digest = Credentials::Digest(token);
        Json kept = Json::array();
        for (const auto& e : (*owner)["recovery"])
            if (Text(e, "digest") != digest) kept.push_back(e);
        (*owner)["recovery"] = std::move(kept);
        return Reply::Changed(Json::object());
    });

    Route("POST", "/parent", true, [this](Call& call) {
        if (!call.body.is_object()) return Reply::Error(400, "a profile expected");
        Json& parent = (*call.account)["parent"];
        // The id is optional in the body, but when present it must name the token's own account.
        if (call.body.contains("parentId") && Number(call.body, "parentId") != parent["parentId"].get<long long>())
            return Reply::Error(403, "not this token's account");
        CopyProfile(parent, call.body);
        if (Object(call.body, "language")) parent["language"] = LanguageOf(Object(call.body, "language"));
        if (Object(call.body, "secondaryLanguage"))
            parent["secondaryLanguage"] = LanguageOf(Object(call.body, "secondaryLanguage"));
        return Reply::Changed(ParentReply(*call.account));
    });

    Route("DELETE", "/parent", true, [this](Call& call) {
        // The id is read out before the removal, and call.account is not touched afterwards.
        store_.RemoveAccount((*call.account)["parent"]["parentId"].get<long long>());
        return Reply::Changed(Json::object());
    });

    Route("PUT", "/parent/info/device", true, [](Call& call) {
        if (!call.body.is_object()) return Reply::Error(400, "device information expected");
        (*call.account)["deviceInfo"] = call.body;
        return Reply::Changed(Json::object());
    });

    Route("PUT", "/parent/info/user", false, [this](Call& call) {
        if (!call.body.is_object()) return Reply::Error(400, "app information expected");
        // These reports belong to no account and share one list at the top of the store; push_back
        // turns a missing list into an array, and past 1000 the oldest go first.
        Json& list = store_.data()["appInfo"];
        list.push_back(call.body);
        while (list.size() > MAX_APP_INFO) list.erase(list.begin());
        return Reply::Changed(Json::object());
    });

    Route("POST", "/user", true, [](Call& call) {
        if (!call.body.is_object()) return Reply::Error(400, "an account expected");
        (*call.account)["staffAccount"] = call.body;
        return Reply::Changed(Json::object());
    });

    Route("POST", "/user/logout", true, [this](Call& call) {
        store_.RevokeToken(*call.account, call.token);
        return Reply::Changed(Json::object());
    });
}

}  // namespace backendserver
