#include "app/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>

namespace vandoria {

namespace fs = std::filesystem;

namespace {

// The folder as the system will resolve it: "/.", "/tmp/.." and "/usr/../" are all "/".
fs::path Resolved(const fs::path& path, std::error_code& ec) {
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
    // "/usr/" resolves with an empty last part; drop it so the checks below see "/usr".
    if (!resolved.has_filename() && resolved.has_parent_path() && resolved != resolved.root_path())
        resolved = resolved.parent_path();
    return resolved;
}

}  // namespace

bool PrepareDataFolder(const std::string& dir, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (dir.empty()) return fail("no data folder given");
    std::error_code ec;
    const fs::path folder = Resolved(dir, ec);
    if (ec || folder.empty()) return fail("the data folder '" + dir + "' cannot be resolved");
    if (folder == folder.root_path()) return fail("the data folder '" + dir + "' is the file-system root");
    if (folder.parent_path() == folder.root_path())
        return fail("the data folder '" + dir + "' is a top-level system folder");
    if (const char* home = std::getenv("HOME"); home && *home) {
        std::error_code hec;
        if (Resolved(home, hec) == folder && !hec)
            return fail("the data folder '" + dir + "' is the home folder itself");
    }
    const bool made = fs::create_directories(folder, ec);
    if (ec) return fail("the data folder " + folder.string() + " cannot be made: " + ec.message());
    if (!fs::is_directory(folder, ec)) return fail("the data folder " + folder.string() + " is not a folder");
    // A folder this run made is the game's own; one that existed keeps the rights its owner gave.
    if (made && ::chmod(folder.c_str(), 0700) != 0)
        return fail("the data folder " + folder.string() + " cannot be closed to others");
    return true;
}

}  // namespace vandoria
