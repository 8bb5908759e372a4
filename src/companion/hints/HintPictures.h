#pragma once
// The built-in hint pictures ("Companion/Hints/..."), each named after its file.
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace vandoria {

struct HintPictures {
    static inline const std::string FOLDER = "Companion/Hints/";
    // One PNG by resource path without extension; null when missing or unreadable.
    static engine::TexturePtr Load(const std::string& path);
    // Every readable PNG directly in a folder, in file order.
    static std::vector<engine::TexturePtr> LoadAll(const std::string& folder);
};

}  // namespace vandoria
