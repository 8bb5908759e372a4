#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

// Layers by name. The built-in names are 0 "Default", 1 "TransparentFX", 2 "Ignore
// Raycast", 4 "Water", 5 "UI"; the game names the others (per player) with SetLayerName.
struct LayerMask {
    int value = 0;

    // The layer of a name, or -1.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    static int GetMask(const std::vector<std::string>& names);
    // Names a layer 0-31 for the current player; an empty name clears it.
    static void SetLayerName(int layer, const std::string& name);
};

}  // namespace engine
