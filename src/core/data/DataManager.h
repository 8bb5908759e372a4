#pragma once
// The persistent data store: one instance, made with the first scene and kept across every
// scene change (DataManager::instance); a later copy destroys itself.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Singleton.h"

#include "backend/records/ChildDTO.h"
#include "backend/records/Language.h"
#include "backend/records/School.h"
#include "backend/records/ZukaUser.h"
#include "core/files/EncryptedFileStore.h"
#include "core/text/LanguageCode.h"
#include "core/text/NuvixCharacterIds.h"
#include "core/text/TextTable.h"

namespace engine {
class Transform;
}

namespace vandoria {

class DataManager : public engine::PersistentSingleton<DataManager> {
public:
    using LANGUAGE = ::vandoria::LANGUAGE;

    enum class INTELLIGENCE : int { LIN = 0, MAT = 1, NAT = 2, KIN = 3, VIS = 4, MUS = 5, INTRA = 6, INTER = 7 };
    enum class RANGE_AGE : int { PK = 0, K = 1, FG = 2, SG = 3 };
    enum class childrenIntelligencesFrom : int { Synchronization = 0, Login = 1, AttemptPlayed = 2 };
    enum class CALLFROM : int { FROM_SYNCRO = 0 };

    // What the device's augmented-reality check reports.
    enum class ARAvailability : int { Unknown = 0, Unsupported = 1, Supported = 2 };

    // Preference keys shared by the whole system (ints default to 0, strings to "").
    static inline const std::string USER_LANG_IN_USE = "USER_LANG_IN_USE";
    static inline const std::string USER_LANG_EXT_SELECTED = "USER_LANG_EXT_SELECTED";
    static inline const std::string USER_LOGGED = "USER_LOGGED";
    static inline const std::string ZUKA_CHILD_SET = "ZUKA_CHILD_SET";
    static inline const std::string SCHOOL_LEVEL_SET = "SCHOOL_LEVEL_SET";
    static inline const std::string SCHOOL_COURSE_SET = "SCHOOL_COURSE_SET";
    static inline const std::string INDEX_WORLD_OPEN = "INDEX_WORLD_OPEN";
    static inline const std::string SOUND_BACKGROUND = "SOUND_BACKGROUND";
    static inline const std::string MODE_VIEW_PET = "MODE_VIEW_PET";
    static inline const std::string HINT_TOUCH_HUB = "HINT_TOUCH_HUB";
    static inline const std::string HINT_DRAG_HUB = "HINT_DRAG_HUB";
    static inline const std::string ONBOARDING_COMPLETED = "ONBOARDING_COMPLETED";
    static inline const std::string ONBOARDING_PHASE = "ONBOARDING_PHASE";
    static inline const std::string AVATAR_ACC = "AVATAR_ACC_";  // prefix
    static inline const std::string AVATAR_COLOR_BODY = "AVATAR_COLOR_BODY";
    static inline const std::string AVATAR_COLOR_SKIN = "AVATAR_COLOR_SKIN";
    static inline const std::string AVATAR_COLOR_EXT = "AVATAR_COLOR_EXT";
    static inline const std::string ORIENTATION_VIEW = "ORIENTATION_VIEW";
    static inline const std::string COUNTRY = "COUNTRY";
    // The switch (1 on, 2 off, 0 counts as on); followed by a child id, that child's seconds.
    static inline const std::string USER_TIME_LIMIT = "USER_TIME_LIMI";
    static inline const std::string API_DEVICE_INFO_SAVED = "API_DEVICE_INFO_SAVED";
    static inline const std::string PREF_CAMP_NAME = "PREF_CAMP_NAME";
    static inline const std::string PREF_CAMP_SOURCE = "PREF_CAMP_SOURCE";
    static inline const std::string PREF_CAMP_MEDIUM = "PREF_CAMP_MEDIUM";
    // 1 switches augmented reality off on this device; written only from outside the game.
    static inline const std::string AR_NOT_SUPPORTED_BY_HARDWARE = "ar_not_supported_by_hardware";

    // The store's process-wide fields, reset together (engine::StaticReset): the preference
    // copies, the languages, the once-per-process flags, the text tables and the AR check.
    struct State {
        int USER_LOGGED_APP = 0;
        std::string ZUKA_CHILD_SET_APP;
        std::string SCHOOL_LEVEL_SET_APP;
        std::string SCHOOL_COURSE_SET_APP;
        int SOUND_BACKGROUND_APP = 1;
        std::string MODE_VIEW_PET_APP = "VR";
        int HINT_TOUCH_HUB_APP = 0;
        int HINT_DRAG_HUB_APP = 0;
        int ONBOARDING_COMPLETED_APP = 0;
        int ONBOARDING_PHASE_APP = 0;
        std::string COUNTRY_APP = "CL";
        std::string ORIENTATION_VIEW_APP;
        LANGUAGE lang = LANGUAGE::_null;
        LANGUAGE lang_base = LANGUAGE::_null;
        LANGUAGE lang_ext = LANGUAGE::_null;
        LANGUAGE lastLangBase = LANGUAGE::_null;
        bool schoolMode = false;
        bool firstTime = false;
        bool baseI18NLoaded = false;
        bool isTextAppReady = false;
        bool existUserData = false;
        std::function<ARAvailability()> arAvailabilitySource;
        TextTable texts;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // In-memory copies of the often-read preferences, taken at wake-up. Change them through
    // the setters below, which write the key too.
    static inline int& USER_LOGGED_APP = state().USER_LOGGED_APP;
    static inline std::string& ZUKA_CHILD_SET_APP = state().ZUKA_CHILD_SET_APP;
    static inline std::string& SCHOOL_LEVEL_SET_APP = state().SCHOOL_LEVEL_SET_APP;
    static inline std::string& SCHOOL_COURSE_SET_APP = state().SCHOOL_COURSE_SET_APP;
    static inline int& SOUND_BACKGROUND_APP = state().SOUND_BACKGROUND_APP;  // 1 on, 2 off
    static inline std::string& MODE_VIEW_PET_APP = state().MODE_VIEW_PET_APP;
    static inline int& HINT_TOUCH_HUB_APP = state().HINT_TOUCH_HUB_APP;
    static inline int& HINT_DRAG_HUB_APP = state().HINT_DRAG_HUB_APP;
    static inline int& ONBOARDING_COMPLETED_APP = state().ONBOARDING_COMPLETED_APP;
    static inline int& ONBOARDING_PHASE_APP = state().ONBOARDING_PHASE_APP;
    static inline std::string& COUNTRY_APP = state().COUNTRY_APP;
    static inline std::string& ORIENTATION_VIEW_APP = state().ORIENTATION_VIEW_APP;

    // Languages and once-per-process flags.
    static inline LANGUAGE& lang = state().lang;
    static inline LANGUAGE& lang_base = state().lang_base;
    static inline LANGUAGE& lang_ext = state().lang_ext;
    static inline LANGUAGE& lastLangBase = state().lastLangBase;
    static inline bool& schoolMode = state().schoolMode;
    static inline bool& firstTime = state().firstTime;
    static inline bool& baseI18NLoaded = state().baseI18NLoaded;
    static inline bool& isTextAppReady = state().isTextAppReady;
    static inline bool& existUserData = state().existUserData;

    static inline const std::array<std::string, 8> keysIntelligences = {"LIN", "MAT", "NAT",   "VIS",
                                                                        "MUS", "KIN", "INTER", "INTRA"};
    static constexpr int LIMIT_CHILDREN = 5;
    static inline const std::string LAYER_OBJ_ONLY_CAM = "ObjectOnlyInOneCamera";
    static inline const std::string PATH_PET_CATALOG = "Pets/PetCatalog";
    static inline const std::string NAME_FILE_I18N = TextTable::NAME_FILE_I18N;
    // The asset host's base URL (the bundles' host of the build environment, see
    // BundleConstants) + "/Resources/Passports+Covers/".
    static std::string URL_PASSPORT_COVERS_STORIES();
    // The maker's site ($VANDORIA_WEBSITE_URL, ending in "/") and its terms pages.
    static const std::string URL_WEBSITE;
    static const std::string URL_TERMS_CONDITIONS_ES;
    static const std::string URL_TERMS_CONDITIONS_EN;
    static const std::string URL_TERMS_CONDITIONS_PT;
    static const std::string URL_TERMS_CONDITIONS_AR;
    // The maker's support address ($VANDORIA_SUPPORT_EMAIL).
    static const std::string SUPPORT_EMAIL;

    // The device's augmented-reality check, read once after start; unset, this build has no
    // augmented-reality session and the check reports Unsupported.
    static inline std::function<ARAvailability()>& arAvailabilitySource = state().arAvailabilitySource;

    // Instance state.
    std::string DIR_ROOT;
    ZukaUser zukaUser;  // never absent: empty until an account is stored
    ChildDTO childDTO;  // the first child the sign-up is building
    std::optional<School> school;
    std::vector<Language> languages;
    bool ENCRYPT_JSON_DATA = true;
    bool PRETTY_FORMAT_JSON = false;
    // Canvas size in UI units and screen dpi / 100, kept current by ViewManager::ReviewSizeDevice.
    float width = 0.0f;
    float height = 0.0f;
    float dpiScaleFactor = 1.0f;
    // Intelligence key of the world being played, and the id of the world to load
    // ("PK_LIN_World").
    std::string keyWorld;
    std::string worldToLoad;
    bool arIsSupported = true;
    NuvixCharacterIds characterIds;

    // Developer switches, set on the scene object before it wakes.
    bool debug = false;  // use debugLanguage/debugLanguageExt and skip the account load
    LANGUAGE debugLanguage = LANGUAGE::_null;
    LANGUAGE debugLanguageExt = LANGUAGE::_null;
    LANGUAGE forceLanguage = LANGUAGE::_null;  // imposed and kept when not _null

    // Called once when the component exists: the start-up sequence.
    void Awake() override;
    // Called before the first update: starts CheckARAvailability.
    void Start() override;
    // Called when enabled / disabled: starts / stops UpdateCR.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Logged-in flag and school mode.
    static void SetUserLogged(int logged);
    static bool UserLogged();
    bool FromSchool();
    bool ARSupported() const;
    static bool OnboardingCompleted();
    static bool HaveCountry();
    // Destroys every child object of `t`.
    static void DestroyObjectsInside(engine::Transform* t);

    // Setters writing a preference and its in-memory copy together.
    static void SetZukaChildSet(const std::string& id);
    static void SetSchoolLevelSet(const std::string& id);
    static void SetSchoolCourseSet(const std::string& id);
    static void SetSoundBackground(int value);
    static void SetModeViewPet(const std::string& mode);
    static void SetHintTouchHub(int value);
    static void SetHintDragHub(int value);
    static void SetOnboardingCompleted(int value);
    static void SetOnboardingPhase(int value);
    static void SetCountry(const std::string& code);
    static void SetOrientationView(const std::string& orientation);

    // Languages.
    static void SetES();
    static void SetEN();
    static void SetAR();
    static void SetPT();
    static void DetectLanguage();
    static void SetBaseExtLang(LANGUAGE base);
    void SetLanguageUserAccount();
    void SetLanguagesDetectedDevice();
    void SetLanguageByDefault();
    std::optional<Language> GetLanguageByIsocode(const std::string& iso);
    int GetLanguageIdByIsocode(const std::string& iso) const;
    static LANGUAGE GetLanguageEnumByIsoCode(const std::string& iso);
    static LANGUAGE GetLangFromString(const std::string& l);
    static LANGUAGE GetSavedLang();
    static void ReviewLanguageInDic();
    static LANGUAGE GetLanguageById(int i);
    std::optional<Language> GetLanguageInfoById(int i);
    static LANGUAGE GetExtraLanguageNullCase(LANGUAGE base);
    bool HaveArabicLanguage() const;
    LANGUAGE GetExtraLanguageForArabic() const;

    // Text tables: one language's tables for the whole process.
    static TextTable& Texts();
    static void LoadI18NText(const std::string& nameFile);
    static void LoadI18NTextCountriesName(const std::string& nameFile);
    static std::string GetTextUI(const std::string& key);
    static std::string GetTextCompanion(const std::string& key);
    static std::string GetTextActivities(const std::string& key);
    static std::string GetTextWords(const std::string& key);
    static std::string GetTextNameCharacter(const std::string& key);
    static std::string GetTextPetCatalog(const std::string& key);
    static std::string GetTextAny(const std::optional<TextTable::Dic>& table, const std::string& key,
                                  std::string_view type);
    // Loads the country names of `lang` first when none are loaded.
    static std::string GetTextCountryName(const std::string& key);
    static std::map<std::string, TextTable::Dic> GetTextAll();
    static std::string GetArabicString(std::string_view str);
    void PrepareDictionaryCharactersIDs();
    std::optional<std::string> GetNuvixCharacterByLetter(const std::string& l) const;

    // Local files (paths are full paths under DIR_ROOT).
    bool SaveEncrypted(const std::string& path, std::string_view data);
    std::optional<std::string> LoadEncrypted(const std::string& path);
    std::optional<std::string> LoadEncrypted(const std::string& path, bool encrypted);
    // Writes the account; in school mode the school file too. False (logged) when the account
    // could not be written.
    bool SaveZukaUserData();
    void LoadZukaUserData();
    bool SaveSchoolData();
    void LoadSchoolData();
    std::string GetPathFolderChild(const std::string& childID);
    void DeleteZukaChildFiles(const std::string& id);
    static void DeleteFolder(const std::string& p);
    static void DeletedFilesJsonInFolder(const std::string& path);

    // Routines of the component.
    engine::Routine LoadI18N();
    engine::Routine UpdateCR();
    engine::Routine CheckARAvailability();

    // The pet item catalogue (PetItems::petCatalog) from PATH_PET_CATALOG, once; false
    // (logged) when there is none to load.
    static bool LoadPetCatalog();

    // The seasonal events kept with the store for the run (a SeasonEventsLink); set by the
    // application.
    engine::Ref<engine::Component> specialEvents;

    // The screen-time timer, on the store's object (added by the instance when it wakes).
    engine::Ref<class NuvixScreenTimer> TIMER;

    // Analytics (the data store's forwards to its analytics object; nothing when it has none).
    engine::Ref<class VandoriaAnalytics> analytics;
    void LogEvent(const std::string& _category, const std::string& _event, const std::string& _label, int n = 0);
    void LogScreen(const std::string& name);
    void KWEvent(const std::string& e);

private:
    static void SetFixedLanguage(LANGUAGE l, LANGUAGE partner);
    EncryptedFileStore& Store();

    EncryptedFileStore store_;
    engine::Coroutine updateCR_;
};

}  // namespace vandoria
