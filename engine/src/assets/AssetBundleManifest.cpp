/*
 * Maps asset types to their manifest names and back, and writes a manifest as JSON indented by two
 * spaces.
 */
#include "engine/assets/AssetBundleManifest.h"

namespace engine {

const char* AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Sprite: return "sprite";
        case AssetType::Audio: return "audio";
        case AssetType::Text: return "text";
        case AssetType::Template: return "template";
        case AssetType::Model: return "model";
    }
    return "text";
}

std::optional<AssetType> ParseAssetType(std::string_view name) {
    // Comparing against AssetTypeName gives both directions one spelling; a new type must be added
    // to this list too. Case matters: "Sprite" gives nullopt.
    for (AssetType t : {AssetType::Sprite, AssetType::Audio, AssetType::Text, AssetType::Template, AssetType::Model})
        if (name == AssetTypeName(t)) return t;
    return std::nullopt;
}

std::string WriteManifest(const AssetBundleManifest& manifest) {
    // ordered_json keeps keys in insertion order, so the output order follows the assignments
    // below.
    nlohmann::ordered_json root;
    root["format"] = manifest.format;
    root["name"] = manifest.name;
    root["assets"] = nlohmann::ordered_json::array();
    for (const auto& e : manifest.assets) {
        nlohmann::ordered_json entry;
        entry["path"] = e.path;
        entry["name"] = e.name;
        entry["type"] = e.type;
        if (e.type == AssetTypeName(AssetType::Sprite)) entry["pixelsPerUnit"] = e.pixelsPerUnit;
        root["assets"].push_back(std::move(entry));
    }
    return root.dump(2);
}

}  // namespace engine
