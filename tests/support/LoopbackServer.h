#pragma once
// An HTTP server on 127.0.0.1 for tests: canned answers per method and path, and a record
// of every request received.
//
//   testsupport::LoopbackServer server;
//   server.On("GET", "/language", {200, R"([{"id":1}])"});
//   ... request server.baseUrl() + "/language" ...
//   EXPECT_EQ(server.requests().at(0).Header("Authorization"), "Bearer abc");
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

struct CannedResponse {
    CannedResponse() = default;
    CannedResponse(int status, std::string body, std::string contentType = "application/json")
        : status(status), body(std::move(body)), contentType(std::move(contentType)) {}
    CannedResponse& WithHeader(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    // Holds the answer back this long (ended early when the server stops); at most 10 s.
    CannedResponse& WithDelay(std::chrono::milliseconds d) {
        delay = d;
        return *this;
    }

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds delay{0};
};

struct RecordedRequest {
    std::string method;
    std::string path;  // as sent: still percent-encoded, with the query
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Value of a header (names compared without regard to case); empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

class LoopbackServer {
public:
    // Binds a free port on 127.0.0.1 and serves from its own thread until destroyed.
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Answers `method` on `path` (matched as sent, without the query) with `response`;
    // anything unrouted gets 404 with an empty body.
    void On(const std::string& method, const std::string& path, CannedResponse response);
    // Queues a one-time answer for `method` on `path`: queued answers go out in order,
    // each once, before the standing answer of On.
    void OnNext(const std::string& method, const std::string& path, CannedResponse response);

    std::string baseUrl() const;  // "http://127.0.0.1:<port>"
    int port() const { return port_; }

    std::vector<RecordedRequest> requests() const;
    std::optional<RecordedRequest> lastRequest() const;
    void ClearRequests();

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::map<std::pair<std::string, std::string>, CannedResponse> routes_;
    std::map<std::pair<std::string, std::string>, std::deque<CannedResponse>> once_;
    std::vector<RecordedRequest> received_;
};

// A port on 127.0.0.1 held bound but not listening, so connecting to it is refused.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    int port() const { return port_; }
    std::string baseUrl() const;

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
