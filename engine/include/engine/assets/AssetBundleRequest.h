#pragma once
// Fetches a bundle through the versioned cache.
//
//   auto request = engine::AssetBundleRequest::GetAssetBundle(url, {"sounds-letters-es", hash}, crc);
//   co_await request->Send();                  // inside a routine
//   if (request->result() == engine::AssetBundleRequest::Result::Success) Use(request->assetBundle());
//
// `Send` looks the version up in the cache first: a cached copy is loaded from disk at once
// (the request is done when `Send` returns). Otherwise the file is downloaded with a
// WebRequest (http or https; file:// when allowed), its CRC-32 checked when `crc` is not 0, opened as a
// bundle, and only then stored in the cache. A download that fails in any way stores
// nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Caching.h"
#include "engine/core/AsyncOperation.h"
#include "engine/net/WebRequest.h"

namespace engine {

class AssetBundleRequest : public AsyncOperation, public std::enable_shared_from_this<AssetBundleRequest> {
public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,      // no answer: refused, timed out, aborted, unreadable file:// path
        ProtocolError,        // an HTTP error status (404, 500...)
        DataProcessingError,  // CRC mismatch, or the data (downloaded or cached) is not a bundle
    };

    // Without the cache.
    static std::shared_ptr<AssetBundleRequest> GetAssetBundle(std::string url, std::uint32_t crc = 0);
    // Cached under the URL's file name (the last path segment, without query).
    static std::shared_ptr<AssetBundleRequest> GetAssetBundle(std::string url, const Hash128& hash, std::uint32_t crc);
    // Cached under `cached.name` and `cached.hash`; a zero hash means no caching.
    static std::shared_ptr<AssetBundleRequest> GetAssetBundle(std::string url, CachedAssetBundle cached,
                                                              std::uint32_t crc);

    AssetBundleRequest(std::string url, CachedAssetBundle cached, std::uint32_t crc);
    ~AssetBundleRequest() override;
    AssetBundleRequest(const AssetBundleRequest&) = delete;
    AssetBundleRequest& operator=(const AssetBundleRequest&) = delete;

    const std::string url;
    const CachedAssetBundle cached;
    const std::uint32_t crc;
    static constexpr double DEFAULT_STALL_TIMEOUT = 20.0;
    static constexpr std::size_t DEFAULT_MAX_BYTES = std::size_t{256} << 20;

    // Whole-download limit in seconds, read by Send; 0 or less: none.
    double timeout = 0.0;
    // Seconds without a byte from the host before the download fails as a connection error;
    // 0 or less: none. Read by Send.
    double stallTimeout = DEFAULT_STALL_TIMEOUT;
    // Largest download accepted (a connection error "Reply too large" beyond it).
    std::size_t maxBytes = DEFAULT_MAX_BYTES;
    // file:// URLs (a local bundle folder) are read only when set.
    bool allowFileUrls = false;

    // Starts the request (once; later calls return the same request) and returns it to await.
    std::shared_ptr<AssetBundleRequest> Send();
    // Ends a request in flight (or not yet sent) as a connection error "Request aborted";
    // nothing is cached. Does nothing once done.
    void Abort();

    Result result() const { return result_; }
    // Empty on success.
    const std::string& error() const { return error_; }
    // HTTP status of the download; 0 for cache hits and when no answer came.
    long responseCode() const { return responseCode_; }
    // 0..1 while downloading; 1 once done.
    float downloadProgress() const;
    // The version was loaded from the cache, without a download.
    bool fromCache() const { return fromCache_; }
    // The loaded bundle; null unless the result is Success.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

private:
    void OnDownloaded();
    void Finish(Result result, std::string error);

    bool sent_ = false;
    bool fromCache_ = false;
    Result result_ = Result::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::shared_ptr<WebRequest> web_;
    std::shared_ptr<AssetBundle> bundle_;
};

using AssetBundleRequestPtr = std::shared_ptr<AssetBundleRequest>;

}  // namespace engine
