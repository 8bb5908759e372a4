#include "backend/SafeLog.h"

#include "engine/Debug.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace vandoria {

std::string SafeLogTypeName(SafeLogType format) {
    switch (format) {
        case FMT_JSON: return "FMT_JSON";
        case FMT_BINARY: return "FMT_BINARY";
    }
    return std::to_string(static_cast<int>(format));
}

namespace safelog_detail {

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

void LogCount(size_t count) {
    engine::Debug::Log("list: " + std::to_string(count) + " elements");
}

void LogUnsupported(SafeLogType format) {
    engine::Debug::LogError("format unsupported " + SafeLogTypeName(format));
}

}  // namespace safelog_detail

}  // namespace vandoria
