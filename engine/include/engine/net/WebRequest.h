#pragma once
// HTTP (and file://) requests served by libcurl's multi interface.
//
//   auto request = engine::WebRequest::Post(url, R"({"name":"Zoé"})");
//   request->SetRequestHeader("Content-Type", "application/json");
//   co_await request->Send();                 // inside a routine
//   if (request->result() == engine::WebRequest::Result::Success) Use(request->text());
//
// Everything runs on the main thread: `Send` hands the transfer to the current player's
// transfer service, which completes the finished ones last in the Update phase (so the
// routines awaiting them resume in that frame's routine pass) and moves every transfer on
// first in the Web phase (after LateUpdate and the tweens, before end-of-frame routines).
// When the player ends, transfers in flight finish as aborted. A request is sent once; it
// stays alive while in flight even when the caller drops its pointer. Sending needs a
// player; without one the request fails at once as "Cannot start transfer".
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class WebRequest;

// The awaitable of a sent request; `progress` follows the download.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}
    const std::shared_ptr<WebRequest>& webRequest() const { return request_; }

private:
    std::shared_ptr<WebRequest> request_;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Method { Get, Post, Put, Delete };
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    // Header names compare without regard to letter case.
    struct HeaderLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    using Headers = std::map<std::string, std::string, HeaderLess>;

    static constexpr double DEFAULT_TIMEOUT = 30.0;
    // Redirects followed at most; never from https to http.
    static constexpr long MAX_REDIRECTS = 5;
    static constexpr std::size_t DEFAULT_MAX_REPLY_BYTES = std::size_t{16} << 20;

    WebRequest(Method method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // The body is sent as its raw bytes (UTF-8 for text); it may be empty.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body = {});
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body = {});
    static std::shared_ptr<WebRequest> Delete(std::string url);

    // Settings, read when the request is sent.
    Method method;
    std::string url;
    // Raw upload body. Sent for POST and PUT (even when empty), for GET and DELETE only when set.
    std::string uploadData;
    // On: the body goes as "Transfer-Encoding: chunked"; off: with a Content-Length.
    bool chunkedTransfer = false;
    // Whole-transfer limit in seconds; running past it is a connection error with status 0.
    // Zero or less means no limit.
    double timeout = DEFAULT_TIMEOUT;
    // Seconds without a byte received before the transfer fails as a connection error
    // "Request timeout" with status 0 (whole seconds, rounded up). Zero or less: no check.
    double stallTimeout = 0.0;
    // A longer reply body fails as a connection error "Reply too large" with status 0.
    std::size_t maxReplyBytes = DEFAULT_MAX_REPLY_BYTES;
    // On: the request goes on a connection of its own, closed after it, never on one kept from
    // an earlier request. libcurl sends a request a second time by itself when a reused
    // connection drops before the answer, even when the far end had already acted on it; a
    // request that must not reach the far end twice (a write) sets this.
    bool forbidReuse = false;
    // file:// URLs are read only when set (a local bundle folder); otherwise they fail at once
    // as a connection error.
    bool allowFileUrls = false;

    // Sets (or replaces) a request header. A name or value holding a line break or NUL is
    // refused (logged without the value): false, and nothing is set.
    bool SetRequestHeader(const std::string& name, const std::string& value);
    std::string GetRequestHeader(const std::string& name) const;
    const Headers& requestHeaders() const { return requestHeaders_; }

    // Starts the transfer; later calls return the same operation.
    std::shared_ptr<WebRequestAsyncOperation> Send();
    // Stops a transfer in flight (or one not yet sent): it finishes at once as a connection
    // error "Request aborted" with status 0. Does nothing once the request is done.
    void Abort();

    // Results. Valid once `isDone`; `downloadProgress` also while in flight.
    bool isDone() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    // HTTP status of the final answer; 0 when no answer came. A file:// read that succeeds gives 200.
    long responseCode() const { return responseCode_; }
    const std::string& text() const { return body_; }
    std::span<const std::uint8_t> data() const {
        return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
    }
    // Empty on success; the status line for protocol errors, the transport error otherwise.
    const std::string& error() const { return error_; }
    // 0..1; 1 once done. Stays 0 while the answer's length is unknown.
    float downloadProgress() const { return downloadProgress_; }
    std::string GetResponseHeader(const std::string& name) const;
    const Headers& responseHeaders() const { return responseHeaders_; }

    // Moves every transfer of the current player on and completes the finished ones (their
    // operations complete here, on the calling thread). The player does it once per frame.
    static void PumpAll();
    // Waits up to `milliseconds` for network activity of the transfers in flight (returns at
    // once when there is none, or when one has finished and awaits PumpAll). For loops that
    // pump until a request is done.
    static void Poll(int milliseconds);
    // Number of transfers in flight.
    static std::size_t InFlight();
    // Aborts every transfer in flight (completing their operations); a later Send starts
    // again. The player's end does the same.
    static void Shutdown();

    // Percent-encodes a value for a URL query value or path segment: everything but
    // A-Z a-z 0-9 - . _ ~ becomes %XX (UTF-8 bytes, upper-case hex).
    static std::string EscapeURL(std::string_view value);

    struct Transfer;  // curl state while in flight (WebRequest.cpp)

private:
    friend class WebRequestService;
    void Finish(Result result, long code, std::string error);
    // Applies forbidReuse to the transfer's easy handle.
    void ApplyConnectionReuse(void* easy) const;
    // curl's body callback: appends within maxReplyBytes.
    static std::size_t WriteBody(char* ptr, std::size_t size, std::size_t count, void* user);

    Headers requestHeaders_;
    Headers responseHeaders_;
    std::string statusLine_;
    std::string body_;
    std::string error_;
    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    float downloadProgress_ = 0.0f;
    bool sent_ = false;
    std::weak_ptr<WebRequestAsyncOperation> operation_;
    std::unique_ptr<Transfer> transfer_;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace engine
