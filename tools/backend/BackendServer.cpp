#include "tools/backend/BackendServer.h"

#include <chrono>
#include <cstdio>
#include <httplib.h>

#include <openssl/crypto.h>

#include "engine/core/FileIO.h"

#include "tools/backend/Credentials.h"
#include "tools/backend/JsonInput.h"

namespace backendserver {

// Leaves `changed` false, so Serve undoes whatever a non-GET handler did to the store before
// returning this. Within Reply the plain name Json means this function, hence the qualified type.
Reply Reply::Json(const backendserver::Json& value, int status) {
    Reply r;
    r.status = status;
    r.body = value.dump();
    return r;
}

Reply Reply::Error(int status, const std::string& message) {
    return Json(backendserver::Json{{"status", status}, {"message", message}}, status);
}

// The flag is what makes Serve save; a handler that alters the store has to answer through this or
// set `changed` itself.
Reply Reply::Changed(const backendserver::Json& value) {
    Reply r = Json(value);
    r.changed = true;
    return r;
}

// store_ reads settings_.dataFolder, not the moved-from parameter, so settings_ must stay declared
// before store_ in the class.
BackendServer::BackendServer(Settings settings)
    : settings_(std::move(settings)), server_(std::make_unique<httplib::Server>()), store_(settings_.dataFolder) {
    server_->set_payload_max_length(MAX_BODY_BYTES);
    // An idle kept-alive connection holds a worker until this runs out, and so does stopping.
    server_->set_keep_alive_timeout(1);
    AddControlRoutes();
    AddAccountRoutes();
    AddChildRoutes();
    AddProgressRoutes();
    AddSchoolRoutes();
    AddStaticRoutes();
    // httplib calls this for error statuses from routes too; the test for an empty body keeps a
    // route's own error message from being overwritten.
    server_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty())
            res.set_content(backendserver::Json{{"status", res.status}, {"message", "no such path"}}.dump(),
                            "application/json");
    });
}

// Stop does not wait for a Listen running in another thread; the owner must let that call return
// before destroying the object.
BackendServer::~BackendServer() { Stop(); }

bool BackendServer::Open(std::string& error, std::string& note) {
    std::string contentError;
    content_ = Content::Load(settings_.contentFolder, contentError);
    if (!content_) {
        error = contentError;
        return false;
    }
    std::lock_guard lock(mutex_);
    if (!store_.Load(note)) {
        // Load has a single text output: on failure it is the reason, on success it may tell of a
        // store set aside.
        error = note;
        return false;
    }
    // The control paths can read recovery tokens and add accounts: only who can read the data
    // folder may use them.
    controlKey_ = Credentials::NewToken();
    // The newline is only in the file, so a reader must strip it before sending the key. Each Open
    // makes a new key, and one read before a restart is then refused.
    if (!engine::WriteFileAtomic(settings_.dataFolder + "/control.key", controlKey_ + "\n", &error)) return false;
    return true;
}

// Separate from Listen so that the caller can learn the chosen port before Listen blocks.
int BackendServer::Bind(int port) {
    if (port == 0) return server_->bind_to_any_port("127.0.0.1");
    return server_->bind_to_port("127.0.0.1", port) ? port : -1;
}

bool BackendServer::Listen() { return server_->listen_after_bind(); }

void BackendServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a delayed reply cannot test the flag, miss the change and
        // then sleep through the notification. Those replies are woken because httplib's Listen
        // waits for its workers before returning.
        stopped_ = true;
    }
    stopping_.notify_all();
    server_->stop();
}

void BackendServer::Route(const std::string& method, const std::string& pattern, bool withToken, Handler handler) {
    auto serve = [this, withToken, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        Serve(req, res, withToken, handler);
    };
    if (method == "GET")
        server_->Get(pattern, serve);
    else if (method == "PUT")
        server_->Put(pattern, serve);
    else if (method == "POST")
        server_->Post(pattern, serve);
    else if (method == "DELETE")
        server_->Delete(pattern, serve);
}

namespace {

// The token of an "Authorization: <type> <token>" header, or "".
std::string TokenOf(const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    const size_t blank = header.find(' ');
    // The type is not checked: "Bearer abc" and "Other abc" both give "abc", while "abc" alone
    // gives "".
    return blank == std::string::npos ? std::string() : header.substr(blank + 1);
}

}  // namespace

// Handlers run one at a time with mutex_ held. They must not lock it themselves, since std::mutex
// is not recursive.
void BackendServer::Serve(const httplib::Request& req, httplib::Response& res, bool withToken, const Handler& handler) {
    JournalEntry entry;
    entry.method = req.method;
    entry.path = req.target.empty() ? req.path : req.target;
    entry.body = Journal::MaskedBody(req.body);
    entry.withToken = req.has_header("Authorization");

    Reply reply;
    std::optional<Fault> fault;
    {
        std::lock_guard lock(mutex_);
        // Taken before the body and token are looked at, so a fault is used up even by a request
        // that would have been refused.
        fault = faults_.Take(req.method, req.path);
        if (fault) entry.fault = Fault::Name(fault->kind);
        // Only a Status fault replaces the handler. With Drop or Delay the handler still runs and
        // its change is saved, which lets a client lose the answer to a request that was applied.
        if (fault && fault->kind == Fault::Kind::Status) {
            reply = Reply::Error(fault->status, "injected");
        } else {
            Call call{req, Json(), nullptr, std::string()};
            std::optional<Json> body;
            if (!req.body.empty()) body = ParseInput(req.body);
            if (!req.body.empty() && !body) {
                reply = Reply::Error(400, "the body is not JSON, or too large or deep");
            } else {
                // Without a body call.body stays null, so handlers have to check its shape before
                // relying on it.
                if (body) call.body = std::move(*body);
                call.token = TokenOf(req);
                // Points into the store itself, so handlers edit the saved data in place.
                if (withToken) call.account = store_.AccountByToken(call.token);
                if (withToken && !call.account) {
                    reply = Reply::Error(401, "no valid token");
                } else {
                    const bool reading = req.method == "GET";
                    // A deep copy of the whole store, made for non-GET requests only. GET handlers
                    // must therefore leave the store alone.
                    const Json before = reading ? Json() : store_.data();
                    reply = handler(call);
                    // A refusal leaves the store as it was, even when the route had begun to
                    // change it (a list whose second item is refused).
                    std::string error;
                    if (!reading && (!reply.changed || reply.status >= 400)) {
                        // Replaces the tree that call.account points into; the pointer must not be
                        // used after this.
                        store_.data() = before;
                    } else if (reply.changed && !store_.Save(error)) {
                        // Memory goes back as well, so a client that gets the 500 and sends the
                        // request again does not have it counted twice.
                        store_.data() = before;
                        reply = Reply::Error(500, "the store could not be written: " + error);
                    }
                    entry.applied = reply.status < 400 && !reply.repeated;
                }
            }
        }
        // The status the route arrived at, recorded even if a Drop fault keeps it from the client.
        entry.status = reply.status;
    }
    // One line per request on stdout (run.sh keeps it in server.log); the query, which may hold an
    // address, is left out.
    std::printf("%s %s %d%s%s\n", req.method.c_str(), req.path.c_str(), reply.status, entry.fault.empty() ? "" : " ",
                entry.fault.c_str());
    // Output to a file is buffered in blocks; without the flush, lines would show up late.
    std::fflush(stdout);
    // Added before the reply goes out, so a client that has its answer can already find the
    // request in the journal.
    journal_.Add(entry);

    res.status = reply.status;
    // The announced length is one more than the body, so it stays above 0 for an empty reply and
    // httplib does ask the provider, whose false ends the connection.
    if (fault && fault->kind == Fault::Kind::Drop) {
        // Headers go out, then the connection closes before the body: no answer for the client.
        res.set_content_provider(reply.body.size() + 1, reply.contentType,
                                 [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    if (fault && fault->kind == Fault::Kind::Delay) {
        std::unique_lock lock(mutex_);
        // Waiting releases the mutex, so other requests are served during the delay; the store
        // change was already made.
        stopping_.wait_for(lock, std::chrono::duration<double>(fault->seconds), [this] { return stopped_; });
    }
    res.set_content(reply.body, reply.contentType);
}

void BackendServer::AddControlRoutes() {
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        // Searching backwards from position 0 tests the prefix only. A new control path gets the
        // key check just by starting with "/__".
        if (req.path.rfind("/__", 0) != 0) return httplib::Server::HandlerResponse::Unhandled;
        const std::string given = req.get_header_value("X-Control-Key");
        // CRYPTO_memcmp needs equal lengths, so sizes are compared first. An empty key, as before
        // Open, refuses everyone.
        if (controlKey_.empty() || given.size() != controlKey_.size() ||
            CRYPTO_memcmp(given.data(), controlKey_.data(), given.size()) != 0) {
            res.status = 403;
            res.set_content(Json{{"message", "the control key of control.key is needed"}}.dump(), "application/json");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_->Get("/__journal", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(journal_.ToJson().dump(), "application/json");
    });
    server_->Delete("/__journal", [this](const httplib::Request&, httplib::Response& res) {
        journal_.Clear();
        res.set_content("{}", "application/json");
    });
    server_->Get("/__fault", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        res.set_content(faults_.ToJson().dump(), "application/json");
    });
    server_->Delete("/__fault", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        faults_.Clear();
        res.set_content("{}", "application/json");
    });
    server_->Post("/__fault", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = ParseInput(req.body);
        std::string error = "the body is not JSON";
        std::optional<Fault> fault = body ? Fault::FromJson(*body, error) : std::nullopt;
        if (!fault) {
            res.status = 400;
            res.set_content(Json{{"message", error}}.dump(), "application/json");
            return;
        }
        std::lock_guard lock(mutex_);
        faults_.Add(*fault);
        res.set_content(fault->ToJson().dump(), "application/json");
    });
    server_->Post("/__seed", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = ParseInput(req.body);
        // Called without mutex_ held, and Serve is not involved, so nothing here acts on the
        // reply's `changed` flag.
        Reply reply = body ? Seed(*body) : Reply::Error(400, "the body is not JSON");
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType);
    });
    server_->Get("/__outbox", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        res.set_content(Json{{"messages", outbox_}}.dump(), "application/json");
    });
}

void BackendServer::AddStaticRoutes() {
    Route("GET", "/probe", false, [](Call&) {
        Reply r;
        r.body = "ok\n";
        r.contentType = "text/plain";
        return r;
    });
    Route("GET", "/time", false, [](Call&) {
        const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        char text[32];
        std::tm utc{};
        gmtime_r(&now, &utc);
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
        return Reply::Json({{"time", text}, {"unixtime", static_cast<long long>(now)}});
    });
    Route("GET", "/assets/Resources/InfoJSON/zuka_season_file.json", false, [this](Call&) {
        Reply r;
        r.body = content_->seasonFile;
        return r;
    });
    // The optional group matches "/site" and "/site/a" but not "/sitemap".
    Route("GET", "/site(/.*)?", false, [](Call&) {
        Reply r;
        r.body =
            "<!doctype html><html><head><meta charset=\"utf-8\"><title>Vandoria</title></head>"
            "<body><h1>Vandoria</h1><p>The local stand-in for the game's web site.</p></body></html>\n";
        r.contentType = "text/html; charset=utf-8";
        return r;
    });
    // The sample bundles and the citizens' recordings ("Resources/NPC+Sounds/..."), by their
    // relative path under the bundle folder.
    Route("GET", "/bundles/(.+)", false, [this](Call& call) {
        // httplib has already decoded percent escapes in the path, so the checks below see the
        // real characters: "%2e%2e" arrives as "..".
        const std::string relative = call.req.matches[1];
        for (char c : relative) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                               c == '-' || c == '_' || c == '/' || c == '+';
            if (!plain) return Reply::Error(404, "no such bundle");
        }
        // The pattern requires at least one character, so relative[0] exists. Two dots are refused
        // anywhere, even in "a..b"; "/bundles//x" yields "/x" and is refused too.
        if (relative.find("..") != std::string::npos || relative[0] == '/') return Reply::Error(404, "no such bundle");
        auto bytes = engine::ReadFile(settings_.bundlesFolder + "/" + relative);
        if (!bytes) return Reply::Error(404, "no such bundle");
        Reply r;
        r.body = std::move(*bytes);
        r.contentType = "application/octet-stream";
        return r;
    });
}

}  // namespace backendserver
