#pragma once
// The picture cache: PNG files under the data folder's "Resources/", one per caller's file
// name. Names come from the back end (slugs), so only plain file names are accepted.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Texture2D.h"

namespace vandoria::ImageCache {

// Largest cached or downloaded picture file read, in bytes.
constexpr std::size_t MAX_IMAGE_BYTES = 16u * 1024u * 1024u;

// The application's persistent data path + "/Resources/".
std::string Folder();
// A plain file name: not empty, no "/", "\", ".." or NUL.
bool IsSafeName(const std::string& name);
// The cache file of a safe name; nothing for an unsafe one.
std::optional<std::string> PathFor(const std::string& name);
// The picture cached under `name`, or null when there is none, it is too large or it does
// not decode (a miss).
std::shared_ptr<engine::Texture2D> Load(const std::string& name);
// Writes the texture as PNG under `name` (temporary file, then rename; the folder is made
// when missing). False, with the reason in `error`, when it could not.
bool Save(const std::string& name, const engine::Texture2D& texture, std::string* error = nullptr);

}  // namespace vandoria::ImageCache
