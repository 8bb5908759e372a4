#pragma once
// Sprites from built-in PNG resources.
#include <string>

#include "engine/render/Sprite.h"

namespace vandoria::BuiltInSprite {

// The PNG resource at `path` (without extension) as a sprite over the whole picture, pivot
// at its centre; null when missing or not a readable PNG.
engine::SpritePtr Load(const std::string& path);

}  // namespace vandoria::BuiltInSprite
