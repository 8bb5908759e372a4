/*
 * Maps between layer names, layer numbers 0 to 31 and bit masks, using a name table held as a
 * service of the current player. Renaming a layer therefore affects that player alone.
 */
#include "engine/scene/LayerMask.h"

#include <array>

#include "engine/scene/Player.h"

namespace engine {

namespace {

// The current player's layer names.
struct LayerNames : PlayerService {
    std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

LayerNames& Names() { return Player::Current().Service<LayerNames>(); }

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Slots past the listed names start empty, so an empty name would otherwise match one of them.
    // For duplicate names the lowest layer wins.
    if (name.empty()) return -1;
    const auto& n = Names().names;
    for (int i = 0; i < 32; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names().names[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) { return GetMask(std::vector<std::string>(names)); }

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const auto& name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer > 31) return;
    Names().names[static_cast<size_t>(layer)] = name;
}

}  // namespace engine
