#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Model;

// A built-in text or binary resource.
struct TextAsset {
    std::string name;
    std::string text;  // the file's bytes; UTF-8 for text
    const std::string& bytes() const { return text; }
};

// Built-in resources under the resources folder, found by path without extension
// ("I18N/nuvix_en" finds "I18N/nuvix_en.txt" or ".json"...).
class Resources {
public:
    static std::shared_ptr<TextAsset> LoadText(const std::string& path);
    // Full path of the file a resource path resolves to, if any.
    static std::optional<std::string> Resolve(const std::string& path);
    // Resource paths (without extension) of the files directly in a folder.
    static std::vector<std::string> List(const std::string& folder);
    // The folder: the one SetRoot gave, else $VANDORIA_RESOURCES, else the one the build names.
    static std::string root();
    // Overrides the folder until the current player ends ("" clears it).
    static void SetRoot(const std::string& path);
};

// A built-in clip by resource path without extension ("Sounds/Effects/water_drop"), named
// after the file; null when missing or unreadable.
AudioClipPtr LoadAudioClip(const std::string& path);

// A built-in glTF model (.glb or .gltf) by resource path without extension ("Models/Companion"),
// named after the file; null (logged) when missing or unreadable.
std::shared_ptr<Model> LoadModel(const std::string& path);

// Every built-in model asked for while the current player runs, in order, and whether it
// was read: what a scene needs and the resources lack.
struct ResourceRequest {
    std::string path;
    bool found = false;
};
const std::vector<ResourceRequest>& ModelRequests();

}  // namespace engine
