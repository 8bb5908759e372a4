#pragma once
#include <string>
#include <vector>

#include "util/assets/VFS.h"

namespace vandoria {

// The locator rule of the learning games: with the bundle manager present, bundle mode with
// "/" + LANG + "/" and "/"; without it, the game's built-in folders (its own first). Then,
// in both cases, the locations the game always needs.
struct RoundLocator {
    static void Build(VFS& vfs, const std::vector<std::string>& builtInLocations,
                      const std::vector<std::string>& commonLocations);
    // The current language's name ("ES", "EN", "AR", "PT").
    static std::string Lang();
};

}  // namespace vandoria
