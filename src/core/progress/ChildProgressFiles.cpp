/*
 * Stores a child's progress as JSON text on the device, in a folder named by the child's id under
 * DIR_ROOT, and reads it back through DataManager's LoadEncrypted and SaveEncrypted. Activity
 * files are split further by language. The save methods check the names and the child id and
 * create the folder before they write. The getters return nothing for a missing or unreadable
 * file, while LoadIntelligenceData and LoadWorldSystemData start a fresh record. Coins and eggs
 * depend on keyWorld, which GetFileWorldByIntelligence sets and which must name the wanted world
 * beforehand.
 */
#include "core/progress/ChildProgressFiles.h"

#include <array>
#include <filesystem>
#include <utility>

#include "engine/core/Debug.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/files/FreeCopyName.h"
#include "util/text/UnicodeText.h"

namespace fs = std::filesystem;
using engine::Debug;

namespace vandoria {

namespace {

// A row of the two fixed tables below, which are searched from the top.
struct KeyName {
    const char* key;
    const char* value;
};

// Prefixes are part of names already on disk, so changing one would orphan the existing files.
// They do not always follow the key: "MAT" uses "log_data_". Keys are in capitals because
// GetNameFileIntelligence raises the name before comparing.
constexpr std::array<KeyName, 8> FILE_PREFIXES = {{{"LIN", "lin_data_"},
                                                   {"MAT", "log_data_"},
                                                   {"NAT", "nat_data_"},
                                                   {"KIN", "kin_data_"},
                                                   {"VIS", "vis_data_"},
                                                   {"MUS", "mus_data_"},
                                                   {"INTER", "inter_data_"},
                                                   {"INTRA", "intra_data_"}}};

// These keys are compared as given, without a change of case.
constexpr std::array<KeyName, 8> WORLD_IDS = {{{"LIN", "PK_LIN_World"},
                                               {"MAT", "PK_MAT_World"},
                                               {"NAT", "PK_NAT_World"},
                                               {"KIN", "PK_KIN_World"},
                                               {"VIS", "PK_VIS_World"},
                                               {"MUS", "PK_MUS_World"},
                                               {"INTER", "PK_INTER_World"},
                                               {"INTRA", "PK_INTRA_World"}}};

// The languages whose intelligences LoadIntelligencesCurrentChild reads; one left out here keeps
// its slot unfilled by that load.
constexpr std::array<LANGUAGE, 4> LANGUAGES = {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::AR, LANGUAGE::PT};

// Empty without a DataManager. The save methods test for this, because a path built on an empty
// root would begin with "/" and point at the top of the file system.
std::string DataFolder() { return DataManager::instance ? DataManager::instance->DIR_ROOT : std::string(); }

// The error_code form does not throw on a file system error; such a path counts as absent.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// A child's files are written under its own id; id 0 (no current child) is refused, so no
// child's work lands in a folder "0" shared by nobody.
bool WritableChild(const std::string& childID, const char* what) {
    // An empty id is refused like "0", since it would put the files straight into the data folder.
    // `what` names the refused file in the log.
    if (childID != "0" && !childID.empty()) return true;
    Debug::LogError(std::string("<data><file> - no child: ") + what + " not written");
    return false;
}

// Keeps an unreadable file beside itself before it is replaced.
void KeepDamaged(const std::string& path) {
    // Copies instead of renaming, so the original stays in place until the caller writes a fresh
    // record over it. A copy that fails does not throw; the log line then ends in "(failed)".
    const std::string copy = FreeCopyName(path);
    std::error_code ec;
    fs::copy_file(path, copy, ec);
    Debug::LogError("<data><file> - Not readable, kept as " + fs::path(copy).filename().string() +
                    (ec ? " (failed)" : ""));
}

// Missing text and text that does not parse both give nothing. A caller that must tell them apart
// tests Exists() first, as LoadIntelligenceData does.
template <class T>
std::optional<T> ReadRecord(const std::optional<std::string>& text) {
    T record{};
    if (!text || !TryParseJson(*text, record)) return std::nullopt;
    return record;
}

// Indent -1 writes one compact line and `false` keeps non-ASCII letters as UTF-8. With the replace
// handler, invalid UTF-8 becomes a replacement character; the default handler would throw.
std::string ToText(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::ordered_json> ParseTree(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // The last argument turns parse exceptions off; bad text then yields a discarded value, tested
    // next.
    auto tree = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (tree.is_discarded()) return std::nullopt;
    return tree;
}

}  // namespace

// Accepts a name that stays a single path element. "12" passes, while "a/b", ".." and an empty
// name do not, so a built path cannot leave its folder. A zero character is refused because it
// would end the path early for C-style file calls.
bool ChildProgressFiles::IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Builds the text without checking it; callers test `childID` with IsPlainName. The closing slash
// lets them append a file name directly.
std::string ChildProgressFiles::GetPathFolderChild(const std::string& childID) {
    return DataFolder() + "/" + childID + "/";
}

// Follows the language in use at the moment of the call, so after a language change the same child
// and activity lead to another file.
std::string ChildProgressFiles::GetPathFolderACChild(const std::string& childID) {
    return GetPathFolderACChildByLanguage(childID, DataManager::lang);
}

// With root "R" and child "12" this gives "R/12/Activities/", then the language name and a slash.
std::string ChildProgressFiles::GetPathFolderACChildByLanguage(const std::string& childID, LANGUAGE lang) {
    return GetPathFolderChild(childID) + "Activities/" + std::string(LanguageName(lang)) + "/";
}

// No language folder here: the language is part of the file name instead, see
// GetNameFileIntelligencesChild.
std::string ChildProgressFiles::GetPathFolderIntelligencesChild(const std::string& childID) {
    return GetPathFolderChild(childID) + "Intelligences/";
}

// Creates missing parent folders too. A folder that already exists is not an error, so this can
// run before each write.
bool ChildProgressFiles::MakeFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Debug::LogError("<data> - Cannot create folder " + path + ": " + ec.message());
    return !ec;
}

bool ChildProgressFiles::ReviewAndCreateACFolder(const std::string& childID) {
    Debug::Log("<data> = ReviewAndCreateACFolder for : " + childID + " path: " + GetPathFolderChild(childID));
    // The checks come before MakeFolder, so a refused id leaves no folder behind.
    if (!IsPlainName(childID) || DataFolder().empty() || !WritableChild(childID, "activity folder")) return false;
    return MakeFolder(GetPathFolderACChild(childID));
}

// Nothing is returned without a DataManager, for an absent file, or when LoadEncrypted gives
// nothing.
std::optional<std::string> ChildProgressFiles::ReadFile(const std::string& path) {
    if (!DataManager::instance || !Exists(path)) return std::nullopt;
    return DataManager::instance->LoadEncrypted(path);
}

// Does not create the folder; the caller must have done so.
bool ChildProgressFiles::WriteFile(const std::string& path, const std::string& text) {
    if (!DataManager::instance) return false;
    return DataManager::instance->SaveEncrypted(path, text);
}

// Case does not matter: "mat" for child "12" is raised to "MAT", finds "log_data_" and gives
// "log_data_12.json". An unknown name gives nothing, which callers treat as a refusal.
std::optional<std::string> ChildProgressFiles::GetNameFileIntelligence(const std::string& name,
                                                                       const std::string& childID) {
    const std::string key = UnicodeText::ToUpper(name);
    for (const KeyName& entry : FILE_PREFIXES)
        if (key == entry.key) return entry.value + childID + ".json";
    return std::nullopt;
}

// The code is lowered, so "EN" and "en" both give "intelligences_data_en.json".
std::string ChildProgressFiles::GetNameFileIntelligencesChild(const std::string& lang) {
    return "intelligences_data_" + UnicodeText::ToLower(lang) + ".json";
}

bool ChildProgressFiles::SaveIntelligenceData(const std::string& name, const std::string& child_id,
                                              const IntelligenceData& inteData) {
    Debug::LogWarning("<data><file><intelligence> = SaveIntelligenceData() " + name + " for " + child_id);
    auto file = GetNameFileIntelligence(name, child_id);
    // The name is settled first, so an unknown intelligence does not create a folder.
    // ReviewAndCreateACFolder checks the child id before it is used in a path.
    if (!file || !ReviewAndCreateACFolder(child_id)) return false;
    return WriteFile(GetPathFolderACChild(child_id) + *file, ToJsonText(inteData));
}

// An empty `child_id` stands for the current child. The result is empty for an unknown name, an id
// that is not plain or a missing DataManager; otherwise there is a record, read or fresh.
std::optional<IntelligenceData> ChildProgressFiles::LoadIntelligenceData(const std::string& name,
                                                                         std::string child_id) {
    if (child_id.empty()) child_id = std::to_string(ChildrenManager::GetCurrentIDChild());
    auto file = GetNameFileIntelligence(name, child_id);
    if (!file || !IsPlainName(child_id) || !DataManager::instance) return std::nullopt;
    const std::string path = GetPathFolderACChild(child_id) + *file;
    if (Exists(path)) {
        if (auto record = ReadRecord<IntelligenceData>(ReadFile(path))) return record;
        // The file exists but could not be read, so it is copied aside before the fresh record
        // below replaces it.
        KeepDamaged(path);
    } else {
        Debug::Log("<data><file><intelligence> - NOT EXISTS FILE: " + path + " for " + name);
    }
    IntelligenceData fresh(name);
    // The save result is not looked at: for child "0" the write is refused, yet the caller still
    // receives a usable empty record.
    SaveIntelligenceData(name, child_id, fresh);
    return fresh;
}

// Reads without side effects, unlike LoadIntelligenceData: a missing or damaged file gives nothing
// and is neither created nor copied. The language is a parameter, so it can differ from the one in
// use.
std::optional<IntelligenceData> ChildProgressFiles::GetIntelligenceDataByLanguage(const std::string& key, LANGUAGE lang,
                                                                                  const std::string& child_id) {
    Debug::Log("<datamanager><intelligence> = GetIntelligenceDataByLanguage " + key + " in " +
               std::string(LanguageName(lang)) + " for " + child_id);
    auto file = GetNameFileIntelligence(key, child_id);
    if (!file || !IsPlainName(child_id)) return std::nullopt;
    return ReadRecord<IntelligenceData>(ReadFile(GetPathFolderACChildByLanguage(child_id, lang) + *file));
}

bool ChildProgressFiles::SaveIntelligenceChildData(const IntelligenceDataChild& inte, const std::string& childID,
                                                   const std::string& isocode) {
    Debug::LogWarning("<data> = SaveIntelligenceChildData() " + childID);
    // `isocode` becomes part of the file name, so it has to pass the same test as the child id.
    if (!IsPlainName(childID) || !IsPlainName(isocode) || DataFolder().empty()) return false;
    if (!WritableChild(childID, "intelligences file")) return false;
    const std::string folder = GetPathFolderIntelligencesChild(childID);
    if (!MakeFolder(folder)) return false;
    return WriteFile(folder + GetNameFileIntelligencesChild(isocode), ToJsonText(inte));
}

std::optional<IntelligenceDataChild> ChildProgressFiles::GetIntelligencesZukaChildInFile(const std::string& childID,
                                                                                         const std::string& isocode) {
    if (!IsPlainName(childID) || !IsPlainName(isocode)) return std::nullopt;
    const std::string path = GetPathFolderIntelligencesChild(childID) + GetNameFileIntelligencesChild(isocode);
    auto text = ReadFile(path);
    if (!text) Debug::Log("<data><intelligence>  - File not found: " + path);
    return ReadRecord<IntelligenceDataChild>(text);
}

// Opens the same path as GetIntelligencesZukaChildInFile and returns the same record; the two
// differ in their log line. Nothing is created here.
std::optional<IntelligenceDataChild> ChildProgressFiles::GetIntelligencesChildInFile(const std::string& childID,
                                                                                     const std::string& isocode) {
    if (!IsPlainName(childID) || !IsPlainName(isocode)) return std::nullopt;
    const std::string path = GetPathFolderIntelligencesChild(childID) + GetNameFileIntelligencesChild(isocode);
    auto text = ReadFile(path);
    if (!text) Debug::LogWarning("<data> - File not found create: " + path);
    return ReadRecord<IntelligenceDataChild>(text);
}

void ChildProgressFiles::LoadIntelligencesCurrentChild() {
    const std::string id = std::to_string(ChildrenManager::GetCurrentIDChild());
    // A slot is assigned even when its file is missing, so data of the previously loaded child
    // does not stay behind.
    for (LANGUAGE language : LANGUAGES)
        *ChildrenManager::IntelligenceSlot(language) =
            GetIntelligencesZukaChildInFile(id, std::string(LanguageName(language)));
    // Runs after the slots are filled, and is skipped while no language is chosen.
    if (DataManager::lang != LANGUAGE::_null) ChildrenManager::RefreshIntelligenceDataByLanguage();
}

// Depends on the current child and the language in use. `activityId` is not checked here;
// CreateArchievementsCardsDataFile does that before it calls this.
std::string ChildProgressFiles::CardsFilePath(const std::string& activityId) {
    return GetPathFolderACChild(std::to_string(ChildrenManager::GetCurrentIDChild())) + "cards_" + activityId + ".json";
}

bool ChildProgressFiles::CreateArchievementsCardsDataFile(const std::string& activityId) {
    Debug::Log("<data><ac> = CreateArchievementsCardsData for " + activityId);
    if (!IsPlainName(activityId)) return false;
    if (!ReviewAndCreateACFolder(std::to_string(ChildrenManager::GetCurrentIDChild()))) return false;
    // Writes two empty lists without looking for an existing file, so a caller that wants to keep
    // earlier cards must check first.
    return WriteFile(CardsFilePath(activityId), R"({"cards":{"unique":[],"composed":[]}})");
}

bool ChildProgressFiles::SaveAvatarProfileData(const std::string& childID, const nlohmann::ordered_json& profile) {
    // The tests run from left to right with MakeFolder last, so no folder is made for a refused
    // id.
    if (!IsPlainName(childID) || DataFolder().empty() || !WritableChild(childID, "avatar profile") ||
        !MakeFolder(GetPathFolderChild(childID)))
        return false;
    return WriteFile(GetPathFolderChild(childID) + "avatar_profile_" + childID + ".json", ToText(profile));
}

// An absent file and one that does not parse end the same way: nothing returned, and the same log
// line.
std::optional<nlohmann::ordered_json> ChildProgressFiles::LoadAvatarProfileData(const std::string& childID) {
    if (!IsPlainName(childID)) return std::nullopt;
    const std::string path = GetPathFolderChild(childID) + "avatar_profile_" + childID + ".json";
    auto profile = ParseTree(ReadFile(path));
    if (!profile) Debug::Log("<data><file><avatarprofile> - FILE DOESN'T EXISTS: " + path + " for " + childID);
    return profile;
}

// The record's own id serves as the child id, naming both the folder and the file. It must be set
// before saving, or WritableChild and IsPlainName refuse it.
bool ChildProgressFiles::SaveWorldSystemData(const WorldSystemData& wsd) {
    Debug::LogWarning("= SaveWorldSystemData " + wsd.id);
    if (!IsPlainName(wsd.id) || DataFolder().empty() || !WritableChild(wsd.id, "world file") ||
        !MakeFolder(GetPathFolderChild(wsd.id)))
        return false;
    return WriteFile(GetPathFolderChild(wsd.id) + GetNameFileWorldSystem(wsd.id), ToJsonText(wsd));
}

WorldSystemData ChildProgressFiles::LoadWorldSystemData(const std::string& childID) {
    Debug::LogWarning("<world><file> = LoadWorldSystemData() " + childID);
    // An id that cannot name a folder gets an empty record straight away, without touching the
    // disk.
    if (!IsPlainName(childID)) return WorldSystemData(childID);
    const std::string path = GetPathFolderChild(childID) + GetNameFileWorldSystem(childID);
    if (Exists(path)) {
        if (auto record = ReadRecord<WorldSystemData>(ReadFile(path))) return *record;
        KeepDamaged(path);
    } else {
        Debug::Log("<world><data><file> - NOT EXISTS FILE: " + GetNameFileWorldSystem(childID) + " creating one new");
    }
    // Reached when the file was absent or unreadable. The fresh record is returned whether or not
    // it could be saved.
    WorldSystemData fresh(childID);
    SaveWorldSystemData(fresh);
    return fresh;
}

std::optional<std::string> ChildProgressFiles::GetFileWorldByIntelligence(const std::string& key) {
    Debug::Log("<world> = GetFileWorldByIntelligence() " + key);
    // Remembered even when the key is not in the table, because the coin and egg methods build
    // their paths from it. The comparison is exact: "MAT" gives "PK_MAT_World", "mat" gives
    // nothing.
    keyWorld = key;
    for (const KeyName& entry : WORLD_IDS)
        if (key == entry.key) return std::string(entry.value);
    return std::nullopt;
}

// For child 12 and key "MAT", the coins arguments give the child's folder followed by
// "Coins/coins_world_mat.json". keyWorld is unchecked here, so callers test it with IsPlainName.
std::string ChildProgressFiles::WorldItemsPath(const char* folder, const char* prefix) {
    return GetPathFolderChild(std::to_string(ChildrenManager::GetCurrentIDChild())) + folder + prefix +
           UnicodeText::ToLower(keyWorld) + ".json";
}

bool ChildProgressFiles::SaveCoinsInCurrentWorld(const nlohmann::ordered_json& coinsInWorld) {
    Debug::LogWarning("<data><coins> = SaveCoinsInCurrentWorld");
    // An empty keyWorld fails this test, so nothing is written before a world has been named.
    if (!IsPlainName(keyWorld) || DataFolder().empty()) return false;
    const std::string child = std::to_string(ChildrenManager::GetCurrentIDChild());
    if (!WritableChild(child, "coins file") || !MakeFolder(GetPathFolderChild(child) + "Coins/")) return false;
    return WriteFile(WorldItemsPath("Coins/", "coins_world_"), ToText(coinsInWorld));
}

// The folder is tested before the file so that a child without saved coins gets its own log line.
// A missing or damaged file also gives nothing.
std::optional<nlohmann::ordered_json> ChildProgressFiles::LoadCoinsPersistInWorld() {
    Debug::LogWarning("<data><coins> = LoadCoinsPersistInWorld " + UnicodeText::ToLower(keyWorld));
    if (!Exists(GetPathFolderChild(std::to_string(ChildrenManager::GetCurrentIDChild())) + "Coins/")) {
        Debug::Log("<data><coins> - Not have folder coins");
        return std::nullopt;
    }
    if (!IsPlainName(keyWorld)) return std::nullopt;
    return ParseTree(ReadFile(WorldItemsPath("Coins/", "coins_world_")));
}

// Same steps as for coins, under "Eggs/" with the prefix "egg_world_". LoadEggsPersistInWorld
// repeats both strings, so they must change together or saved eggs are no longer found.
bool ChildProgressFiles::SaveEggsInCurrentWorld(const nlohmann::ordered_json& eggsInWorld) {
    Debug::LogWarning("<data><eggs> = SaveEggsInCurrentWorld");
    if (!IsPlainName(keyWorld) || DataFolder().empty()) return false;
    const std::string child = std::to_string(ChildrenManager::GetCurrentIDChild());
    if (!WritableChild(child, "eggs file") || !MakeFolder(GetPathFolderChild(child) + "Eggs/")) return false;
    return WriteFile(WorldItemsPath("Eggs/", "egg_world_"), ToText(eggsInWorld));
}

// Returns the tree as parsed; its layout is not checked here, so the caller must cope with
// unexpected content.
std::optional<nlohmann::ordered_json> ChildProgressFiles::LoadEggsPersistInWorld() {
    Debug::LogWarning("<data><eggs> = LoadEggsPersistInWorld " + UnicodeText::ToLower(keyWorld));
    if (!Exists(GetPathFolderChild(std::to_string(ChildrenManager::GetCurrentIDChild())) + "Eggs/")) {
        Debug::Log("<data><eggs> - Not have folder eggs");
        return std::nullopt;
    }
    if (!IsPlainName(keyWorld)) return std::nullopt;
    return ParseTree(ReadFile(WorldItemsPath("Eggs/", "egg_world_")));
}

}  // namespace vandoria
