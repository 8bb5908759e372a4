#pragma once
// Which lands each land enables, per level and intelligence.
#include <string>
#include <vector>

namespace vandoria {

struct LandPrelation {
    std::string landID;
    std::vector<std::string> landsToEnable;
};

struct LandsPrelations {
    std::vector<LandPrelation> prelations;

    // Only "PK" with "LIN" has a table; any other pair gives an empty one.
    LandsPrelations(const std::string& lv, const std::string& key);
};

}  // namespace vandoria
