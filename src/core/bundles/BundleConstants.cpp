/*
 * Works out each base URL anew on every call instead of storing it, so a changed override or
 * environment variable shows in the next GetAssetBundleURL. SetEnvironmentUrl, Remove and
 * ResetSettings only edit the shared State, which environments() and SettingUrl read.
 */
#include "core/bundles/BundleConstants.h"

#include <cstdlib>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

namespace vandoria {

namespace {

std::map<BundleConstants::EnvironmentType, std::string>& Overrides() { return BundleConstants::state().overrides; }

std::set<BundleConstants::EnvironmentType>& Removed() { return BundleConstants::state().removed; }

// EndPoint puts its own "/" before the version folder, so all trailing ones go: "base//" becomes
// "base" and then "base/v7/".
std::string WithoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

std::string SettingUrl(BundleConstants::EnvironmentType env) {
    // An override wins even when it is an empty string; a variable that is set but empty counts as
    // unset.
    if (auto it = Overrides().find(env); it != Overrides().end()) return it->second;
    const char* variable =
        env == BundleConstants::EnvironmentType::STAG ? "VANDORIA_BUNDLES_URL_STAG" : "VANDORIA_BUNDLES_URL_PROD";
    if (const char* v = std::getenv(variable); v && *v) return WithoutTrailingSlash(v);
    return BundleConstants::LocalBundlesUrl();
}

}  // namespace

const char* BundleConstants::Name(EnvironmentType env) {
    switch (env) {
        case EnvironmentType::STAG: return "STAG";
        case EnvironmentType::PROD: return "PROD";
    }
    return "UNKNOWN";
}

std::string BundleConstants::LocalBundlesUrl() {
    std::error_code ec;
    // Given an error code, absolute() reports a failure through it instead of throwing a
    // filesystem error.
    auto folder = std::filesystem::absolute(std::filesystem::path(engine::Resources::root()) / "AssetBundles", ec);
    return WithoutTrailingSlash("file://" + folder.lexically_normal().generic_string());
}

std::map<BundleConstants::EnvironmentType, BundleConstants::EnvironmentScheme> BundleConstants::environments() {
    std::map<EnvironmentType, EnvironmentScheme> out;
    for (auto env : {EnvironmentType::STAG, EnvironmentType::PROD}) {
        if (Removed().count(env)) continue;
        out[env] = EnvironmentScheme{SettingUrl(env), VERSION_FOLDER};
    }
    return out;
}

std::string BundleConstants::GetAssetBundleURL() {
    auto envs = environments();
    auto it = envs.find(BuildEnvironment);
    if (it == envs.end()) {
        engine::Debug::LogError(std::string("<GetAssetBundleURL()> Environment not found: ") + Name(BuildEnvironment));
        return "";
    }
    return it->second.EndPoint();
}

void BundleConstants::SetEnvironmentUrl(EnvironmentType env, std::optional<std::string> url) {
    // Setting or clearing a URL also brings back an environment dropped by Remove.
    Removed().erase(env);
    if (url)
        Overrides()[env] = WithoutTrailingSlash(*url);
    else
        Overrides().erase(env);
}

void BundleConstants::Remove(EnvironmentType env) { Removed().insert(env); }

// Assigns into the existing State, so the BuildEnvironment reference stays bound; the chosen
// environment goes back to PROD too.
void BundleConstants::ResetSettings() { state() = State{}; }

}  // namespace vandoria
