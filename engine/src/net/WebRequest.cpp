#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <curl/curl.h>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/scene/Player.h"

namespace engine {

namespace {

std::string Trim(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return std::string(s);
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && Ascii::EqualsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

}  // namespace

// Curl state of one request while it is in flight.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string upload;  // frozen copy of the body
    std::size_t uploadOffset = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool isFile = false;
    bool tooLarge = false;
    std::shared_ptr<WebRequestAsyncOperation> operation;

    Transfer() : easy(curl_easy_init()) {}
    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
};

// Owns the multi handle and the requests in flight; one per player, main thread only.
// Finished transfers complete at the end of the Update phase, so the routines awaiting them
// resume in the routine pass that follows, in the same frame; the Web phase moves the
// transfers on, so a request sent this frame is under way before the frame ends. The
// player ending aborts what is in flight.
class WebRequestService : public PlayerService {
public:
    WebRequestService() : player_(&Player::Current()) {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        completeHook_ = player_->AddHook(
            FramePhase::Update, [this] { Pump(); }, HookOrder::Last);
        moveHook_ = player_->AddHook(
            FramePhase::Web, [this] { MoveOn(); }, HookOrder::First);
    }
    ~WebRequestService() override {
        player_->RemoveHook(completeHook_);
        player_->RemoveHook(moveHook_);
        // Normally empty (the player's end aborted everything); detach quietly otherwise.
        AbortAll(false);
        curl_multi_cleanup(multi_);
    }

    // The current player's service, made on first use; null when no player exists.
    static WebRequestService* Instance() {
        Player* p = Player::TryCurrent();
        return p ? &p->Service<WebRequestService>() : nullptr;
    }
    // The current player's service when it was made, else null.
    static WebRequestService* Existing() {
        Player* p = Player::TryCurrent();
        return p ? p->TryService<WebRequestService>() : nullptr;
    }

    // The player ends: every transfer in flight finishes as aborted, completing its operation.
    void OnPlayerEnd() override { AbortAll(true); }
    void Shutdown() { AbortAll(true); }

    bool Add(const std::shared_ptr<WebRequest>& request) {
        if (curl_multi_add_handle(multi_, request->transfer_->easy) != CURLM_OK) return false;
        active_.push_back(request);
        return true;
    }

    // Takes the request out of the multi handle; its transfer stays until it finishes.
    void Detach(WebRequest& request) {
        if (!request.transfer_) return;
        curl_multi_remove_handle(multi_, request.transfer_->easy);
        auto it = std::find_if(active_.begin(), active_.end(),
                               [&](const std::shared_ptr<WebRequest>& r) { return r.get() == &request; });
        if (it != active_.end()) active_.erase(it);
    }

    // Moves every transfer on without completing any: finished ones wait for the next Pump.
    // A transfer goes through several steps (connect, send, read); while sockets are ready
    // now, it takes the next step at once rather than a frame later. Never waits.
    void MoveOn() {
        if (pumping_ || active_.empty()) return;
        pumping_ = true;
        for (int round = 0; round < kMoveOnRounds; ++round) {
            int running = 0;
            curl_multi_perform(multi_, &running);
            int ready = 0;
            if (running == 0 || curl_multi_poll(multi_, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) break;
        }
        ReportProgress();
        pumping_ = false;
    }

    void Pump() {
        if (pumping_) return;  // a completion callback pumping again
        if (active_.empty()) return;
        pumping_ = true;
        int running = 0;
        curl_multi_perform(multi_, &running);

        std::vector<std::pair<std::shared_ptr<WebRequest>, CURLcode>> finished;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            for (auto& r : active_) {
                if (r->transfer_ && r->transfer_->easy == msg->easy_handle) {
                    finished.emplace_back(r, msg->data.result);
                    break;
                }
            }
        }
        ReportProgress();

        for (auto& [request, code] : finished) {
            if (!request->transfer_) continue;  // aborted by an earlier completion
            Conclude(*request, code);
        }
        pumping_ = false;
    }

    // Waits for network activity, but not while a finished transfer awaits its conclusion
    // (the next Pump concludes it; nothing on its socket would wake the wait).
    void Poll(int milliseconds) {
        if (active_.empty() || AwaitsConclusion()) return;
        curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
    }

    // Whether a transfer of the multi handle is finished but not yet concluded: every one
    // in flight is either still running or waiting for Pump.
    bool AwaitsConclusion() {
        int running = 0;
        curl_multi_perform(multi_, &running);
        return static_cast<std::size_t>(running) < active_.size();
    }

    std::size_t InFlight() const { return active_.size(); }

private:
    void ReportProgress() {
        for (auto& r : active_)
            if (r->transfer_ && r->transfer_->operation) r->transfer_->operation->SetProgress(r->downloadProgress_);
    }

    void Conclude(WebRequest& request, CURLcode code) {
        auto keep = request.shared_from_this();
        WebRequest::Transfer& t = *request.transfer_;
        Detach(request);
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            if (t.isFile && status == 0) status = 200;
            if (status >= 400) {
                std::string line = request.statusLine_.empty() ? "HTTP " + std::to_string(status) : request.statusLine_;
                request.Finish(WebRequest::Result::ProtocolError, status, std::move(line));
            } else {
                request.Finish(WebRequest::Result::Success, status, {});
            }
        } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            request.Finish(WebRequest::Result::ConnectionError, 0, "Reply too large");
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            request.Finish(WebRequest::Result::ConnectionError, 0, "Request timeout");
        } else {
            std::string text = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(code));
            request.Finish(WebRequest::Result::ConnectionError, 0, std::move(text));
        }
    }

    void AbortAll(bool completeOperations) {
        auto requests = active_;
        for (auto& r : requests) {
            Detach(*r);
            if (!completeOperations && r->transfer_) r->transfer_->operation.reset();
            r->Finish(WebRequest::Result::ConnectionError, 0, "Request aborted");
        }
        active_.clear();
    }

    static constexpr int kMoveOnRounds = 4;

    Player* player_;
    int completeHook_ = 0;
    int moveHook_ = 0;
    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> active_;
    bool pumping_ = false;
};

namespace {

bool HasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; }

}  // namespace

size_t WebRequest::WriteBody(char* ptr, size_t size, size_t count, void* user) {
    auto* self = static_cast<WebRequest*>(user);
    const size_t n = size * count;
    if (self->body_.size() + n > self->maxReplyBytes) {
        if (self->transfer_) self->transfer_->tooLarge = true;
        return 0;  // curl stops the transfer
    }
    self->body_.append(ptr, n);
    return n;
}

namespace {

size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<WebRequest::Transfer*>(user);
    size_t n = std::min(size * count, t->upload.size() - t->uploadOffset);
    std::copy_n(t->upload.data() + t->uploadOffset, n, buffer);
    t->uploadOffset += n;
    return n;
}

}  // namespace

bool WebRequest::HeaderLess::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Ascii::ToLower(x) < Ascii::ToLower(y); });
}

WebRequest::WebRequest(Method m, std::string u) : method(m), url(std::move(u)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Method::Get, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    auto r = std::make_shared<WebRequest>(Method::Post, std::move(url));
    r->uploadData = std::move(body);
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    auto r = std::make_shared<WebRequest>(Method::Put, std::move(url));
    r->uploadData = std::move(body);
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Delete(std::string url) {
    return std::make_shared<WebRequest>(Method::Delete, std::move(url));
}

bool WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (name.empty() || name.find(':') != std::string::npos || HasLineBreakOrNul(name) || HasLineBreakOrNul(value)) {
        Debug::LogError("WebRequest: header \"" + (HasLineBreakOrNul(name) ? std::string("?") : name) +
                        "\" refused: a line break or NUL in it");
        return false;
    }
    requestHeaders_[name] = value;
    return true;
}

std::string WebRequest::GetRequestHeader(const std::string& name) const {
    auto it = requestHeaders_.find(name);
    return it == requestHeaders_.end() ? std::string() : it->second;
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    auto it = responseHeaders_.find(name);
    return it == responseHeaders_.end() ? std::string() : it->second;
}

void WebRequest::ApplyConnectionReuse(void* easy) const {
    if (!forbidReuse) return;
    // A fresh connection: libcurl re-sends only over a reused one that died. Closed after the
    // transfer, so no later request reuses it either.
    curl_easy_setopt(static_cast<CURL*>(easy), CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(static_cast<CURL*>(easy), CURLOPT_FORBID_REUSE, 1L);
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::Send() {
    if (auto existing = operation_.lock()) return existing;
    auto op = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
    operation_ = op;
    if (sent_ || isDone()) {
        if (isDone()) op->Complete();
        return op;
    }
    sent_ = true;

    auto t = std::make_unique<Transfer>();
    if (!t->easy) {
        Finish(Result::ConnectionError, 0, "Cannot create transfer");
        op->Complete();
        return op;
    }
    CURL* e = t->easy;
    t->isFile = StartsWithNoCase(url, "file:");
    if (t->isFile && !allowFileUrls) {
        Finish(Result::ConnectionError, 0, "file:// URLs are not allowed for this request");
        op->Complete();
        return op;
    }
    const bool secure = StartsWithNoCase(url, "https:");
    t->upload = uploadData;
    body_.clear();
    responseHeaders_.clear();
    statusLine_.clear();

    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, allowFileUrls ? "http,https,file" : "http,https");
    // Redirects stay on the web, and an https request never goes on in the clear.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReplyBytes));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebRequest::WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(
        e, CURLOPT_HEADERFUNCTION, +[](char* ptr, size_t size, size_t count, void* user) -> size_t {
            auto* self = static_cast<WebRequest*>(user);
            std::string_view line(ptr, size * count);
            if (line.starts_with("HTTP/")) {
                // A new response (after a redirect or an interim answer).
                self->statusLine_ = Trim(line);
                self->responseHeaders_.clear();
            } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
                self->responseHeaders_[Trim(line.substr(0, colon))] = Trim(line.substr(colon + 1));
            }
            return size * count;
        });
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(
        e, CURLOPT_XFERINFOFUNCTION,
        +[](void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) -> int {
            auto* self = static_cast<WebRequest*>(user);
            if (dltotal > 0)
                self->downloadProgress_ = std::min(1.0f, static_cast<float>(dlnow) / static_cast<float>(dltotal));
            return 0;
        });
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
    if (timeout > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000.0));
    if (stallTimeout > 0) {
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::ceil(stallTimeout)));
    }
    ApplyConnectionReuse(e);

    const bool withBody = method == Method::Post || method == Method::Put || !uploadData.empty();
    const char* verb = method == Method::Get    ? "GET"
                       : method == Method::Post ? "POST"
                       : method == Method::Put  ? "PUT"
                                                : "DELETE";
    if (withBody) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        if (chunkedTransfer) {
            curl_easy_setopt(e, CURLOPT_READFUNCTION, &ReadUpload);
            curl_easy_setopt(e, CURLOPT_READDATA, t.get());
            t->headers = curl_slist_append(t->headers, "Transfer-Encoding: chunked");
        } else {
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->upload.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->upload.data());
        }
        // No "Expect: 100-continue" round trip, and no form type unless the caller sets one.
        t->headers = curl_slist_append(t->headers, "Expect:");
        if (requestHeaders_.find("Content-Type") == requestHeaders_.end())
            t->headers = curl_slist_append(t->headers, "Content-Type:");
    }
    if (method != Method::Post && !(method == Method::Get && !withBody))
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, verb);
    for (const auto& [name, value] : requestHeaders_) {
        // "Name;" is curl's way to send a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        t->headers = curl_slist_append(t->headers, line.c_str());
    }
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    t->operation = op;
    transfer_ = std::move(t);
    auto self = shared_from_this();
    auto* service = WebRequestService::Instance();
    if (!service || !service->Add(self)) {
        Finish(Result::ConnectionError, 0, "Cannot start transfer");
    }
    return op;
}

void WebRequest::Abort() {
    if (isDone()) return;
    if (transfer_) {
        if (auto* service = WebRequestService::Existing()) service->Detach(*this);
    }
    auto keep = operation_.lock();
    Finish(Result::ConnectionError, 0, "Request aborted");
    if (keep) keep->Complete();
}

void WebRequest::Finish(Result result, long code, std::string error) {
    if (isDone()) return;
    result_ = result;
    responseCode_ = code;
    error_ = std::move(error);
    if (result != Result::Success && result != Result::ProtocolError) responseHeaders_.clear();
    downloadProgress_ = 1.0f;
    std::shared_ptr<WebRequestAsyncOperation> op;
    if (transfer_) op = std::move(transfer_->operation);
    transfer_.reset();
    if (op) op->Complete();
}

void WebRequest::PumpAll() {
    if (auto* service = WebRequestService::Existing()) service->Pump();
}

void WebRequest::Poll(int milliseconds) {
    if (auto* service = WebRequestService::Existing()) service->Poll(milliseconds);
}

std::size_t WebRequest::InFlight() {
    auto* service = WebRequestService::Existing();
    return service ? service->InFlight() : 0;
}

void WebRequest::Shutdown() {
    if (auto* service = WebRequestService::Existing()) service->Shutdown();
}

std::string WebRequest::EscapeURL(std::string_view value) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (unsigned char c : value) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0x0F];
        }
    }
    return out;
}

}  // namespace engine
