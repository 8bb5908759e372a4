#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace vandoria {

// Reads built-in text resources by their extension-free path ("I18N/nuvix_es").
class ResourceText {
public:
    // The resource's whole text, or nullopt when there is none.
    static std::optional<std::string> Load(const std::string& path);
    // Folder the resources are read from; the build's resource folder unless set (tests).
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
};

}  // namespace vandoria
