/*
 * Reads whole files and replaces them so that a reader sees the old contents or the new, not a
 * mixture. New contents go to a uniquely named temporary file beside the target, are flushed, and
 * are then renamed over it. Leftover temporary files can be swept up later, and damaged files can
 * be kept under numbered names.
 */
#include "engine/core/FileIO.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace engine {

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // Inserting an empty file marks ss as failed but not in, so the check is on in and an empty
    // file gives an empty string.
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::string AtomicTempPath(const std::string& path) { return path + ".tmp"; }

namespace {
// Reads errno, so it has to be called before anything else can overwrite the failed call's value.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// A single write may take just part of the data: if 60 of 100 bytes are taken, the next call
// starts at 60 with 40 left. An interrupted call is retried.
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

// Closes the descriptor on every path out.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    // Gives up ownership, so the destructor does not close the same number a second time.
    int Release() { return std::exchange(fd, -1); }
};

// Makes the rename itself durable: the folder's entry is flushed too.
bool SyncFolder(const fs::path& folder, std::string* error) {
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    Fd dir{::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) return Fail(error, "Could not open " + name);
    // EINVAL is tolerated because some file systems do not support flushing a folder.
    if (::fsync(dir.fd) != 0 && errno != EINVAL) return Fail(error, "Could not flush " + name);
    return true;
}

// On entry tmp is the name prefix; it becomes the created file's full name, and is emptied once
// the rename has used that file up. The caller tells from it whether there is something to clean
// up.
bool WriteAndReplace(const std::string& path, std::string& tmp, std::string_view contents, std::string* error) {
    // A name of our own, created exclusively (never through an existing file or link), readable
    // by the owner only.
    std::vector<char> name(tmp.begin(), tmp.end());
    for (char c : std::string_view("XXXXXX")) name.push_back(c);
    name.push_back('\0');
    Fd file{::mkostemp(name.data(), O_CLOEXEC)};
    if (file.fd < 0) return Fail(error, "Could not create " + tmp);
    tmp.assign(name.data());
    if (!WriteAll(file.fd, contents)) return Fail(error, "Could not write " + tmp);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    if (::fsync(file.fd) != 0) return Fail(error, "Could not flush " + tmp);
    if (::close(file.Release()) != 0) return Fail(error, "Could not close " + tmp);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) return Fail(error, "Could not replace " + path);
    tmp.clear();
    // The new contents are already in place here, so a failure now reports just the folder flush.
    return SyncFolder(fs::path(path).parent_path(), error);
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
    std::string tmp = AtomicTempPath(path);
    const bool ok = WriteAndReplace(path, tmp, contents, error);
    // Only a temporary file this call created (its name has the unique suffix) is removed.
    if (!ok && tmp != AtomicTempPath(path)) fs::remove(tmp, ec);
    return ok;
}

int RemoveStaleTempFiles(const std::string& folder) {
    // AtomicTempPath(path) + the six characters mkostemp puts in place of "XXXXXX".
    constexpr size_t kSuffix = 6;
    const std::string mark = AtomicTempPath("");
    // Files written within the last minute are left alone, since a save may still be using them.
    const auto before = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= mark.size() + kSuffix) continue;
        // For "a.json.tmpAb12Cd" this is 16 - 6 - 4 = 6, where ".tmp" must begin. The length check
        // above keeps the subtraction from wrapping.
        const size_t at = name.size() - kSuffix - mark.size();
        if (name.compare(at, mark.size(), mark) != 0) continue;
        const bool suffix =
            std::all_of(name.end() - kSuffix, name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
        std::error_code fe;
        // The status is taken without following links, so a symbolic link does not count as a
        // regular file.
        if (!suffix || !fs::is_regular_file(fs::symlink_status(it->path(), fe))) continue;
        const auto written = fs::last_write_time(it->path(), fe);
        if (fe || written > before) continue;
        if (fs::remove(it->path(), fe)) ++removed;
    }
    return removed;
}

// Tries path.damaged, then path.damaged.1 up to path.damaged.999. A name already holding the same
// bytes is returned as it is, so repeated calls on one damaged file do not pile up copies.
std::optional<std::string> KeepDamagedCopy(const std::string& path, std::string* error) {
    auto bytes = ReadFile(path);
    if (!bytes) {
        if (error) *error = "could not read " + path;
        return std::nullopt;
    }
    constexpr int kMaxCopies = 1000;
    for (int i = 0; i < kMaxCopies; ++i) {
        const std::string name = path + ".damaged" + (i == 0 ? std::string() : "." + std::to_string(i));
        std::error_code ec;
        if (fs::exists(fs::symlink_status(name, ec))) {
            if (ReadFile(name) == bytes) return name;  // this damage was kept already
            continue;
        }
        // Written whole under a passing name, then linked to its own name, which fails rather
        // than replace a copy that appeared meanwhile.
        const std::string part = name + ".part";
        if (!WriteFileAtomic(part, *bytes, error, false)) return std::nullopt;
        const bool linked = ::link(part.c_str(), name.c_str()) == 0;
        // Removing the part file may change errno, so the link's own error is saved first and put
        // back for Fail.
        const int linkErrno = errno;
        fs::remove(part, ec);
        if (!linked) {
            if (linkErrno == EEXIST) continue;
            errno = linkErrno;
            Fail(error, "Could not name " + name);
            return std::nullopt;
        }
        if (ReadFile(name) != bytes) {
            if (error) *error = "the copy " + name + " does not match";
            return std::nullopt;
        }
        return name;
    }
    if (error) *error = "too many damaged copies of " + path;
    return std::nullopt;
}

}  // namespace engine
