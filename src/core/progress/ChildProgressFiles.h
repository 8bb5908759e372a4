#pragma once
// The per-child progress files under the data folder, read and written through the data
// store's enciphered file calls (DataManager::SaveEncrypted / LoadEncrypted):
//
//   <id>/Activities/<LANG>/<key>_data_<id>.json  device progress per intelligence
//   <id>/Activities/<LANG>/cards_<activity>.json achievement cards per activity
//   <id>/Intelligences/intelligences_data_<lang>.json  back-end progress per language
//   <id>/avatar_profile_<id>.json, <id>/world_data_<id>.json
//   <current child>/Coins/coins_world_<key>.json, <current child>/Eggs/egg_world_<key>.json
//
// Every load tolerates a missing file; nothing throws. Ids, keys and activity codes that
// would name anything but one plain file or folder are refused (logged).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/StaticReset.h"

#include "backend/records/IntelligenceDataChild.h"
#include "core/progress/IntelligenceData.h"
#include "core/progress/WorldSystemData.h"
#include "core/text/LanguageCode.h"

namespace vandoria {

class ChildProgressFiles {
public:
    struct State {
        std::string keyWorld;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The intelligence key of the world whose coins and eggs are read and written.
    static inline std::string& keyWorld = state().keyWorld;

    // A text usable as one file or folder name (not empty, no separator, not "." or "..").
    static bool IsPlainName(const std::string& name);

    // Folders (each ends in "/").
    static std::string GetPathFolderChild(const std::string& childID);
    static std::string GetPathFolderACChild(const std::string& childID);
    static std::string GetPathFolderACChildByLanguage(const std::string& childID, LANGUAGE lang);
    static std::string GetPathFolderIntelligencesChild(const std::string& childID);
    // Creates the child's folder, its "Activities/" folder and the current language's folder.
    static bool ReviewAndCreateACFolder(const std::string& childID);

    // "<prefix><childID>.json" for an intelligence key (any letter case; MAT is "log_data_");
    // none for any other key.
    static std::optional<std::string> GetNameFileIntelligence(const std::string& name, const std::string& childID);
    // "intelligences_data_<lang>.json", lang in lower case.
    static std::string GetNameFileIntelligencesChild(const std::string& lang);
    static std::string GetNameFileWorldSystem(const std::string& id) { return "world_data_" + id + ".json"; }

    // Device progress of an intelligence in the current language.
    static bool SaveIntelligenceData(const std::string& name, const std::string& child_id,
                                     const IntelligenceData& inteData);
    // The stored record; when there is none, a new IntelligenceData(name), saved. An empty
    // child_id means the current child. None only for an unknown key or no data store.
    static std::optional<IntelligenceData> LoadIntelligenceData(const std::string& name, std::string child_id);
    static std::optional<IntelligenceData> GetIntelligenceDataByLanguage(const std::string& key, LANGUAGE lang,
                                                                         const std::string& child_id);

    // Back-end progress per language.
    static bool SaveIntelligenceChildData(const IntelligenceDataChild& inte, const std::string& childID,
                                          const std::string& isocode);
    static std::optional<IntelligenceDataChild> GetIntelligencesZukaChildInFile(const std::string& childID,
                                                                                const std::string& isocode);
    static std::optional<IntelligenceDataChild> GetIntelligencesChildInFile(const std::string& childID,
                                                                            const std::string& isocode);
    // The current child's four languages into the children service, then its current record.
    static void LoadIntelligencesCurrentChild();

    // Achievement cards of an activity in the current language, for the current child.
    static std::string CardsFilePath(const std::string& activityId);
    // Writes an empty card container to the activity's card file.
    static bool CreateArchievementsCardsDataFile(const std::string& activityId);

    // Avatar profile (the profile's own JSON).
    static bool SaveAvatarProfileData(const std::string& childID, const nlohmann::ordered_json& profile);
    static std::optional<nlohmann::ordered_json> LoadAvatarProfileData(const std::string& childID);

    // World state: the stored record, or a new one without worlds, saved.
    static bool SaveWorldSystemData(const WorldSystemData& wsd);
    static WorldSystemData LoadWorldSystemData(const std::string& childID);
    // The world id of an intelligence key (exact case); keyWorld is set in every case.
    static std::optional<std::string> GetFileWorldByIntelligence(const std::string& key);

    // Coins and eggs lying in the world of keyWorld, in the current child's folder.
    static bool SaveCoinsInCurrentWorld(const nlohmann::ordered_json& coinsInWorld);
    static std::optional<nlohmann::ordered_json> LoadCoinsPersistInWorld();
    static bool SaveEggsInCurrentWorld(const nlohmann::ordered_json& eggsInWorld);
    static std::optional<nlohmann::ordered_json> LoadEggsPersistInWorld();

private:
    static std::optional<std::string> ReadFile(const std::string& path);
    static bool WriteFile(const std::string& path, const std::string& text);
    static bool MakeFolder(const std::string& path);
    static std::string WorldItemsPath(const char* folder, const char* prefix);
};

}  // namespace vandoria
