#pragma once
// The asset locator's bundle source as the game sets it: an asset of a served bundle, asked of
// the bundle manager. Bundles carry no materials, shaders or animator controllers.
// Models come as the glTF files a bundle holds.
#include <string>

#include "util/assets/VFS.h"

namespace vandoria {

// The asset at `path` ("<bundle>/<name>") of the kind asked; none when no bundle manager
// runs or no loaded bundle holds it.
VFS::AssetRef BundleAsset(VFS::Kind kind, const std::string& path);

}  // namespace vandoria
