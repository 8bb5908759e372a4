#include "support/LoopbackServer.h"

#include <algorithm>
#include <cctype>
#include <httplib.h>
#include <stdexcept>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace testsupport {

namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has.
bool SameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char above 127 can be,
               // hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

constexpr std::chrono::milliseconds MAX_DELAY{10000};

}  // namespace

std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (SameNoCase(key, name)) return value;
    // An absent header and one with an empty value look the same here; HasHeader tells them apart.
    return {};
}

bool RecordedRequest::HasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameNoCase(h.first, name); });
}

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest record;
        record.method = req.method;
        record.path = req.target;
        for (const auto& [key, value] : req.headers) record.headers.emplace_back(key, value);
        record.body = req.body;
        // The record keeps the full target, but routes are looked up without the query: "/a?x=1"
        // is found as "/a". With no '?', find gives npos and substr keeps the whole target.
        const std::string path = req.target.substr(0, req.target.find('?'));

        // The request is stored before its answer goes out, so a client that has its reply will
        // find the request in requests().
        std::unique_lock lock(mutex_);
        received_.push_back(std::move(record));
        auto queued = once_.find({req.method, path});
        auto it = routes_.find({req.method, path});
        // A queue stays in once_ after its last answer is popped, so an empty queue counts the
        // same as none.
        if ((queued == once_.end() || queued->second.empty()) && it == routes_.end()) {
            res.status = 404;
        } else {
            // Held by value because the wait below releases the mutex, and On may replace the
            // route meanwhile.
            CannedResponse canned;
            if (queued != once_.end() && !queued->second.empty()) {
                canned = std::move(queued->second.front());
                queued->second.pop_front();
            } else {
                canned = it->second;
            }
            // The wait gives up the mutex, so other requests and the test's own calls go on during
            // the delay. A delay of 15000 ms is cut to 10000, and stopped_ ends it early.
            if (canned.delay.count() > 0)
                stopping_.wait_for(lock, std::min(canned.delay, MAX_DELAY), [this] { return stopped_; });
            res.status = canned.status;
            for (const auto& [key, value] : canned.headers) res.set_header(key, value);
            res.set_content(canned.body, canned.contentType);
        }
        // One request per connection, so stopping never waits for idle keep-alive clients.
        res.set_header("Connection", "close");
    };
    // The pattern matches every path, so unrouted requests reach the handler too and are recorded
    // before their 404.
    const std::string any = ".*";
    server_->Get(any, handler);
    server_->Post(any, handler);
    server_->Put(any, handler);
    server_->Delete(any, handler);
    server_->Patch(any, handler);
    server_->Options(any, handler);

    // Binding happens here and not on the thread, so the port is known, or the failure thrown,
    // before the constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("LoopbackServer: cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // The socket already listens; wait until the loop runs so that stop() can end it.
    while (!server_->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a handler about to sleep cannot miss the wake-up that
        // follows.
        stopped_ = true;
    }
    stopping_.notify_all();
    // The listening loop ends only after its running handlers do, so delayed ones must be woken
    // first or the join would sit out their delays.
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void LoopbackServer::On(const std::string& method, const std::string& path, CannedResponse response) {
    std::lock_guard lock(mutex_);
    routes_[{method, path}] = std::move(response);
}

void LoopbackServer::OnNext(const std::string& method, const std::string& path, CannedResponse response) {
    std::lock_guard lock(mutex_);
    once_[{method, path}].push_back(std::move(response));
}

std::string LoopbackServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<RecordedRequest> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::optional<RecordedRequest> LoopbackServer::lastRequest() const {
    std::lock_guard lock(mutex_);
    if (received_.empty()) return std::nullopt;
    return received_.back();
}

void LoopbackServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    received_.clear();
}

ClosedPort::ClosedPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then reads back which.
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        // The destructor does not run when a constructor throws, so the socket is closed here.
        if (fd_ >= 0) ::close(fd_);
        throw std::runtime_error("ClosedPort: cannot bind 127.0.0.1");
    }
    port_ = ntohs(addr.sin_port);
}

ClosedPort::~ClosedPort() {
    if (fd_ >= 0) ::close(fd_);
}

std::string ClosedPort::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

}  // namespace testsupport
