/*
 * Fills a game's VFS with its search locations, picking bundle paths or built-in folders by
 * whether ABManager::instance exists when Build is called.
 */
#include "activity/rounds/RoundLocator.h"

#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"

namespace vandoria {

std::string RoundLocator::Lang() { return std::string(LanguageName(DataManager::lang)); }

void RoundLocator::Build(VFS& vfs, const std::vector<std::string>& builtInLocations,
                         const std::vector<std::string>& commonLocations) {
    // Starting from a fresh VFS keeps a repeated call from piling locations onto the earlier ones.
    vfs = VFS();
    if (ABManager::instance) {
        vfs.useAB = true;
        vfs.AddLocation("/" + Lang() + "/");
        vfs.AddLocation("/");
    } else {
        for (const auto& location : builtInLocations) vfs.AddLocation(location);
    }
    for (const auto& location : commonLocations) vfs.AddLocation(location);
}

}  // namespace vandoria
