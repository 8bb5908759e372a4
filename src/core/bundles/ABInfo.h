#pragma once
// The built-in bundle version table ("AssetBundleInfo/<platform>/assetBundleInfo.json").
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vandoria {

struct AbItem {
    std::string assetBundle;     // the bundle's key, lower case ("sounds/letters/es")
    std::string versionHashStr;  // 32 hex digits
    std::uint32_t crc = 0;       // CRC-32 of the bundle file
    std::string fileName;        // the file's name on the host
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AbItem, assetBundle, versionHashStr, crc, fileName)

struct ABInfo {
    std::vector<AbItem> items;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ABInfo, items)

}  // namespace vandoria
