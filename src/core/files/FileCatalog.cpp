/*
 * Builds the relative path of each data file by joining strings; nothing here touches the disk or
 * checks that a file exists. The folder functions return text ending in "/", so the file functions
 * append a name to them directly, and a folder without that slash would run into the file name.
 * Callers prefix the result with the data folder, as EncryptedFileStore::PathOf does.
 */
#include "core/files/FileCatalog.h"

#include <utility>

#include "engine/core/Ascii.h"

namespace vandoria {

std::string FileCatalog::ChildFolder(const std::string& childId) { return childId + "/"; }

std::string FileCatalog::IntelligencesFolder(const std::string& childId) { return childId + "/Intelligences/"; }

std::string FileCatalog::GetNameFileIntelligencesChild(std::string_view iso) {
    return "intelligences_data_" + engine::Ascii::ToLower(iso) + ".json";
}

std::string FileCatalog::IntelligencesChildFile(const std::string& childId, std::string_view iso) {
    return IntelligencesFolder(childId) + GetNameFileIntelligencesChild(iso);
}

std::string FileCatalog::ActivitiesFolder(const std::string& childId, LANGUAGE lang) {
    return childId + "/Activities/" + std::string(LanguageName(lang)) + "/";
}

// The whole key must match after upper-casing, so "INT" finds neither INTER nor INTRA and the
// order of the table doesn't matter. For example, "mat" with child "7" becomes "MAT" and gives
// "log_data_7.json".
std::optional<std::string> FileCatalog::GetNameFileIntelligence(std::string_view name, const std::string& childId) {
    static constexpr std::pair<std::string_view, std::string_view> kPrefixes[] = {
        {"LIN", "lin_data_"}, {"MAT", "log_data_"}, {"NAT", "nat_data_"},     {"KIN", "kin_data_"},
        {"VIS", "vis_data_"}, {"MUS", "mus_data_"}, {"INTER", "inter_data_"}, {"INTRA", "intra_data_"},
    };
    const std::string key = engine::Ascii::ToUpper(name);
    for (const auto& [k, prefix] : kPrefixes) {
        if (key == k) return std::string(prefix) + childId + ".json";
    }
    return std::nullopt;
}

std::optional<std::string> FileCatalog::IntelligenceFile(const std::string& childId, LANGUAGE lang,
                                                         std::string_view intelligenceKey) {
    auto name = GetNameFileIntelligence(intelligenceKey, childId);
    // An unknown key is passed on as nullopt rather than as a bare folder path, so callers have to
    // test the result before using it.
    if (!name) return std::nullopt;
    return ActivitiesFolder(childId, lang) + *name;
}

// The activity id keeps its letter case here, unlike the world keys of the coins and eggs files.
std::string FileCatalog::CardsFile(const std::string& childId, LANGUAGE lang, const std::string& activityId) {
    return ActivitiesFolder(childId, lang) + "cards_" + activityId + ".json";
}

std::string FileCatalog::AvatarProfileFile(const std::string& childId) {
    return ChildFolder(childId) + "avatar_profile_" + childId + ".json";
}

std::string FileCatalog::GetNameFileWorldSystem(const std::string& childId) {
    return "world_data_" + childId + ".json";
}

std::string FileCatalog::WorldSystemFile(const std::string& childId) {
    return ChildFolder(childId) + GetNameFileWorldSystem(childId);
}

std::string FileCatalog::CoinsFolder(const std::string& childId) { return childId + "/Coins/"; }

// Lower-casing the key makes "Sea" and "SEA" name one file, even on a file system that tells case
// apart.
std::string FileCatalog::CoinsWorldFile(const std::string& childId, std::string_view worldKey) {
    return CoinsFolder(childId) + "coins_world_" + engine::Ascii::ToLower(worldKey) + ".json";
}

std::string FileCatalog::EggsFolder(const std::string& childId) { return childId + "/Eggs/"; }

std::string FileCatalog::EggsWorldFile(const std::string& childId, std::string_view worldKey) {
    return EggsFolder(childId) + "egg_world_" + engine::Ascii::ToLower(worldKey) + ".json";
}

// This file sits directly in the child's folder, not in a language folder, so the language code in
// its name is what keeps the stars of two languages apart.
std::string FileCatalog::StarsFile(const std::string& childId, LANGUAGE lang) {
    return ChildFolder(childId) + "pk3_llv_mac__stars_" + childId + "_" + std::string(LanguageName(lang)) + ".json";
}

}  // namespace vandoria
