#pragma once
// The sorting layers of 2D-sorted draws (sprites, lines, particles, blended meshes), in
// drawing order: a draw on a later layer goes over one on an earlier layer, whatever their
// sorting orders. "Default" is always one of them; a name not in the list counts as it.
//   SortingLayer::SetLayers({"Background", "Default", "Foreground"});
//   sprite->sortingLayerName = "Foreground";
#include <string>
#include <vector>

namespace engine {

class SortingLayer {
public:
    static constexpr int kMaxLayers = 32;
    static constexpr const char* kDefault = "Default";

    // The layers' names, the first drawn first (furthest back). Just "Default" at the start.
    static const std::vector<std::string>& layers();
    // Replaces the list, keeping its order: empty names and repeats are dropped, names past
    // kMaxLayers are ignored, and "Default" goes first when the list lacks it.
    static void SetLayers(const std::vector<std::string>& names);
    // The layer's place in the drawing order; an unknown name gives "Default"'s place.
    static int GetLayerValueFromName(const std::string& name);

private:
    struct State {
        std::vector<std::string> names{std::string(kDefault)};
    };
    static State& state();
};

}  // namespace engine
