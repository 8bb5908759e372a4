#pragma once
// A grey copy of a sprite (luminance, same alpha), made once per sprite and kept while the
// source lives.
#include "engine/render/Sprite.h"

namespace vandoria::GreyscaleSprite {

// Null for a sprite without pixels.
engine::SpritePtr Of(const engine::SpritePtr& sprite);

}  // namespace vandoria::GreyscaleSprite
