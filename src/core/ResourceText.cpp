/*
 * Turns a resource path into file text: the path is joined to the root folder and tried as an
 * exact file, then as a name lacking its extension. A missing folder or file yields nullopt, not
 * an exception, as the lookups report through an error code.
 */
#include "core/ResourceText.h"

#include <fstream>
#include <iterator>

namespace vandoria {

namespace {

// A function-local static is built on first use, so other static initialisers may already call
// this.
std::filesystem::path& RootSetting() {
#ifdef VANDORIA_RESOURCES_DIR
    static std::filesystem::path root = VANDORIA_RESOURCES_DIR;
#else
    static std::filesystem::path root = "resources";
#endif
    return root;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::filesystem::path ResourceText::Root() { return RootSetting(); }

void ResourceText::SetRoot(std::filesystem::path root) { RootSetting() = std::move(root); }

std::optional<std::string> ResourceText::Load(const std::string& path) {
    std::error_code ec;
    const auto full = Root() / path;
    if (std::filesystem::is_regular_file(full, ec)) return ReadFile(full);
    // Resource paths carry no extension: take the first file of that name with one.
    const auto folder = full.parent_path();
    const auto stem = full.filename().string();
    std::filesystem::path found;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto& p = it->path();
        if (p.stem() == stem && p.has_extension() && it->is_regular_file(ec)) {
            // Directory order is unspecified, so the smallest path wins: with a.json and a.txt, a
            // loads a.json.
            if (found.empty() || p < found) found = p;
        }
    }
    if (found.empty()) return std::nullopt;
    return ReadFile(found);
}

}  // namespace vandoria
