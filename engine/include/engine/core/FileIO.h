#pragma once
// Whole-file reads and atomic whole-file writes.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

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
