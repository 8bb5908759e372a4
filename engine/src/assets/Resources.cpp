#include "engine/assets/Resources.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {
std::string& RootOverride() {
    static std::string r;
    return r;
}
}  // namespace

std::string Resources::root() {
    if (!RootOverride().empty()) return RootOverride();
    if (const char* env = std::getenv("VANDORIA_RESOURCES"); env && *env) return env;
#ifdef VANDORIA_RESOURCES_DIR
    return VANDORIA_RESOURCES_DIR;
#else
    return "resources";
#endif
}

void Resources::SetRoot(const std::string& path) { RootOverride() = path; }

std::optional<std::string> Resources::Resolve(const std::string& path) {
    if (path.empty() || path.find("..") != std::string::npos) return std::nullopt;
    fs::path full = fs::path(root()) / path;
    std::error_code ec;
    if (fs::is_regular_file(full, ec)) return full.string();
    fs::path dir = full.parent_path();
    std::string stem = full.filename().string();
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    // Same name with any extension; the first in name order, so the pick is stable.
    std::optional<std::string> best;
    for (auto& e : fs::directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        if (e.path().stem().string() != stem) continue;
        if (!best || e.path().string() < *best) best = e.path().string();
    }
    return best;
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return nullptr;
    auto contents = ReadFile(*file);
    if (!contents) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->name = fs::path(path).filename().string();
    asset->text = std::move(*contents);
    return asset;
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path dir = fs::path(root()) / folder;
    if (folder.find("..") != std::string::npos || !fs::is_directory(dir, ec)) return out;
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file()) out.push_back((fs::path(folder) / e.path().stem()).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::string AtomicTempPath(const std::string& path) { return path + ".tmp"; }

namespace {
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

bool WriteAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteAndReplace(const std::string& path, const std::string& tmp, std::string_view contents, std::string* error) {
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "Could not open " + tmp);
    if (!WriteAll(fd, contents)) {
        Fail(error, "Could not write " + tmp);
        ::close(fd);
        return false;
    }
    if (::fsync(fd) != 0) {
        Fail(error, "Could not flush " + tmp);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) return Fail(error, "Could not close " + tmp);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) return Fail(error, "Could not replace " + path);
    return true;
}
}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* error, bool createFolders) {
    std::error_code ec;
    fs::path target(path);
    if (createFolders && target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            if (error) *error = "Could not create " + target.parent_path().string() + ": " + ec.message();
            return false;
        }
    }
    const std::string tmp = AtomicTempPath(path);
    if (WriteAndReplace(path, tmp, contents, error)) return true;
    fs::remove(tmp, ec);
    return false;
}

}  // namespace engine
