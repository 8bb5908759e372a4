#pragma once
#include <optional>
#include <string>

namespace vandoria {

class BundleUtils {
public:
    // The bundle platform folder of the running player ("Linux", "OSX", "Windows", "iOS",
    // "Android", "WebGL"); none on other platforms.
    static std::optional<std::string> GetRuntimePlatformForAssetBundles();
};

}  // namespace vandoria
