#pragma once
// The local back end: the game's REST endpoints, the season file, the sample bundles, a
// connectivity probe and a stand-in web site, on 127.0.0.1 only; and the control paths tests
// use (/__journal, /__fault, /__seed, /__outbox), which answer only a request carrying the key
// of "control.key" in its data folder as "X-Control-Key". See README.md beside this file.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tools/backend/Content.h"
#include "tools/backend/Faults.h"
#include "tools/backend/Journal.h"
#include "tools/backend/Store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace backendserver {

struct Settings {
    std::string dataFolder;  // holds "store.json"
    std::string contentFolder;
    std::string bundlesFolder;  // served under /bundles/
};

// One request as a route sees it.
struct Call {
    const httplib::Request& req;
    Json body;                // the JSON body, null when there is none
    Json* account = nullptr;  // the token's account, for routes that need one
    std::string token;
};

struct Reply {
    int status = 200;
    std::string body = "{}";
    std::string contentType = "application/json";
    bool changed = false;   // the store changed and must be saved
    bool repeated = false;  // a request already applied, answered again without a change

    static Reply Json(const backendserver::Json& value, int status = 200);
    static Reply Error(int status, const std::string& message);
    static Reply Changed(const backendserver::Json& value);
};

class BackendServer {
public:
    explicit BackendServer(Settings settings);
    ~BackendServer();

    // Reads the store and the content and writes a fresh control key; false with the reason in
    // `error`. `note` tells of a damaged store that was set aside.
    bool Open(std::string& error, std::string& note);
    // Binds 127.0.0.1:`port` (0: a free port); the port taken, or -1.
    int Bind(int port);
    // Serves until Stop; false when it could not listen.
    bool Listen();
    // Ends Listen and every held-back reply; safe from any thread.
    void Stop();

    // Adds the account of a seed record ({"account": {...parent...}, "password": "...",
    // "children": [...]}); the login reply of the new account, or an error reply (409 when the
    // e-mail is taken).
    Reply Seed(const backendserver::Json& record);

private:
    using Handler = std::function<Reply(Call&)>;
    void Route(const std::string& method, const std::string& pattern, bool withToken, Handler handler);
    void Serve(const httplib::Request& req, httplib::Response& res, bool withToken, const Handler& handler);
    void AddControlRoutes();
    void AddAccountRoutes();
    void AddChildRoutes();
    void AddProgressRoutes();
    void AddSchoolRoutes();
    void AddStaticRoutes();

    // The login reply {"parent", "accessToken", "tokenType"} with a fresh token.
    backendserver::Json LoginReply(backendserver::Json& account);
    // The account's parent as replies carry it.
    static backendserver::Json ParentReply(const backendserver::Json& account);
    // A language record from a body's {"languageId"} (whole records are looked up too).
    backendserver::Json LanguageOf(const backendserver::Json* given) const;
    // A new child with a fresh id from a body's child (or new-child form), its languages and
    // preferences looked up in the catalogues.
    backendserver::Json ChildFrom(const backendserver::Json& given);
    // Child preferences from a body's list ({"intelligence": {"intelligenceId"}}...).
    backendserver::Json PreferencesOf(const backendserver::Json* given, backendserver::Store& store) const;

    Settings settings_;
    std::unique_ptr<httplib::Server> server_;
    std::mutex mutex_;  // the store, the faults and the outbox
    std::condition_variable stopping_;
    bool stopped_ = false;
    Store store_;
    std::optional<Content> content_;
    Faults faults_;
    Journal journal_;
    backendserver::Json outbox_ = backendserver::Json::array();
    std::string controlKey_;
};

}  // namespace backendserver
