/*
 * Fills the locator's two search lists: builtIn in either case, so that Get can fall back on it,
 * and primary from the bundles or as a copy of builtIn.
 */
#include "games/pet/common/PetAssets.h"

#include "core/bundles/ABManager.h"

namespace vandoria {

PetAssets PetAssets::Make(const std::vector<std::string>& inBundles, const std::vector<std::string>& builtInFolders) {
    PetAssets out;
    for (const auto& folder : builtInFolders) out.builtIn.AddLocation(folder);
    if (ABManager::instance) {
        for (const auto& location : inBundles) out.primary.AddLocation(location);
        out.primary.useAB = true;
    } else {
        out.primary = out.builtIn;
    }
    return out;
}

}  // namespace vandoria
