#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/text/LanguageCode.h"

namespace vandoria {

// Names of every local data file, relative to the data folder. `childId` is the child's numeric
// id as decimal text; language folders use the upper-case code, ISO parts the lower-case one.
struct FileCatalog {
    static constexpr const char* ZUKA_USER_DATA = "zuka_user_data.json";
    static constexpr const char* SCHOOL_DATA = "vandoria_school_data.json";
    static constexpr const char* LOGS_COINS = "zuka_user_logs_coins.json";
    static constexpr const char* LOGS_ATTEMPTS = "zuka_user_logs_attempts.json";
    static constexpr const char* INTELLIGENCES_DATA = "zuka_intelligences_data.json";
    static constexpr const char* LANGUAGES_DATA = "zuka_languages_data.json";
    static constexpr const char* INVENTORY_DATA = "zuka_inventory_data.json";
    static constexpr const char* SEASON_FILE = "zuka_season_file.json";

    // "<id>/"
    static std::string ChildFolder(const std::string& childId);
    // "<id>/Intelligences/"
    static std::string IntelligencesFolder(const std::string& childId);
    // "intelligences_data_" + lower-case iso + ".json"
    static std::string GetNameFileIntelligencesChild(std::string_view iso);
    // "<id>/Intelligences/intelligences_data_<iso>.json"
    static std::string IntelligencesChildFile(const std::string& childId, std::string_view iso);
    // "<id>/Activities/<LANG>/"
    static std::string ActivitiesFolder(const std::string& childId, LANGUAGE lang);
    // The progress file of one intelligence ("lin_data_<id>.json", MAT gives "log_data_<id>.json");
    // the key is upper-cased first; nullopt for a key that names no intelligence.
    static std::optional<std::string> GetNameFileIntelligence(std::string_view name, const std::string& childId);
    // "<id>/Activities/<LANG>/<prefix>_data_<id>.json"
    static std::optional<std::string> IntelligenceFile(const std::string& childId, LANGUAGE lang,
                                                       std::string_view intelligenceKey);
    // "<id>/Activities/<LANG>/cards_<activity id>.json"
    static std::string CardsFile(const std::string& childId, LANGUAGE lang, const std::string& activityId);
    // "<id>/avatar_profile_<id>.json"
    static std::string AvatarProfileFile(const std::string& childId);
    // "world_data_<id>.json"
    static std::string GetNameFileWorldSystem(const std::string& childId);
    // "<id>/world_data_<id>.json"
    static std::string WorldSystemFile(const std::string& childId);
    // "<id>/Coins/" and "<id>/Coins/coins_world_<key>.json" (key lower-cased)
    static std::string CoinsFolder(const std::string& childId);
    static std::string CoinsWorldFile(const std::string& childId, std::string_view worldKey);
    // "<id>/Eggs/" and "<id>/Eggs/egg_world_<key>.json" (key lower-cased)
    static std::string EggsFolder(const std::string& childId);
    static std::string EggsWorldFile(const std::string& childId, std::string_view worldKey);
    // "<id>/pk3_llv_mac__stars_<id>_<LANG>.json" (always plain JSON)
    static std::string StarsFile(const std::string& childId, LANGUAGE lang);
};

}  // namespace vandoria
