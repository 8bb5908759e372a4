#pragma once
// A bundle file loaded into memory: named assets decoded on demand.
//
//   auto bundle = engine::AssetBundle::LoadFromFile(path);
//   auto sprite = bundle->LoadAsset<engine::Sprite>("Rabbit");      // by name, any case
//   auto clip = bundle->LoadAsset<engine::AudioClip>("assets/bundles/x/a.wav");  // by path
//   bundle->Unload(false);                                        // sprite and clip stay valid
//
// Look-ups compare without regard to case and accept the asset's full path, its path
// without extension, its file name, or its name (the file name without extension). The
// first asset in bundle order that matches (and, for the typed forms, has that type) wins.
// Loading the same asset twice gives the same object.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/AsyncOperation.h"

struct zip;  // libzip's archive

namespace engine {

// The answer of AssetBundle::LoadAssetAsync; `asset` is set when it completes (empty when
// nothing matched).
class AssetLoadRequest : public AsyncOperation {
public:
    Asset asset;
    template <class T>
    std::shared_ptr<T> As() const {
        return asset.As<T>();
    }
};

class AssetBundle {
public:
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Null when the file can't be read or is not a bundle; `error` (when given) says why.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                       std::string* error = nullptr);

    // The bundle's name from its manifest.
    std::string name;

    // Full paths of every asset, lower case, in bundle order ("assets/bundles/x/rabbit.png").
    std::vector<std::string> GetAllAssetNames() const;
    const std::vector<AssetBundleManifestEntry>& entries() const { return manifest_.assets; }
    bool Contains(const std::string& name) const;

    // The asset's main object: a texture for a sprite entry, a clip, a text asset or an
    // object template or a model. Empty when nothing matches, the data can't be decoded, or the bundle
    // is unloaded.
    Asset LoadAsset(const std::string& name);
    // T: Texture2D or Sprite (sprite entries), AudioClip, TextAsset, ObjectTemplate, Model.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        return LoadMatching(name, KindOf<T>()).template As<T>();
    }
    // Every asset's main object, in bundle order (undecodable ones left out).
    std::vector<Asset> LoadAllAssets();
    // Decodes at once; the request comes back done.
    std::shared_ptr<AssetLoadRequest> LoadAssetAsync(const std::string& name);
    template <class T>
    std::shared_ptr<AssetLoadRequest> LoadAssetAsync(const std::string& name) {
        auto request = std::make_shared<AssetLoadRequest>();
        request->asset = Asset(LoadAsset<T>(name));
        request->Complete();
        return request;
    }

    // Releases the bundle's data and its own references to loaded objects; later loads find
    // nothing. Loaded objects are shared, so whoever holds one keeps a valid object either
    // way: `false` promises that; `true` (release everything) frees an object as soon as
    // its last holder lets go, and no holder is left dangling.
    void Unload(bool unloadAllLoadedObjects);
    bool isLoaded() const { return archive_ != nullptr; }

private:
    enum class Kind { Any, Texture, Sprite, Audio, Text, Template, Model };
    template <class T>
    static constexpr Kind KindOf() {
        if constexpr (std::is_same_v<T, Texture2D>)
            return Kind::Texture;
        else if constexpr (std::is_same_v<T, Sprite>)
            return Kind::Sprite;
        else if constexpr (std::is_same_v<T, AudioClip>)
            return Kind::Audio;
        else if constexpr (std::is_same_v<T, TextAsset>)
            return Kind::Text;
        else if constexpr (std::is_same_v<T, ObjectTemplate>)
            return Kind::Template;
        else if constexpr (std::is_same_v<T, Model>)
            return Kind::Model;
        else
            static_assert(sizeof(T) == 0, "not a bundle asset type");
    }

    struct Loaded {
        Asset main;
        std::shared_ptr<Sprite> sprite;
    };

    AssetBundle() = default;
    int Find(const std::string& name, Kind kind) const;
    Asset LoadMatching(const std::string& name, Kind kind);
    const Loaded* LoadEntry(size_t index);

    std::string bytes_;
    ::zip* archive_ = nullptr;
    // Each entry's bytes, inflated once when the bundle opened, until its asset is decoded.
    std::map<std::string, std::string> inflated_;
    AssetBundleManifest manifest_;
    std::vector<AssetType> types_;
    std::map<size_t, Loaded> loaded_;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace engine
