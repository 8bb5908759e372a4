/*
 * Accepts connections on a loopback port from a background thread, parses each request far enough
 * to record it, then either answers or hangs up. Serve takes one connection at a time and
 * ServeConnection loops over the requests on it; returning from there is what closes the
 * connection. The journal is shared with the test's thread under mutex_, and stop_ is polled by
 * every waiting loop.
 */
#include "support/DropReplyServer.h"

#include <cstdlib>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace testsupport {

namespace {

// Waits up to 50 ms for `fd` to be readable; false on time-out.
bool Readable(int fd) {
    // A hang-up or error also makes poll return above 0, so the read that follows gets to report
    // it.
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 50) > 0;
}

}  // namespace

DropReplyServer::DropReplyServer(std::string dropMark) : dropMark_(std::move(dropMark)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket");
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below finds out which.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 8) != 0)
        throw std::runtime_error("bind");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, when the socket listens and port_ is set, so the thread sees finished fields
    // and baseUrl() is valid once the constructor returns.
    thread_ = std::thread([this] { Serve(); });
}

DropReplyServer::~DropReplyServer() {
    stop_ = true;
    // The waits last at most 50 ms each, so the thread soon sees stop_. It must end before the
    // socket it polls is closed.
    thread_.join();
    ::close(listenFd_);
}

std::string DropReplyServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<DropReplyServer::Received> DropReplyServer::journal() const {
    std::lock_guard lock(mutex_);
    return journal_;
}

void DropReplyServer::Serve() {
    while (!stop_) {
        if (!Readable(listenFd_)) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        ServeConnection(fd);
        ::close(fd);
    }
}

void DropReplyServer::ServeConnection(int fd) {
    // Kept across requests, because one read may also bring the start of the next request.
    std::string buffer;
    while (!stop_) {
        // One request: the head, then Content-Length bytes of body.
        size_t headEnd;
        while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
            if (stop_) return;
            if (!Readable(fd)) continue;
            char chunk[4096];
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0) return;  // the client closed the connection
            buffer.append(chunk, static_cast<size_t>(n));
        }
        const std::string head = buffer.substr(0, headEnd);
        // Stays 0 when neither spelling of the header is found, and the request then counts as
        // having no body.
        size_t length = 0;
        for (const char* name : {"Content-Length:", "content-length:"})
            if (size_t at = head.find(name); at != std::string::npos)
                length = std::strtoul(head.c_str() + at + std::string(name).size(), nullptr, 10);
        while (buffer.size() < headEnd + 4 + length) {
            if (stop_) return;
            if (!Readable(fd)) continue;
            char chunk[4096];
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0) return;
            buffer.append(chunk, static_cast<size_t>(n));
        }
        Received r;
        const size_t space = head.find(' ');
        r.method = head.substr(0, space);
        // For "POST /a HTTP/1.1" the spaces are at 4 and 7, so this takes 7 - 4 - 1 = 2 characters
        // from 5: "/a".
        r.path = head.substr(space + 1, head.find(' ', space + 1) - space - 1);
        r.body = buffer.substr(headEnd + 4, length);
        buffer.erase(0, headEnd + 4 + length);
        // An empty mark would be found in every body, so it is ruled out first. This must be
        // worked out before `r` is moved into the journal.
        const bool drop = !dropMark_.empty() && r.body.find(dropMark_) != std::string::npos;
        {
            // Recorded before the answer goes out, so a client that has its reply will find the
            // request in journal().
            std::lock_guard lock(mutex_);
            journal_.push_back(std::move(r));
        }
        if (drop) return;  // applied, and the answer is lost with the connection
        static const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";
        if (::write(fd, reply.data(), reply.size()) != static_cast<ssize_t>(reply.size())) return;
    }
}

}  // namespace testsupport
