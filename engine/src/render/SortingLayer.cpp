/*
 * Keeps the ordered list of sorting layer names, where a layer's value is its position in the
 * list. SetLayers skips empty and repeated names and ensures that kDefault is present.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

namespace engine {

SortingLayer::State& SortingLayer::state() { return StaticReset::Of<State>(); }

const std::vector<std::string>& SortingLayer::layers() { return state().names; }

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    for (const std::string& n : names) {
        if (static_cast<int>(kept.size()) == kMaxLayers) break;
        if (n.empty() || std::find(kept.begin(), kept.end(), n) != kept.end()) continue;
        kept.push_back(n);
    }
    if (std::find(kept.begin(), kept.end(), kDefault) == kept.end()) {
        // A full list gives up its last name, so adding kDefault cannot exceed kMaxLayers.
        if (static_cast<int>(kept.size()) == kMaxLayers) kept.pop_back();
        kept.insert(kept.begin(), kDefault);
    }
    state().names = std::move(kept);
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    const std::vector<std::string>& names = state().names;
    auto it = std::find(names.begin(), names.end(), name);
    // An unknown name takes the value of kDefault, which is not 0 if SetLayers was given it
    // further down.
    if (it == names.end()) it = std::find(names.begin(), names.end(), kDefault);
    return static_cast<int>(it - names.begin());
}

}  // namespace engine
