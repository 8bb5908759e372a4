#pragma once
// The local back end (tools/backend) run as its own process on a data folder, for tests that
// talk to it as the game does. A target that uses it depends on vandoria_backend_server.
//
//   testsupport::LocalBackend backend(folder.path());
//   ASSERT_TRUE(backend.Start());
//   API::urlServer = backend.baseUrl();
//   backend.Fault({{"kind", "status"}, {"method", "GET"}, {"path", "/child"}, {"status", 503}});
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/types.h>

namespace testsupport {

struct BackendReply {
    int status = 0;  // 0: no answer
    std::string body;
    nlohmann::json Json() const { return nlohmann::json::parse(body, nullptr, false); }
};

class LocalBackend {
public:
    explicit LocalBackend(std::string dataFolder, std::vector<std::string> extraArguments = {});
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // Starts the server on a free port and waits for it to say where it listens; false (with
    // what it said on stdout and stderr in `error`) when it exits first.
    bool Start(std::string* error = nullptr);
    // Asks it to stop (SIGTERM) and waits for it; its exit status (-1 when it was not running).
    int Stop();

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The game's address settings, every one pointing at this server.
    std::vector<std::pair<std::string, std::string>> GameEnvironment() const;
    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    static std::string ServerPath();

    // One request as any client sends it; `token` goes in "Authorization: Bearer <token>". The
    // control key goes along too (the server reads it only on its control paths).
    BackendReply Send(const std::string& method, const std::string& path, const std::string& body = "",
                      const std::string& token = "") const;
    // The control paths.
    nlohmann::json Journal() const;
    void ClearJournal() const;
    bool Fault(const nlohmann::json& fault) const;
    BackendReply Seed(const nlohmann::json& record) const;
    nlohmann::json Outbox() const;

private:
    std::string dataFolder_;
    std::vector<std::string> extra_;
    pid_t pid_ = -1;
    int port_ = 0;
    std::string controlKey_;
};

}  // namespace testsupport
