#pragma once
// Sprites from built-in PNG resources, with the nine-slice borders of their metadata file.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace vandoria::BuiltInSprite {

// The metadata file: {"borders": {"<resource path>": [left, bottom, right, top]}} in pixels.
inline constexpr const char* BORDERS_FILE = "UI/SpriteBorders";

// The PNG resource at `path` (without extension) as a sprite over the whole picture, pivot
// at its centre; null when missing or not a readable PNG.
engine::SpritePtr Load(const std::string& path);

// Puts the sprite at `path` on `image`, sliced when the metadata gives it a border; the
// image keeps what it had when the picture is missing (false).
bool Apply(engine::Image* image, const std::string& path);

// The nine-slice border of `path` (left, bottom, right, top, in pixels), if the metadata
// names one; a damaged file or entry names none.
std::optional<engine::Vector4> Border(const std::string& path);

// Every sprite asked for since the last reset, in order, and whether it was found.
struct Request {
    std::string path;
    bool found = false;
};
const std::vector<Request>& Requests();

}  // namespace vandoria::BuiltInSprite
