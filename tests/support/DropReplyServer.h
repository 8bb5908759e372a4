#pragma once
// A bare HTTP/1.1 server on 127.0.0.1 that acts on every request (records it) and then, for a
// request whose body holds a chosen mark, closes the connection without answering: the reply
// lost after the far end applied the request. Other requests get 200 "{}" on a kept-alive
// connection. One connection at a time, from its own thread, until destroyed.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class DropReplyServer {
public:
    struct Received {
        std::string method, path, body;
    };

    explicit DropReplyServer(std::string dropMark);
    ~DropReplyServer();
    DropReplyServer(const DropReplyServer&) = delete;
    DropReplyServer& operator=(const DropReplyServer&) = delete;

    std::string baseUrl() const;
    // Every request acted on, in order (a dropped one included).
    std::vector<Received> journal() const;

private:
    void Serve();
    void ServeConnection(int fd);

    std::string dropMark_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Received> journal_;
    std::thread thread_;
};

}  // namespace testsupport
