/*
 * Loads a named set of asset bundles and keeps their assets in memory for look-up. LoadBundle
 * drops the previous set and starts DownloadAndCache, which awaits LoadAssetBundle for one entry
 * after another and reads its result from the shared members bundle and networkError. Loaded
 * assets land in readyAssets under the entry's name and in assetinfo under a path key; GetAssets
 * and GetSprite read readyAssets, so they find nothing before the load or after Free. Meanwhile
 * Update turns the current request into a percentage, and processComplete marks the end of a set.
 */
#include "core/bundles/ABManager.h"

#include <algorithm>
#include <numeric>

#include "engine/assets/Caching.h"
#include "engine/assets/Resources.h"
#include "engine/core/Ascii.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

#include "backend/records/JsonRecord.h"
#include "core/bundles/BundleConstants.h"
#include "core/bundles/BundleUtils.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"

namespace vandoria {

// The instance pointer is process state as well.
[[maybe_unused]] const bool instanceReset = engine::StaticReset::NullOnReset(ABManager::instance);

using engine::Debug;

namespace {

// Cache names carry no slashes: sounds/letters/es becomes sounds-letters-es. Loading and cleaning
// must both use this form, or the cleaning would miss the stored versions.
std::string CacheName(std::string key) {
    std::replace(key.begin(), key.end(), '/', '-');
    return key;
}

bool Failed(const engine::AssetBundleRequest& request) {
    return request.result() != engine::AssetBundleRequest::Result::Success;
}

// An answer came but held no bundle (a bad CRC, not a bundle, a damaged cached copy): not a
// network or server error.
bool DeliveredNoBundle(const engine::AssetBundleRequest& request) {
    return request.result() == engine::AssetBundleRequest::Result::DataProcessingError;
}

}  // namespace

// ---- lifecycle ----

void ABManager::Awake() {
    infoLoaded_ = false;
    iinfo.clear();
    if (!ClaimInstance()) return;
    Free();
    allAssetBundles = BundleObject::LoadAll(INDEX_FOLDER);
}

void ABManager::OnDestroy() { ReleaseInstance(); }

void ABManager::Update() {
    if (currentBundleIteration == static_cast<int>(downloadPercents.size())) {
        downloadProgress = 100;
        return;
    }
    if (!www || currentBundleIteration < 0 || currentBundleIteration >= static_cast<int>(downloadPercents.size()))
        return;
    downloadPercents[static_cast<size_t>(currentBundleIteration)] =
        engine::Mathf::RoundToInt(www->downloadProgress() * 100.0f);
    const long sum = std::accumulate(downloadPercents.begin(), downloadPercents.end(), 0L);
    // The mean over the slots, rounded down: 100, 100, 50 and 0 give 250 / 4 = 62. The guard above
    // rules out an empty list, so the divisor is at least 1.
    downloadProgress = static_cast<int>(sum / static_cast<long>(downloadPercents.size()));
}

// ---- sets ----

bool ABManager::LoadBundle(const std::string& activityId, std::function<void()> onComplete) {
    Debug::LogWarning("<assetbundles> - Loading bundles for: " + activityId);
    OnProcessComplete = std::move(onComplete);
    Free();

    // The story set is built on the spot instead of taken from allAssetBundles. With language es
    // and story 12 it holds stories/common/es, stories/common/all, stories/12/es, stories/12/all,
    // sounds/letters/es and sounds/numbers/es.
    if (activityId == STORY_SET) {
        // Written in lower case like every set entry, so look-ups by bundle name find them.
        const std::string lang = LanguageLowerName(DataManager::lang);
        const std::string story = storyIdSource ? storyIdSource() : std::string();
        auto set = std::make_shared<BundleObject>();
        set->name = STORY_SET;
        for (const auto& b :
             {"stories/common/" + lang, std::string("stories/common/all"), "stories/" + story + "/" + lang,
              "stories/" + story + "/all", "sounds/letters/" + lang, "sounds/numbers/" + lang})
            set->assetBundleData.push_back(AB{b});
        bundleToLoad = std::move(set);
    } else {
        auto it = std::find_if(allAssetBundles.begin(), allAssetBundles.end(),
                               [&](const auto& set) { return set && set->name == activityId; });
        if (it == allAssetBundles.end()) {
            Debug::LogError("<assetbundles> There is no bundle to load: " + activityId);
            OnProcessComplete = {};
            processComplete = true;
            return false;
        }
        bundleToLoad = *it;
    }

    // A flag left from an earlier cancel would end the new set's load early and free it.
    cancelDownload = false;
    downloadRoutine = StartCoroutine(DownloadAndCache());
    return true;
}

int ABManager::GetDownloadProgress() const {
    // Holds at 99 until the set is complete, because Update can reach 100 from the slots alone,
    // and a 100 left by the previous set may still stand when a new load begins.
    if (downloadProgress >= 100 && !processComplete) return 99;
    return downloadProgress;
}

void ABManager::CancelDownload() {
    if (!downloadRoutine.IsRunning() || cancelDownload) return;
    // The routine is stopped before the abort, so it cannot resume and react to the aborted
    // request, for instance by downloading again. The completion callback is not called.
    StopAllCoroutines();
    cancelDownload = true;
    if (www) www->Abort();
    www = nullptr;
    downloadRoutine = {};
    // The stopped routine would have freed the half-loaded set at its end.
    Free();
}

// Forgets the loaded set but not the version table. DownloadAndCache closes each bundle it
// finishes, hence the isLoaded check; Unload(true) is for one still open, as after a cancel half
// way through its assets.
void ABManager::Free() {
    readyAssets.clear();
    downloadedABNames.clear();
    processComplete = false;
    assetBundles.clear();
    assetinfo.clear();
    if (bundle && bundle->isLoaded()) bundle->Unload(true);
}

engine::Routine ABManager::DownloadAndCache() {
    if (!infoLoaded_) LoadInfo();
    Debug::Log("<assetbundles> - DownloadAndCache: " + std::to_string(gameObject()->GetInstanceID()));

    if (cleanCache) {
        engine::Caching::ClearAllCachedAssetBundles();
        co_await engine::Wait::Frame();
    }
    while (!engine::Caching::ready()) co_await engine::Wait::Frame();

    // LoadInfo leaves platform empty when there is none for this runtime; processComplete stays
    // false, so the set never counts as loaded.
    if (platform.empty()) {
        Debug::LogError("<assetbundles> - No Platform for this Runtime App. Check your project settings.");
        downloadRoutine = {};
        ShowAdviceBundles();
        co_return;
    }

    auto set = bundleToLoad;
    if (!set || set->ignore) {
        processComplete = true;
        downloadRoutine = {};
        co_return;
    }

    downloadPercents.insert(downloadPercents.end(), set->assetBundleData.size(), 0);
    assetinfo.clear();

    // Iterates over a copy, as a change to the set during a co_await could invalidate the
    // iterators.
    for (const AB& entry : std::vector<AB>(set->assetBundleData)) {
        const std::string name = entry.bundle;
        if (std::find(downloadedABNames.begin(), downloadedABNames.end(), name) != downloadedABNames.end()) continue;

        co_await LoadAssetBundle(name);

        if (networkError) {
            // The set never completes; the window's button returns to the world.
            www = nullptr;
            downloadRoutine = {};
            ShowAdviceBundles();
            co_return;
        }
        // An unknown key or an unusable file costs only this entry; the rest of the set still
        // loads and completes.
        if (!bundle) {
            Debug::LogWarning("<assetbundles> - Bundle is NULL (" + name + ")");
            continue;
        }

        // Keeps this bundle alive across the awaits below even if another load reassigns the
        // member.
        auto loadedBundle = bundle;
        std::vector<engine::Asset> assets;
        for (const auto& path : loadedBundle->GetAllAssetNames()) {
            auto request = loadedBundle->LoadAssetAsync(path);
            co_await request;
            AddFileToIndex(loadedBundle, path, request->asset);
            assets.push_back(request->asset);
        }
        Debug::Log("<assetbundles>   - Bundle name: " + loadedBundle->name);
        Debug::Log("<assetbundles>   - Bundle OK " + set->name);
        downloadedABNames.push_back(name);
        if (readyAssets.find(name) == readyAssets.end()) {
            // Stored under the entry as written. GetAssets lower-cases its argument but expands no
            // '*', so an entry with capitals would not be found, and one with '*' is found by that
            // same pattern.
            readyAssets[name] = assets;
            ++currentBundleIteration;
            loadedBundle->Unload(false);
            std::string listing = "<assetbundles>   - Index " + name + "\n\n";
            for (const auto& path : loadedBundle->entries()) listing += path.path + "\n";
            Debug::Log(listing);
        }
    }

    if (cancelDownload) {
        Free();
    } else {
        processComplete = true;
        if (auto done = std::move(OnProcessComplete)) {
            OnProcessComplete = {};
            done();
        }
    }
    downloadRoutine = {};
    www = nullptr;
}

// Without onLoaded, the request is published in www for Update and CancelDownload, and the result
// goes to bundle. With onLoaded, the callback gets the result and www is left alone, so the
// progress is unaffected. Parameters are taken by value because the coroutine may outlive the
// caller's arguments.
engine::Routine ABManager::LoadAssetBundle(std::string assetBundleKey,
                                           std::function<void(engine::AssetBundlePtr)> onLoaded,
                                           std::function<void()> onError) {
    networkError = false;
    if (!infoLoaded_) LoadInfo();

    const std::string key = ResolveBundleKey(assetBundleKey);
    auto row = iinfo.find(key);
    // A missing row is reported as a null bundle, not as a network error, so a set skips it.
    if (row == iinfo.end()) {
        Debug::LogWarning("<assetbundles> - Key not found: " + key);
        if (onLoaded)
            onLoaded(nullptr);
        else
            bundle = nullptr;
        co_return;
    }

    // Copied, since iinfo can be rebuilt while the request is awaited.
    const AbItem item = row->second;
    const std::string url = BundleConstants::GetAssetBundleURL() + platform + "/" + item.fileName;
    // The version hash is part of the cache identity, so a new hash in the table makes an older
    // stored copy miss and the file is fetched again.
    const engine::CachedAssetBundle cached{CacheName(key), engine::Hash128::Parse(item.versionHashStr)};
    const bool wasCached = engine::Caching::IsVersionCached(cached);
    // file:// only when the configured base is a local bundle folder.
    const bool localFolder =
        url.rfind("file://", 0) == 0 && BundleConstants::GetAssetBundleURL().rfind("file://", 0) == 0;
    auto makeRequest = [&] {
        auto r = engine::AssetBundleRequest::GetAssetBundle(url, cached, item.crc);
        r->stallTimeout = stallTimeout;
        r->allowFileUrls = localFolder;
        return r;
    };

    auto request = makeRequest();
    if (!onLoaded) www = request;
    co_await request->Send();

    // The stored copy may be the cause, so it is deleted and the request repeated once. A failure
    // without a stored copy is not retried.
    if (wasCached && Failed(*request)) {
        Debug::LogWarning("<assetbundles> - redownloading AssetBundle becasuse of error!");
        engine::Caching::ClearCachedVersion(cached.name, cached.hash);
        request = makeRequest();
        if (!onLoaded) www = request;
        co_await request->Send();
    }

    if (!onLoaded && cancelDownload) co_return;

    Debug::Log("<assetbundles> = Conection to: " + url);
    // Must come before the Failed check, which is true here too and would turn one bad file into a
    // network error that stops the whole set.
    if (DeliveredNoBundle(*request)) {
        // The set goes on without it (the caller logs "Bundle is NULL").
        Debug::LogError("<assetbundles> - Not a usable bundle: " + request->error());
        if (onLoaded)
            onLoaded(nullptr);
        else
            bundle = nullptr;
        co_return;
    }
    if (Failed(*request)) {
        Debug::LogError("<assetbundles> - WWW download had an error:" + request->error());
        Debug::LogError("On: " + key);
        if (onError)
            onError();
        else
            networkError = true;
        co_return;
    }
    if (onLoaded)
        onLoaded(request->assetBundle());
    else
        bundle = request->assetBundle();
}

void ABManager::LoadInfo() {
    platform = BundleUtils::GetRuntimePlatformForAssetBundles().value_or("");
    iinfo.clear();
    // Set before the table is read, so a missing or broken table is not tried again on each load;
    // Awake clears the flag.
    infoLoaded_ = true;
    if (platform.empty()) return;
    auto text = engine::Resources::LoadText(INFO_FOLDER + "/" + platform + "/" + INFO_FILE);
    if (!text) {
        Debug::LogError("<assetbundles> - Version table missing: " + INFO_FOLDER + "/" + platform + "/" + INFO_FILE);
        return;
    }
    ABInfo info;
    // Anything but a JSON object with the table's shape is unreadable.
    if (!TryParseJson(text->text, info)) {
        Debug::LogError("<assetbundles> - Version table unreadable: " + platform);
        return;
    }
    // For a repeated key the last row wins. Keys are stored as written but looked up in lower
    // case, so a row with capitals would not be found.
    for (auto& item : info.items) iinfo[item.assetBundle] = item;
}

std::string ABManager::ResolveBundleKey(const std::string& bundleName) {
    std::string key = bundleName;
    if (key.find('*') != std::string::npos) {
        const std::string lang = LanguageLowerName(DataManager::lang);
        std::string out;
        for (char c : key) {
            if (c == '*')
                out += lang;
            else
                out += c;
        }
        key = std::move(out);
    }
    return engine::Ascii::ToLower(key);
}

// Lower-cases the path and drops its extension, with .prefab.json treated as one:
// Pets/Cat.prefab.json gives pets/cat, Pets/Cat.small.png gives pets/cat.small. A dot in a folder
// name or at the start of the file name is not cut.
std::string ABManager::IndexKey(const std::string& path) {
    std::string key = engine::Ascii::ToLower(path);
    const auto slash = key.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    static const std::string kTemplate = ".prefab.json";
    if (key.size() > kTemplate.size() && key.compare(key.size() - kTemplate.size(), kTemplate.size(), kTemplate) == 0 &&
        key.size() - kTemplate.size() > nameStart)
        return key.substr(0, key.size() - kTemplate.size());
    const auto dot = key.find_last_of('.');
    if (dot != std::string::npos && dot > nameStart) key.erase(dot);
    return key;
}

void ABManager::AddFileToIndex(const engine::AssetBundlePtr& from, const std::string& path,
                               const engine::Asset& asset) {
    const std::string key = IndexKey(path);
    // The first file keeps the key: cat.png and cat.prefab.json in one folder share it, so their
    // order decides.
    if (assetinfo.find(key) != assetinfo.end()) return;
    assetinfo[key] = AssetInfo{from, path, asset};
}

// ---- look-ups ----

const std::vector<engine::Asset>* ABManager::GetAssets(const std::string& bundleName) const {
    // The pointer handed out refers into readyAssets and dangles once Free clears it.
    auto it = readyAssets.find(engine::Ascii::ToLower(bundleName));
    return it == readyAssets.end() ? nullptr : &it->second;
}

void ABManager::LogMissingBundle(const std::string& name) const {
    Debug::LogWarning("<assetbundles> - Bundle " + name + " doesn't exists.");
    PrintBundles();
}

std::vector<engine::Texture2DPtr> ABManager::GetTextures(const std::string& bundleName) {
    return GetList<engine::Texture2D>(bundleName);
}

std::vector<engine::SpritePtr> ABManager::GetSprites(const std::string& bundleName) {
    return GetList<engine::Sprite>(bundleName);
}

engine::SpritePtr ABManager::GetSprite(const std::string& bundleName, const std::string& assetName) {
    Debug::Log("<assetbundles> - Getting sprite from asset bundle");
    const auto* assets = GetAssets(bundleName);
    if (!assets) {
        LogMissingBundle(bundleName);
        return nullptr;
    }
    Debug::Log("<assetbundles> - Bundle exists: " + bundleName);
    const std::string wanted = engine::Ascii::ToLower(assetName);
    for (const auto& asset : *assets) {
        Debug::Log("<assetbundles> - bundle[i].name: " + asset.name());
        if (asset.name() != wanted) continue;
        Debug::Log("<assetbundles> - Asset found: " + asset.name());
        // The first asset of that name decides: if it does not convert, the result is null and
        // later ones are not tried.
        auto sprite = Convert<engine::Sprite>(asset);
        if (sprite) sprite->name = asset.name();
        return sprite;
    }
    return nullptr;
}

void ABManager::PrintBundles() const {
    std::string text = "= = = = =  BUNDLES  = = = = =\n";
    for (const auto& [name, assets] : readyAssets) {
        text += "bundle name:" + name + "\n";
        for (const auto& asset : assets) text += "  " + asset.name() + "\n";
        text += "\n";
    }
    Debug::LogWarning(text);
}

// Unlike the index made during a load, these entries hold an empty asset, with just the bundle and
// path filled in.
void ABManager::BuildIndex() {
    assetinfo.clear();
    for (const auto& b : assetBundles) {
        if (!b) continue;
        for (const auto& path : b->GetAllAssetNames()) AddFileToIndex(b, path, {});
    }
}

// For each bundle in the table, versions other than the listed one are cleared; a failure is
// logged and the loop goes on. Bundles absent from the table are left alone, so an unreadable
// table clears nothing.
void ABManager::CleanUnusedAssetBundles() {
    if (!infoLoaded_) LoadInfo();
    for (const auto& [key, item] : iinfo) {
        if (!engine::Caching::ClearOtherCachedVersions(CacheName(key), engine::Hash128::Parse(item.versionHashStr)))
            Debug::LogWarning("unable to clear ab " + key);
    }
    Debug::Log("<asset bundles> Cleaning Complete");
}

void ABManager::ShowAdviceBundles() {
    if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceInternet(true, ConnectivityError::AB_NOT_FOUND);
}

}  // namespace vandoria
