#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace vandoria {

// A reference to one asset of one bundle, as scene components carry it.
struct AssetBundleValues {
    std::string bundle;
    std::string assetName;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AssetBundleValues, bundle, assetName)

}  // namespace vandoria
