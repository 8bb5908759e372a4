#pragma once
// A challenge's asset locator: with the bundle manager there, paths in the activity's
// bundles; otherwise the built-in folders. What bundles never carry (animator controllers,
// materials) or a set leaves out is still looked for in the built-in folders.
//
//   PetAssets vfs = PetAssets::Make({"/", "/" + lang + "/"}, {"AssetBundle/Realistic/"});
//   auto pet = vfs.Get<engine::ObjectTemplate>("dog_pug");
#include <string>
#include <vector>

#include "util/assets/VFS.h"

namespace vandoria {

class PetAssets {
public:
    VFS primary;  // the bundles, or the built-in folders when there are none
    VFS builtIn;  // the built-in folders

    // The bundle locations when the manager exists, else the built-in ones.
    static PetAssets Make(const std::vector<std::string>& inBundles, const std::vector<std::string>& builtInFolders);

    bool fromBundles() const { return primary.useAB; }

    template <class T>
    auto Get(const std::string& name, bool le = true, bool hideErrors = false) {
        if (primary.useAB)
            if (auto found = primary.Get<T>(name, le, true)) return found;
        return builtIn.Get<T>(name, le, hideErrors);
    }
};

}  // namespace vandoria
