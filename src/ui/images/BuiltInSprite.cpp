/*
 * Turns a built-in picture into a sprite by resolving its path, reading the bytes and decoding
 * them, and gives up with null at the first step that fails.
 */
#include "ui/images/BuiltInSprite.h"

#include "engine/assets/Resources.h"
#include "engine/core/FileIO.h"

namespace vandoria::BuiltInSprite {

engine::SpritePtr Load(const std::string& path) {
    const auto file = engine::Resources::Resolve(path);
    if (!file) return nullptr;
    const auto bytes = engine::ReadFile(*file);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>();
    if (!texture->LoadImage(*bytes)) return nullptr;
    const auto slash = path.find_last_of('/');
    // The last part of the path becomes the texture's name: "UI/TopBar/icon_coin" gives
    // "icon_coin".
    texture->name = slash == std::string::npos ? path : path.substr(slash + 1);
    return engine::Sprite::Create(texture);
}

}  // namespace vandoria::BuiltInSprite
