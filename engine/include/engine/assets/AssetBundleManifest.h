#pragma once
// The table of contents of a bundle file: "manifest.json" at the root of the ZIP archive.
// The format is described in engine/README.md ("Asset bundles").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class AssetType { Sprite, Audio, Text, Template, Model };

// "sprite", "audio", "text", "template", "model" (a glTF model, .glb or .gltf).
const char* AssetTypeName(AssetType type);
std::optional<AssetType> ParseAssetType(std::string_view name);

struct AssetBundleManifestEntry {
    std::string path;              // the ZIP entry and the asset's path in the bundle ("Assets/Bundles/x/Rabbit.png")
    std::string name;              // the loaded object's name ("Rabbit")
    std::string type;              // AssetTypeName
    float pixelsPerUnit = 100.0f;  // sprites only
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AssetBundleManifestEntry, path, name, type, pixelsPerUnit)

struct AssetBundleManifest {
    static constexpr int CURRENT_FORMAT = 1;
    static constexpr const char* FILE_NAME = "manifest.json";

    int format = CURRENT_FORMAT;
    std::string name;  // the bundle's name ("sounds/letters/es")
    std::vector<AssetBundleManifestEntry> assets;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AssetBundleManifest, format, name, assets)

// The manifest as "manifest.json" text, members in declared order.
std::string WriteManifest(const AssetBundleManifest& manifest);

}  // namespace engine
