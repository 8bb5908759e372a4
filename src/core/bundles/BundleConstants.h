#pragma once
// Where the asset host serves bundles: one base URL per environment plus the version folder.
//
// The base URLs are settings: $VANDORIA_BUNDLES_URL_STAG and $VANDORIA_BUNDLES_URL_PROD, or
// SetEnvironmentUrl. Unset, both point at the built-in bundle folder
// ("file://" + <resources>/AssetBundles), so a local run needs no host.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/StaticReset.h"

namespace vandoria {

class BundleConstants {
public:
    enum class EnvironmentType : int { STAG = 0, PROD = 1 };

    struct EnvironmentScheme {
        std::string Url;            // base URL, no trailing "/"
        std::string VersionFolder;  // "v7"
        std::string EndPoint() const { return Url + "/" + VersionFolder + "/"; }
    };

    static inline const std::string VERSION_FOLDER = "v7";

    // The chosen environment and the URL settings changed at run time, reset together
    // (engine::StaticReset).
    struct State {
        EnvironmentType BuildEnvironment = EnvironmentType::PROD;
        std::map<EnvironmentType, std::string> overrides;  // base URLs set by SetEnvironmentUrl
        std::set<EnvironmentType> removed;                 // environments without a scheme
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    static inline EnvironmentType& BuildEnvironment = state().BuildEnvironment;

    // The scheme of every known environment, URLs resolved from the settings now.
    static std::map<EnvironmentType, EnvironmentScheme> environments();
    // The build environment's end point; "" (and an error log) when it has no scheme.
    static std::string GetAssetBundleURL();

    // Replaces an environment's base URL (a trailing "/" is dropped); nullopt restores the
    // setting's default. Removing it (`Remove`) leaves the environment without a scheme.
    static void SetEnvironmentUrl(EnvironmentType env, std::optional<std::string> url);
    static void Remove(EnvironmentType env);
    // Back to the settings for every environment.
    static void ResetSettings();
    // The default base URL of a local run: the built-in bundle folder as a file:// URL.
    static std::string LocalBundlesUrl();

    static const char* Name(EnvironmentType env);
};

}  // namespace vandoria
