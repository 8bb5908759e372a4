/*
 * Keeps bundles on disk, one file per bundle name and hash, at bundle-cache/name/hash/__data
 * inside the persistent data folder, with the name encoded. The functions hold no state of their
 * own: they work out the path afresh and ask the file system. Failures show as false, an empty
 * list or an empty optional. Without a persistent data path, cachePath is empty and nothing is
 * read, written or deleted.
 */
#include "engine/assets/Caching.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/FileIO.h"
#include "engine/platform/Application.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr const char* CACHE_FOLDER = "bundle-cache";
constexpr const char* DATA_FILE = "__data";

// A file-system-safe folder name for a bundle name; distinct names give distinct folders.
std::string FolderName(const std::string& name) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // Unsigned because std::isalnum is undefined for negative values other than EOF, and the
        // table lookups below need 0 to 255.
        unsigned char c = static_cast<unsigned char>(name[i]);
        // The percent sign is itself encoded, which keeps names apart: "a/b" becomes "a%2Fb" and
        // "a%2Fb" becomes "a%252Fb". A leading dot is encoded too, so ".." becomes "%2E." and
        // cannot mean the parent folder.
        bool keep = std::isalnum(c) || c == '-' || c == '_' || (c == '.' && i > 0);
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool ValidKey(const std::string& name, const Hash128& hash) { return !name.empty() && hash.isValid(); }

fs::path BundleFolder(const std::string& name) { return fs::path(Caching::cachePath()) / FolderName(name); }

fs::path VersionFile(const std::string& name, const Hash128& hash) {
    return BundleFolder(name) / hash.ToString() / DATA_FILE;
}

}  // namespace

std::string Caching::cachePath() {
    const std::string& data = Application::persistentDataPath();
    if (data.empty()) return {};
    return (fs::path(data) / CACHE_FOLDER).string();
}

bool Caching::ready() {
    std::string path = cachePath();
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // The error from creating is ignored, since all that counts is whether the folder exists now.
    return fs::is_directory(path, ec);
}

bool Caching::IsVersionCached(const std::string& name, const Hash128& hash) {
    // An empty cache path must stop here, or the path built below would be relative to the working
    // directory.
    if (!ValidKey(name, hash) || cachePath().empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(VersionFile(name, hash), ec);
}

std::vector<Hash128> Caching::GetCachedVersions(const std::string& name) {
    std::vector<Hash128> out;
    if (name.empty() || cachePath().empty()) return out;
    std::error_code ec;
    // A missing bundle folder sets ec and gives an empty range, so the result is an empty list.
    for (auto& e : fs::directory_iterator(BundleFolder(name), ec)) {
        Hash128 h;
        if (Hash128::TryParse(e.path().filename().string(), h) && fs::is_regular_file(e.path() / DATA_FILE, ec))
            out.push_back(h);
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool Caching::ClearCachedVersion(const std::string& name, const Hash128& hash) {
    if (!IsVersionCached(name, hash)) return false;
    std::error_code ec;
    // Removes the whole hash folder, not just the data file; the bundle's own folder stays.
    fs::remove_all(VersionFile(name, hash).parent_path(), ec);
    return !ec;
}

// The hash to keep need not be cached; if it is not, everything in the bundle's folder goes.
bool Caching::ClearOtherCachedVersions(const std::string& name, const Hash128& hash) {
    if (!ValidKey(name, hash) || cachePath().empty()) return false;
    std::error_code ec;
    fs::path folder = BundleFolder(name);
    if (!fs::exists(folder, ec)) return true;
    const std::string keep = hash.ToString();
    bool ok = true;
    for (auto& e : fs::directory_iterator(folder, ec)) {
        if (e.path().filename().string() == keep) continue;
        // With an error code per entry, one failed removal is remembered in ok and the loop goes
        // on.
        std::error_code rec;
        fs::remove_all(e.path(), rec);
        if (rec) ok = false;
    }
    return ok && !ec;
}

bool Caching::ClearAllCachedAssetBundles() {
    std::string path = cachePath();
    if (path.empty()) return false;
    std::error_code ec;
    if (!fs::exists(path, ec)) return true;
    bool ok = true;
    // Empties the cache folder but leaves the folder itself in place.
    for (auto& e : fs::directory_iterator(path, ec)) {
        std::error_code rec;
        fs::remove_all(e.path(), rec);
        if (rec) ok = false;
    }
    return ok && !ec;
}

std::optional<std::string> Caching::ReadCachedVersion(const std::string& name, const Hash128& hash) {
    if (!IsVersionCached(name, hash)) return std::nullopt;
    return ReadFile(VersionFile(name, hash).string());
}

bool Caching::StoreCachedVersion(const std::string& name, const Hash128& hash, const std::string& bytes) {
    if (!ValidKey(name, hash) || !ready()) return false;
    fs::path file = VersionFile(name, hash);
    std::error_code ec;
    // The write below needs the hash folder, and ready() has made only the cache root.
    fs::create_directories(file.parent_path(), ec);
    if (ec) return false;
    return WriteFileAtomic(file.string(), bytes);
}

}  // namespace engine
