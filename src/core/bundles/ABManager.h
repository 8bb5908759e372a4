#pragma once
// The asset-bundle manager: turns a content-set name (an activity code, a scene name,
// "Story", "Easter") into the bundles that set needs, downloads each through the engine's
// versioned cache, loads every asset into memory, indexes them and serves them by bundle and
// asset name. One component of the Loader scene, kept across scene loads until an activity
// launch destroys it.
//
//   ABManager::instance->LoadBundle("PK3_LLK_DRP");            // the Loader does this
//   ... ABManager::instance->GetDownloadProgress() each frame, until processComplete ...
//   auto rabbit = ABManager::instance->GetAsset<engine::Sprite>("Rabbit");
//   auto clips = ABManager::instance->GetList<engine::AudioClip>("sounds/letters/*");
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Singleton.h"

#include "core/Links.h"
#include "core/bundles/ABInfo.h"
#include "core/bundles/BundleObject.h"

namespace vandoria {

class ABManager : public engine::PersistentSingleton<ABManager>, public AssetBundleManagerLink {
public:
    // One asset of the index: the bundle it came from, its path inside it, and the loaded
    // object (empty until loaded).
    struct AssetInfo {
        engine::AssetBundlePtr bundle;
        std::string full_name;
        engine::Asset data;
    };

    static inline const std::string INDEX_FOLDER = "_AssetsBundlesIndex";
    static inline const std::string INFO_FOLDER = "AssetBundleInfo";
    static inline const std::string INFO_FILE = "assetBundleInfo.json";
    static inline const std::string STORY_SET = "Story";

    struct State {
        std::function<std::string()> storyIdSource;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // The id of the story to fetch for the "Story" set; the stories service sets it.
    static inline std::function<std::string()>& storyIdSource = state().storyIdSource;

    std::vector<engine::AssetBundlePtr> assetBundles;
    // Key: the asset's path in its bundle, lower case, without extension. Insertion order.
    nlohmann::ordered_map<std::string, AssetInfo> assetinfo;
    // Scene setting: empty the whole bundle cache before each set download.
    bool cleanCache = false;
    // Seconds without a byte from the asset host before a download counts as a network error.
    double stallTimeout = engine::AssetBundleRequest::DEFAULT_STALL_TIMEOUT;
    std::vector<std::shared_ptr<BundleObject>> allAssetBundles;
    std::vector<int> downloadPercents;
    int currentBundleIteration = 0;
    engine::AssetBundleRequestPtr www;
    int downloadProgress = 0;
    std::shared_ptr<BundleObject> bundleToLoad;
    // Bundle name as the set lists it -> every asset loaded from it, in load order.
    nlohmann::ordered_map<std::string, std::vector<engine::Asset>> readyAssets;
    bool processComplete = false;
    engine::AssetBundlePtr bundle;
    std::vector<std::string> downloadedABNames;
    // Bundle platform folder; empty when this platform has none.
    std::string platform;
    std::map<std::string, AbItem> iinfo;
    std::function<void()> OnProcessComplete;
    bool cancelDownload = false;
    engine::Coroutine downloadRoutine;
    bool networkError = false;

    static ABManager* GetInstance() { return instance; }

    // Called when the component exists: claims the instance, frees, reads the content sets.
    void Awake() override;
    // Called each frame: the overall download percentage.
    void Update() override;
    void OnDestroy() override;

    // Starts loading the content set; false when there is no such set (it then counts as
    // complete at once and `onComplete` is not called).
    bool LoadBundle(const std::string& activityId, std::function<void()> onComplete = {});
    bool IsDone() const { return processComplete; }
    // downloadProgress, with 100 reported as 99 until the set is complete.
    int GetDownloadProgress() const;
    // Stops the running set download and frees what it had loaded.
    void CancelDownload();
    // Drops everything loaded.
    void Free() override;

    // The first index entry whose key ends with "/" + the lower-cased name.
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& name);
    // The asset named exactly `assetName` among those loaded from the bundle.
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& bundleName, const std::string& assetName);
    // The index entry whose key is the lower-cased path.
    template <class T>
    std::shared_ptr<T> GetAssetByPath(const std::string& path);
    // Every asset of the bundle converted to T (null where one is not a T), in load order;
    // empty after a warning when the bundle is not loaded.
    template <class T>
    std::vector<std::shared_ptr<T>> GetList(const std::string& bundleName);
    // The bundle's asset list itself; null when not loaded.
    const std::vector<engine::Asset>* GetAssets(const std::string& bundleName) const;
    std::vector<engine::Texture2DPtr> GetTextures(const std::string& bundleName);
    std::vector<engine::SpritePtr> GetSprites(const std::string& bundleName);
    engine::SpritePtr GetSprite(const std::string& bundleName, const std::string& assetName);

    void PrintBundles() const;
    void BuildIndex();
    void CleanUnusedAssetBundles();
    // Reads the version table of the platform folder into `iinfo`.
    void LoadInfo();
    bool infoLoaded() const { return infoLoaded_; }

    // The key a bundle name is fetched under: "*" -> the current language, lower case.
    static std::string ResolveBundleKey(const std::string& bundleName);
    // The key an asset path is indexed under: lower case, without extension.
    static std::string IndexKey(const std::string& path);

    // Fetches one bundle by key; delivers it to `onLoaded`, or keeps it in `bundle` (and the
    // request in `www`) when no callback is given.
    engine::Routine LoadAssetBundle(std::string assetBundleKey,
                                    std::function<void(engine::AssetBundlePtr)> onLoaded = {},
                                    std::function<void()> onError = {});

private:
    engine::Routine DownloadAndCache();
    void AddFileToIndex(const engine::AssetBundlePtr& from, const std::string& path, const engine::Asset& asset);
    void LogMissingBundle(const std::string& name) const;
    static void ShowAdviceBundles();

    template <class T>
    static std::shared_ptr<T> Convert(const engine::Asset& asset);
    template <class T>
    std::shared_ptr<T> FromEntry(AssetInfo& entry);

    bool infoLoaded_ = false;
};

// ---- template look-ups ----

template <class T>
std::shared_ptr<T> ABManager::Convert(const engine::Asset& asset) {
    if constexpr (std::is_same_v<T, engine::Sprite>) {
        if (auto sprite = asset.As<engine::Sprite>()) return sprite;
        if (auto texture = asset.As<engine::Texture2D>()) {
            engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
            return engine::Sprite::Create(texture, whole, engine::Vector2(0.5f, 0.5f));
        }
        return nullptr;
    } else {
        return asset.As<T>();
    }
}

template <class T>
std::shared_ptr<T> ABManager::FromEntry(AssetInfo& entry) {
    if (!entry.data && entry.bundle && entry.bundle->isLoaded()) entry.data = entry.bundle->LoadAsset(entry.full_name);
    return Convert<T>(entry.data);
}

template <class T>
std::shared_ptr<T> ABManager::GetAsset(const std::string& name) {
    // Keys carry no extension, so a name given with one finds nothing.
    const std::string key = engine::Ascii::ToLower(name);
    const std::string suffix = !key.empty() && key.front() == '/' ? key : "/" + key;
    for (auto& [k, entry] : assetinfo) {
        if (k.size() < suffix.size() || k.compare(k.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        if (auto asset = FromEntry<T>(entry)) return asset;
    }
    engine::Debug::Log("<assetbundles> = Asset not found: " + suffix);
    return nullptr;
}

template <class T>
std::shared_ptr<T> ABManager::GetAsset(const std::string& bundleName, const std::string& assetName) {
    if (auto it = readyAssets.find(engine::Ascii::ToLower(bundleName)); it != readyAssets.end()) {
        for (const auto& asset : it->second)
            if (asset.name() == assetName) return Convert<T>(asset);
    }
    engine::Debug::LogError("asset not found " + bundleName + " : " + assetName);
    PrintBundles();
    return nullptr;
}

template <class T>
std::shared_ptr<T> ABManager::GetAssetByPath(const std::string& path) {
    auto it = assetinfo.find(engine::Ascii::ToLower(path));
    if (it == assetinfo.end()) return nullptr;
    return FromEntry<T>(it->second);
}

template <class T>
std::vector<std::shared_ptr<T>> ABManager::GetList(const std::string& bundleName) {
    std::vector<std::shared_ptr<T>> out;
    const auto* assets = GetAssets(bundleName);
    if (!assets) {
        LogMissingBundle(bundleName);
        return out;
    }
    out.reserve(assets->size());
    for (const auto& asset : *assets) out.push_back(Convert<T>(asset));
    return out;
}

}  // namespace vandoria
