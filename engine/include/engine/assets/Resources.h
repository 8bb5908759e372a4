#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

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
    // The folder: $VANDORIA_RESOURCES, else the one the build names.
    static std::string root();
    static void SetRoot(const std::string& path);
};

// Writes a file whole: the temporary file AtomicTempPath(path) in the same folder, flushed
// to the disk, then renamed over `path`, so a crash leaves the old file. Creates missing
// folders when asked. False on failure, with the reason in `error` when given.
bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* error = nullptr,
                     bool createFolders = true);
// The temporary file WriteFileAtomic writes before the rename.
std::string AtomicTempPath(const std::string& path);
// The whole regular file, or nothing when it can't be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace engine
