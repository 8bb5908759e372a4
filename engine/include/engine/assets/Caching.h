#pragma once
// The versioned bundle cache: downloaded bundle files kept under the data folder, one per
// bundle name and version hash, in
//   <persistentDataPath>/bundle-cache/<name>/<32 hex digits>/__data
// (characters of the name other than letters, digits, '-', '_' and inner dots are written
// as %XX). Files are written atomically, so a version is either whole or absent.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Hash128.h"

namespace engine {

// A bundle version in the cache.
struct CachedAssetBundle {
    std::string name;
    Hash128 hash;
};

class Caching {
public:
    // The cache can be used: the data folder is set and the cache folder exists or was made.
    static bool ready();
    static std::string cachePath();

    // False for an empty name or the zero hash.
    static bool IsVersionCached(const std::string& name, const Hash128& hash);
    static bool IsVersionCached(const CachedAssetBundle& bundle) { return IsVersionCached(bundle.name, bundle.hash); }
    // The cached versions of a bundle, in hash order.
    static std::vector<Hash128> GetCachedVersions(const std::string& name);

    // True when that version was cached and is now removed.
    static bool ClearCachedVersion(const std::string& name, const Hash128& hash);
    // Removes every version of the bundle but `hash` (which may or may not be cached).
    // False for an empty name, the zero hash, or a version that could not be removed.
    static bool ClearOtherCachedVersions(const std::string& name, const Hash128& hash);
    // Empties the whole cache; false when something could not be removed.
    static bool ClearAllCachedAssetBundles();

    // The cached file's bytes, if that version is cached.
    static std::optional<std::string> ReadCachedVersion(const std::string& name, const Hash128& hash);
    // Stores a version (replacing the same version); false on an invalid key or a write failure.
    static bool StoreCachedVersion(const std::string& name, const Hash128& hash, const std::string& bytes);
};

}  // namespace engine
