/*
 * Stores and reloads pictures as files in one folder. Loading and saving both turn the name into a
 * path through the same check, so a refused name touches no file. Nothing is held in memory: a
 * repeated load reads and decodes the file again.
 */
#include "ui/images/ImageCache.h"

#include <filesystem>

#include "engine/core/FileIO.h"
#include "engine/platform/Application.h"

namespace vandoria::ImageCache {

namespace fs = std::filesystem;

std::string Folder() { return engine::Application::persistentDataPath() + "/Resources/"; }

bool IsSafeName(const std::string& name) {
    if (name.empty()) return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    // A NUL would cut the path short in a C string call, and the file opened would not be the one
    // named.
    return name.find('\0') == std::string::npos;
}

std::optional<std::string> PathFor(const std::string& name) {
    if (!IsSafeName(name)) return std::nullopt;
    return Folder() + name;
}

std::shared_ptr<engine::Texture2D> Load(const std::string& name) {
    const auto path = PathFor(name);
    if (!path) return nullptr;
    std::error_code ec;
    // With `ec` a missing file is reported instead of thrown, so it ends as an ordinary miss.
    // Asking the size first keeps an oversized file from being read into memory.
    const auto size = fs::file_size(*path, ec);
    if (ec || size == 0 || size > MAX_IMAGE_BYTES) return nullptr;
    const auto bytes = engine::ReadFile(*path);
    if (!bytes || bytes->empty()) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>();
    if (!texture->LoadImage(*bytes)) return nullptr;
    texture->name = name;
    return texture;
}

bool Save(const std::string& name, const engine::Texture2D& texture, std::string* error) {
    const auto path = PathFor(name);
    if (!path) {
        if (error) *error = "unsafe file name";
        return false;
    }
    const std::string png = texture.EncodeToPNG();
    if (png.empty()) {
        if (error) *error = "nothing to encode";
        return false;
    }
    std::error_code ec;
    // An existing folder is not an error here, so `ec` is set only when the folder could not be
    // made.
    fs::create_directories(Folder(), ec);
    if (ec) {
        if (error) *error = ec.message();
        return false;
    }
    return engine::WriteFileAtomic(*path, png, error);
}

}  // namespace vandoria::ImageCache
