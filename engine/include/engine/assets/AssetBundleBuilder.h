#pragma once
// Writes bundle files: assets plus "manifest.json" in a ZIP archive (see engine/README.md).
//
//   engine::AssetBundleBuilder builder("sounds/letters/es");
//   builder.AddFolder("content/letters", "Assets/Bundles/sounds/letters/es");
//   builder.Write("out/sounds-letters-es.bundle");
//
// The output depends only on the assets and their order: entries carry a fixed time stamp,
// so packing the same folder twice gives the same bytes (and the same hash).
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleManifest.h"

namespace engine {

class AssetBundleBuilder {
public:
    explicit AssetBundleBuilder(std::string bundleName);

    // The type a file packs as, by extension (any case): ".png" sprite, ".wav" audio,
    // ".prefab.json" template, ".txt", ".json", ".bytes" text, ".glb", ".gltf" model; others none.
    static std::optional<AssetType> TypeForFile(const std::string& fileName);
    // The loaded object's name for a file: without ".prefab.json" or its last extension.
    static std::string AssetNameForFile(const std::string& fileName);

    // Adds one asset at `path` in the bundle ("/"-separated). The data is checked: a sprite
    // must be a readable PNG, audio a readable WAV file, a template a JSON text, a model a
    // glTF model that loads. False (and `error`) when the data fails the check or the path
    // is empty, has "." or ".." parts, is "manifest.json" or is taken (compared without case).
    bool Add(const std::string& path, AssetType type, std::string bytes, std::string* error = nullptr,
             std::string assetName = {}, float pixelsPerUnit = 100.0f);
    // Adds every file under `folder` whose type is known, in path order, at
    // prefix + "/" + its path relative to the folder. Files of other types are skipped.
    // Returns the number added, or -1 (and `error`) on the first failure.
    int AddFolder(const std::string& folder, const std::string& prefix, std::string* error = nullptr);

    const AssetBundleManifest& manifest() const { return manifest_; }

    // The bundle file's bytes; none (and `error`) on failure.
    std::optional<std::string> Build(std::string* error = nullptr) const;
    // Build, then write the file atomically.
    bool Write(const std::string& file, std::string* error = nullptr) const;

private:
    AssetBundleManifest manifest_;
    std::vector<std::string> data_;
};

}  // namespace engine
