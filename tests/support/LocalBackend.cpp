/*
 * Runs the back-end server as a child process and talks to it over HTTP. Start launches it, learns
 * its port from what it prints and reads the control key from its data folder; Send uses both, so
 * requests belong after a successful Start. The journal, fault, seed and outbox calls are thin
 * wrappers round Send. Stop, also called by the destructor, ends the process and collects its exit
 * status.
 */
#include "support/LocalBackend.h"

#include <cstdio>
#include <fstream>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <sys/wait.h>

extern char** environ;

namespace testsupport {

LocalBackend::LocalBackend(std::string dataFolder, std::vector<std::string> extraArguments)
    : dataFolder_(std::move(dataFolder)), extra_(std::move(extraArguments)) {}

LocalBackend::~LocalBackend() { Stop(); }

std::string LocalBackend::ServerPath() { return VANDORIA_BACKEND_SERVER; }

bool LocalBackend::Start(std::string* error) {
    // A second Start while the server runs keeps the same process and port.
    if (pid_ > 0) return true;
    int out[2];
    if (pipe(out) != 0) return false;
    std::vector<std::string> args = {ServerPath(), "--data", dataFolder_, "--port", "0"};
    args.insert(args.end(), extra_.begin(), extra_.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, read below returns 0 if the server exits early instead
    // of waiting for ever.
    close(out[1]);
    if (spawned != 0) {
        // posix_spawn leaves the pid unspecified on failure, and Stop must not signal a stray
        // value.
        pid_ = -1;
        close(out[0]);
        if (error) *error = "cannot start " + args[0];
        return false;
    }
    // Everything it prints up to the line that names its port (EOF when it exits first).
    std::string said;
    const std::string marker = "listening on http://127.0.0.1:";
    char buf[256];
    // Waiting for the line end as well makes sure that the port is whole: a read could stop after
    // "80" of "8080".
    while (said.find(marker) == std::string::npos || said.find('\n', said.find(marker)) == std::string::npos) {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        said.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    const size_t at = said.find(marker);
    if (at == std::string::npos) {
        if (error) *error = said;
        // Ends and reaps the child and resets pid_, so that Start can be tried again.
        Stop();
        return false;
    }
    // atoi stops at the first character after the digits, so a line ending in ":40213" gives
    // 40213.
    port_ = std::atoi(said.c_str() + at + marker.size());
    // Read only now, after the server has announced itself. If the file cannot be opened,
    // controlKey_ keeps its former value.
    std::ifstream key(dataFolder_ + "/control.key");
    std::getline(key, controlKey_);
    return port_ > 0;
}

int LocalBackend::Stop() {
    // Makes a repeated Stop harmless, and keeps -1 away from kill, where it would mean every
    // process that may be signalled.
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    // Waits without a time limit until the server has ended; one ended by a signal gives -1 below.
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

BackendReply LocalBackend::Send(const std::string& method, const std::string& path, const std::string& body,
                                const std::string& token) const {
    // A new client for each call, so no connection carries over from one request to the next.
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(20, 0);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    if (!controlKey_.empty()) headers.emplace("X-Control-Key", controlKey_);
    auto send = [&]() -> httplib::Result {
        if (method == "PUT") return client.Put(path, headers, body, "application/json");
        if (method == "POST") return client.Post(path, headers, body, "application/json");
        if (method == "DELETE") return client.Delete(path, headers, body, "application/json");
        // Any other method name is sent as GET, and the body is left out.
        return client.Get(path, headers);
    };
    httplib::Result result = send();
    // No HTTP answer at all, such as a refused connection or 20 seconds without data, gives an
    // empty reply instead of an exception.
    if (!result) return {};
    return {result->status, result->body};
}

nlohmann::json LocalBackend::Journal() const { return Send("GET", "/__journal").Json()["entries"]; }

void LocalBackend::ClearJournal() const { Send("DELETE", "/__journal"); }

bool LocalBackend::Fault(const nlohmann::json& fault) const {
    // True only for status 200, so a fault that the server refuses shows up in the test.
    return Send("POST", "/__fault", fault.dump()).status == 200;
}

BackendReply LocalBackend::Seed(const nlohmann::json& record) const { return Send("POST", "/__seed", record.dump()); }

nlohmann::json LocalBackend::Outbox() const { return Send("GET", "/__outbox").Json()["messages"]; }

std::vector<std::pair<std::string, std::string>> LocalBackend::GameEnvironment() const {
    const std::string base = baseUrl();
    // These pairs have the form of GameRun::environment, which Play turns into NAME=value entries.
    // Both bundle variables get the same address, so either one leads to the same bundles.
    return {{"VANDORIA_API_URL", base},
            {"VANDORIA_PROBE_URL", base + "/probe"},
            {"VANDORIA_ASSETS_URL", base + "/assets/"},
            {"VANDORIA_BUNDLES_URL_PROD", base + "/bundles"},
            {"VANDORIA_BUNDLES_URL_STAG", base + "/bundles"},
            {"VANDORIA_WEBSITE_URL", base + "/site/"},
            // Shots of the worlds by day, whatever the hour of the run.
            {"VANDORIA_LOCAL_TIME", "2026-05-04T12:00"}};
}

}  // namespace testsupport
