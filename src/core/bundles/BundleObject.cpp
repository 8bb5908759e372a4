/*
 * Reads content sets from JSON and builds them up in code, holding each bundle once when added
 * through AddData. One damaged file does not stop the others: LoadAll skips it and goes on.
 */
#include "core/bundles/BundleObject.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

namespace vandoria {

bool BundleObject::AddData(const std::string& bundle) {
    auto same = [&](const AB& ab) { return ab.bundle == bundle; };
    if (std::any_of(assetBundleData.begin(), assetBundleData.end(), same)) return false;
    assetBundleData.push_back(AB{bundle});
    return true;
}

void to_json(nlohmann::json& j, const BundleObject& b) {
    j = nlohmann::json::object();
    j["ignore"] = b.ignore;
    j["assetBundleData"] = b.assetBundleData;
}

void from_json(const nlohmann::json& j, BundleObject& b) {
    BundleObject fresh;
    // The name is not in the JSON, so it is carried over; filling a fresh object leaves b
    // untouched if a conversion throws.
    fresh.name = b.name;
    // A missing "ignore" means false; one that is not a boolean throws, which LoadAll catches.
    fresh.ignore = j.value("ignore", false);
    if (auto it = j.find("assetBundleData"); it != j.end() && it->is_array())
        fresh.assetBundleData = it->get<std::vector<AB>>();
    b = std::move(fresh);
}

std::vector<std::shared_ptr<BundleObject>> BundleObject::LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<BundleObject>> out;
    for (const auto& path : engine::Resources::List(folder)) {
        auto text = engine::Resources::LoadText(path);
        if (!text) continue;
        // With exceptions off, broken text yields a discarded value, which the next check turns
        // into a skip.
        auto json = nlohmann::json::parse(text->text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            engine::Debug::LogError("<assetbundles> - Content set unreadable: " + path);
            continue;
        }
        auto set = std::make_shared<BundleObject>();
        set->name = std::filesystem::path(path).filename().string();
        try {
            from_json(json, *set);
        } catch (const nlohmann::json::exception&) {
            engine::Debug::LogError("<assetbundles> - Content set unreadable: " + path);
            continue;
        }
        out.push_back(std::move(set));
    }
    return out;
}

}  // namespace vandoria
