#pragma once
// Adds a folder's files to a bundle, following links to files and folders as long as what
// they point at lies inside a root folder (the resources tree); a link out of it, a broken
// link or a loop of links is refused.
#include <filesystem>
#include <string>

#include "engine/assets/AssetBundleBuilder.h"

namespace bundlepack {

// Folders deeper than this under the input are refused (a guard against link chains).
constexpr int kMaxDepth = 32;

// Adds every file of a known type under `folder` (links followed) at prefix + "/" + its path
// below `folder` as written, not as resolved, in path order. `root` empty means the folder
// itself. Returns the number added, or -1 and `error`.
int PackFolder(engine::AssetBundleBuilder& builder, const std::filesystem::path& folder, const std::string& prefix,
               const std::filesystem::path& root, std::string* error);

}  // namespace bundlepack
