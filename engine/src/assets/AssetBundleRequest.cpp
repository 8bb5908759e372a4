/*
 * Fetches an asset bundle as an asynchronous operation, from the local cache when the wanted
 * version is there and otherwise through a WebRequest. Send picks the route: a cache hit finishes
 * inside Send, while a download comes back through OnDownloaded, which checks, loads and then
 * caches the bytes. Both routes, and an Abort before sending, end in Finish, which records the
 * result and completes the operation. Caching needs a non-empty name and a valid hash.
 */
#include "engine/assets/AssetBundleRequest.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/Hash128.h"

namespace engine {

namespace {
// The last path segment of a URL, without query or fragment.
std::string UrlFileName(const std::string& url) {
    // "maps/ui.bundle?v=2" gives "ui.bundle". A path ending in a slash gives an empty name, which
    // turns caching off.
    std::string path = url.substr(0, url.find_first_of("?#"));
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Hex32(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}
}  // namespace

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::GetAssetBundle(std::string url, std::uint32_t crc) {
    return std::make_shared<AssetBundleRequest>(std::move(url), CachedAssetBundle{}, crc);
}

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::GetAssetBundle(std::string url, const Hash128& hash,
                                                                       std::uint32_t crc) {
    // Built first because the next line moves from url.
    CachedAssetBundle cached{UrlFileName(url), hash};
    return std::make_shared<AssetBundleRequest>(std::move(url), std::move(cached), crc);
}

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::GetAssetBundle(std::string url, CachedAssetBundle cached,
                                                                       std::uint32_t crc) {
    return std::make_shared<AssetBundleRequest>(std::move(url), std::move(cached), crc);
}

AssetBundleRequest::AssetBundleRequest(std::string url_, CachedAssetBundle cached_, std::uint32_t crc_)
    : url(std::move(url_)), cached(std::move(cached_)), crc(crc_) {}

AssetBundleRequest::~AssetBundleRequest() {
    // A dropped request stops its download; the completion sees the request gone.
    if (web_ && !web_->isDone()) web_->Abort();
}

// Starts the work once: later calls return the same request and start nothing. The object must be
// owned by a shared_ptr for shared_from_this to work.
std::shared_ptr<AssetBundleRequest> AssetBundleRequest::Send() {
    auto self = shared_from_this();
    if (sent_ || isDone()) return self;
    sent_ = true;

    const bool caching = !cached.name.empty() && cached.hash.isValid();
    if (caching && Caching::IsVersionCached(cached)) {
        fromCache_ = true;
        auto bytes = Caching::ReadCachedVersion(cached.name, cached.hash);
        std::string why;
        if (bytes)
            bundle_ = AssetBundle::LoadFromMemory(std::move(*bytes), &why);
        else
            why = "cannot read the cached file";
        // A cached file that cannot be loaded ends the request with an error; no download is tried
        // instead.
        if (!bundle_)
            Finish(Result::DataProcessingError, "Cached bundle " + cached.name + " is unreadable: " + why);
        else
            Finish(Result::Success, {});
        return self;
    }

    web_ = WebRequest::Get(url);
    web_->timeout = timeout;
    web_->stallTimeout = stallTimeout;
    web_->maxReplyBytes = maxBytes;
    web_->allowFileUrls = allowFileUrls;
    // A strong reference here would let the pending callback keep a dropped request alive, so its
    // destructor could not stop the download.
    std::weak_ptr<AssetBundleRequest> weak = self;
    web_->Send()->OnCompleted([weak](AsyncOperation&) {
        if (auto request = weak.lock()) request->OnDownloaded();
    });
    return self;
}

void AssetBundleRequest::Abort() {
    if (isDone()) return;
    if (web_) {
        web_->Abort();  // completes through OnDownloaded
        return;
    }
    sent_ = true;
    Finish(Result::ConnectionError, "Request aborted");
}

float AssetBundleRequest::downloadProgress() const {
    if (isDone()) return 1.0f;
    return web_ ? web_->downloadProgress() : 0.0f;
}

void AssetBundleRequest::OnDownloaded() {
    if (isDone()) return;
    responseCode_ = web_->responseCode();
    switch (web_->result()) {
        case WebRequest::Result::Success: break;
        case WebRequest::Result::ProtocolError: Finish(Result::ProtocolError, web_->error()); return;
        default: Finish(Result::ConnectionError, web_->error()); return;
    }
    // May refer to storage owned by web_, so use it only before Finish, which releases web_.
    const std::string& bytes = web_->text();
    // A crc of zero means no check.
    if (crc != 0) {
        std::uint32_t actual = Crc32(bytes);
        if (actual != crc) {
            Finish(Result::DataProcessingError,
                   "CRC mismatch for " + url + ": expected " + Hex32(crc) + ", got " + Hex32(actual));
            return;
        }
    }
    std::string why;
    bundle_ = AssetBundle::LoadFromMemory(bytes, &why);
    if (!bundle_) {
        Finish(Result::DataProcessingError, "Downloaded file is not a bundle (" + url + "): " + why);
        return;
    }
    // Comes after loading, so bytes that are not a bundle never reach the cache. A failed store is
    // only a warning because the bundle is already in memory.
    if (!cached.name.empty() && cached.hash.isValid() && !Caching::StoreCachedVersion(cached.name, cached.hash, bytes))
        Debug::LogWarning("Bundle " + cached.name + " could not be stored in the cache");
    Finish(Result::Success, {});
}

// The error is taken by value because callers pass web_->error(), which might not outlive the
// reset. Complete comes last so that anything it triggers sees the final result.
void AssetBundleRequest::Finish(Result result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    web_.reset();
    Complete();
}

}  // namespace engine
