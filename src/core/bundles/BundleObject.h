#pragma once
// A content set: the bundles an activity, a scene, a story or an event needs. The sets are
// built-in resources under "_AssetsBundlesIndex", one file per set named after it
// ("_AssetsBundlesIndex/PK3_LLK_DRP.json").
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vandoria {

// One bundle of a set; a "*" in the key stands for the current language.
struct AB {
    std::string bundle;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AB, bundle)

struct BundleObject {
    std::string name;  // the set's name: its resource's file name
    bool ignore = false;
    std::vector<AB> assetBundleData;

    // Appends the bundle unless the set lists it already; true when added.
    bool AddData(const std::string& bundle);

    // Every set of the built-in folder, in name order; files that don't parse are skipped
    // with an error log.
    static std::vector<std::shared_ptr<BundleObject>> LoadAll(const std::string& folder);
};
// The set's name is its file's; the file holds the rest.
void to_json(nlohmann::json& j, const BundleObject& b);
void from_json(const nlohmann::json& j, BundleObject& b);

}  // namespace vandoria
