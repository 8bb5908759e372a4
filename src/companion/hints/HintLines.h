#pragma once
// The companion's line keys about each kind of hint target and the arrow height above it.
#include <string>
#include <vector>

namespace vandoria {

struct HintLines {
    // The keys said in turn for a hint name; empty when it has none.
    static const std::vector<std::string>& Keys(const std::string& id);
    // Height of the 3D arrow above a target of that name (2 for names not listed).
    static float ArrowHeight(const std::string& id);
};

}  // namespace vandoria
