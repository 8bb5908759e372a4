/*
 * Decodes pictures stored as resource files into textures, each named after the last part of its
 * path.
 */
#include "companion/hints/HintPictures.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/render/Texture2D.h"

namespace vandoria {

engine::TexturePtr HintPictures::Load(const std::string& path) {
    auto file = engine::Resources::LoadText(path);
    if (!file) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>();
    if (!texture->LoadImage(file->bytes())) return nullptr;
    // "hints/tree" gives "tree". Without a slash the search result plus 1 wraps round to 0, and
    // the whole path becomes the name.
    texture->name = path.substr(path.find_last_of('/') + 1);
    return texture;
}

std::vector<engine::TexturePtr> HintPictures::LoadAll(const std::string& folder) {
    std::vector<engine::TexturePtr> out;
    // Files that cannot be read or decoded are left out, so the result can be shorter than the
    // listing.
    for (const std::string& path : engine::Resources::List(folder))
        if (auto t = Load(path)) out.push_back(std::move(t));
    return out;
}

}  // namespace vandoria
