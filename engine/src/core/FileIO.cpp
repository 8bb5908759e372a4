#include "engine/core/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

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
