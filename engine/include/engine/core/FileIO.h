#pragma once
// Whole-file reads and atomic whole-file writes.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes a file whole: a temporary file of its own in the same folder (AtomicTempPath(path)
// plus a unique suffix, created exclusively with mode 0600), flushed to the disk, then renamed
// over `path` and the folder flushed, so a crash leaves the old file. Creates missing folders
// when asked. False on failure, with the reason in `error` when given.
bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* error = nullptr,
                     bool createFolders = true);
// The start of the name of every temporary file WriteFileAtomic writes before the rename.
std::string AtomicTempPath(const std::string& path);
// Removes the temporary files that writes killed midway left in `folder` (not below it): names
// of AtomicTempPath form with their unique suffix, untouched for a minute or more (a younger
// one may belong to a write still going on). The number removed.
int RemoveStaleTempFiles(const std::string& folder);
// The whole regular file, or nothing when it can't be read.
std::optional<std::string> ReadFile(const std::string& path);

// Keeps a copy of a file that could not be read before anything replaces it: under the first
// free name of "<path>.damaged", "<path>.damaged.1", ..., never over an earlier copy, and checked
// byte for byte. An earlier copy with the same bytes is the copy. The copy's path, or nothing
// (with the reason in `error`) when no checked copy could be made.
std::optional<std::string> KeepDamagedCopy(const std::string& path, std::string* error = nullptr);

}  // namespace engine
