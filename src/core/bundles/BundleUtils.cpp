/*
 * Picks the folder from the platform the engine reports at run time; a platform without a case
 * yields nullopt, so callers must cope with having no folder.
 */
#include "core/bundles/BundleUtils.h"

#include "engine/platform/Application.h"

namespace vandoria {

std::optional<std::string> BundleUtils::GetRuntimePlatformForAssetBundles() {
    using engine::RuntimePlatform;
    switch (engine::Application::platform()) {
        case RuntimePlatform::LinuxPlayer: return "Linux";
        case RuntimePlatform::OSXPlayer: return "OSX";
        case RuntimePlatform::WindowsPlayer: return "Windows";
        case RuntimePlatform::IPhonePlayer: return "iOS";
        case RuntimePlatform::Android: return "Android";
        default: return std::nullopt;
    }
}

}  // namespace vandoria
