/*
 * Keeps the app's account, school, language and preference state, and passes text, file and
 * analytics calls on to the objects that do the work. Awake builds this state in a fixed order:
 * data folder, back-end callbacks, account, school, language, texts, then the stored preferences.
 * The preference setters write the stored value and its in-memory field together, so readers can
 * use the field without touching the store. The language in use is lang, while lang_base and
 * lang_ext hold the account's main and extra language; the text getters look at lang alone. File
 * access goes through Store(), which first brings the file store in line with the current
 * settings.
 */
#include "core/data/DataManager.h"

#include <cstdlib>
#include <vector>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveRetry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "backend/BackendContext.h"
#include "backend/endpoints/API_Parent.h"
#include "core/analytics/VandoriaAnalytics.h"
#include "core/bundles/BundleConstants.h"
#include "core/children/ChildrenManager.h"
#include "core/offline/OfflineLogs.h"
#include "core/pets/PetItems.h"
#include "core/screentime/NuvixScreenTimer.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

ENGINE_COPYABLE(DataManager);

// The instance pointer is process state as well.
[[maybe_unused]] const bool instanceReset = engine::StaticReset::NullOnReset(DataManager::instance);

using engine::Debug;
using engine::PlayerPrefs;

namespace {

std::string Name(LANGUAGE l) { return std::string(LanguageName(l)); }

// A URL setting from the environment, else the placeholder; always ends in "/".
std::string UrlSetting(const char* variable, const char* fallback) {
    const char* fromEnv = std::getenv(variable);
    // A variable that is set but empty counts as unset, so the fallback is used.
    std::string url = fromEnv && *fromEnv ? fromEnv : fallback;
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}

const char* ARAvailabilityName(DataManager::ARAvailability a) {
    switch (a) {
        case DataManager::ARAvailability::Unsupported: return "Unsupported";
        case DataManager::ARAvailability::Supported: return "Supported";
        case DataManager::ARAvailability::Unknown: break;
    }
    return "Unknown";
}

// A language record with no field set stands for a missing one.
bool IsMissing(const Language& l) { return l.languageId == 0 && l.name.empty() && l.isoCode.empty(); }

}  // namespace

std::string DataManager::URL_PASSPORT_COVERS_STORIES() {
    // The same host as the bundles, so one setting names it.
    const auto environments = BundleConstants::environments();
    const auto it = environments.find(BundleConstants::BuildEnvironment);
    // An environment the table does not know gives an empty base, and the result is then the path
    // alone, without a host.
    const std::string base = it == environments.end() ? std::string() : it->second.Url;
    return base + "/Resources/Passports+Covers/";
}
// Read once at static initialisation, so a later change of the environment variable has no effect.
// It must stay above the terms addresses, which are built from it in order of definition.
const std::string DataManager::URL_WEBSITE = UrlSetting("VANDORIA_WEBSITE_URL", "https://www.vandoria.example/");
const std::string DataManager::URL_TERMS_CONDITIONS_ES = DataManager::URL_WEBSITE + "es/terms/";
const std::string DataManager::URL_TERMS_CONDITIONS_EN = DataManager::URL_WEBSITE + "en/terms/";
const std::string DataManager::URL_TERMS_CONDITIONS_PT = DataManager::URL_WEBSITE + "pt/terms/";
const std::string DataManager::URL_TERMS_CONDITIONS_AR = DataManager::URL_WEBSITE + "ar/terms/";
const std::string DataManager::SUPPORT_EMAIL = [] {
    const char* fromEnv = std::getenv("VANDORIA_SUPPORT_EMAIL");
    return std::string(fromEnv && *fromEnv ? fromEnv : "support@vandoria.example");
}();

// ---- Lifecycle ----

void DataManager::Awake() {
#ifdef NDEBUG
    // Release builds keep the log quiet; debug builds keep it.
    Debug::SetLogEnabled(false);
#endif
    // Set before any file is read, since Store() takes its data folder from this field.
    DIR_ROOT = engine::Application::persistentDataPath();

    if (ClaimInstance()) {
        // The analytics object lives with the data store's scene object.
        analytics = GetComponent<VandoriaAnalytics>();
        // A component already placed on the scene object is reused, and one is added only when
        // there is none; the timer below follows the same rule.
        if (!analytics) analytics = gameObject()->AddComponent<VandoriaAnalytics>();
        TIMER = GetComponent<NuvixScreenTimer>();
        if (!TIMER) TIMER = gameObject()->AddComponent<NuvixScreenTimer>();
        // The back end reads the account, the school mode and the current child, and fills the
        // catalogue, of whichever store is the instance.
        SetBackendContext({
            .account = []() -> const ZukaUser* {
                // An account object without an access token counts as signed out, so the caller
                // gets null. accountToFill below makes no such test and hands out the account with
                // or without a token.
                if (!instance || instance->zukaUser.token.accessToken.empty()) return nullptr;
                return &instance->zukaUser;
            },
            .schoolMode = [] { return schoolMode; },
            .currentChild = []() -> const ZukaChild* { return ChildrenManager::CurrentChild(); },
            .languages = []() -> std::vector<Language>* { return instance ? &instance->languages : nullptr; },
            .languageId = [](const std::string& iso) { return instance ? instance->GetLanguageIdByIsocode(iso) : 0; },
            .accountToFill = []() -> ZukaUser* { return instance ? &instance->zukaUser : nullptr; },
            .refreshSchoolMode = [] { return instance && instance->FromSchool(); },
            .userLogged =
                [] {
                    // Signing in starts from fresh choices: the stored child id is emptied, so
                    // that the children service falls back to the account's first child, and the
                    // pet view returns to VR.
                    SetSoundBackground(0);
                    SetZukaChildSet("");
                    SetModeViewPet("VR");
                    DetectLanguage();
                },
            .childPetsReplied = [](const ZukaChild& child) { ChildrenManager::SetPetsOfChild(child); },
            .studentPetsReplied = [](const Student& student) { ChildrenManager::SetPetsOfStudent(student); },
        });
        // The offline queues wait in their files from the last run.
        OfflineLogs::LoadUserLogs();
    }
    // A duplicate goes on with the steps below; the static flags keep their effects to one per process.

    if (debug) {
        // Debug mode takes its languages from the debug fields and skips the whole other branch,
        // so neither the account nor the school is loaded here and the stored language is not
        // read.
        Debug::LogWarning("<language> - SETTING DEBUG LANGUAGE: " + Name(debugLanguage) + " : " +
                          Name(debugLanguageExt));
        lang = debugLanguage;
        lang_base = debugLanguage;
        lang_ext = debugLanguageExt;
    } else {
        // A forced language skips the preset catalogue here; GetLanguageByIsocode still fills an
        // empty one on its first lookup.
        if (forceLanguage == LANGUAGE::_null) SetLanguageByDefault();
        if (!firstTime) {
            firstTime = true;
            LoadZukaUserData();
            // Runs after the account is loaded, because FromSchool decides from the parent in that
            // account whether there is a school file to read.
            if (FromSchool()) LoadSchoolData();
        }
        const std::string stored = PlayerPrefs::GetString(USER_LANG_IN_USE);
        if (stored.empty()) {
            Debug::Log("<language> - Not have langPlayerPref");
            DetectLanguage();
        } else if (!baseI18NLoaded) {
            // Applies only until the base texts are loaded. The stored code sets the language on
            // screen, and the account then supplies the base and extra pair; a store that wakes
            // later keeps the language already in use.
            lang = GetLangFromString(stored);
            SetLanguageUserAccount();
        }
    }

    // Started once the language is settled, because LoadI18N chooses its file from lang.
    if (!baseI18NLoaded) StartCoroutine(LoadI18N());

    const std::string country = PlayerPrefs::GetString(COUNTRY);
    // The default country lives in the field only and is not written to the preferences.
    COUNTRY_APP = country.empty() ? "CL" : country;

    SetUserLogged(PlayerPrefs::GetInt(USER_LOGGED) != 0 ? 1 : 0);

    // An empty stored id leaves the field at the value it had, and the same holds for the level
    // and course below.
    if (auto v = PlayerPrefs::GetString(ZUKA_CHILD_SET); !v.empty()) ZUKA_CHILD_SET_APP = v;
    if (auto v = PlayerPrefs::GetString(SCHOOL_LEVEL_SET); !v.empty()) SCHOOL_LEVEL_SET_APP = v;
    if (auto v = PlayerPrefs::GetString(SCHOOL_COURSE_SET); !v.empty()) SCHOOL_COURSE_SET_APP = v;

    // A missing key reads as 0, so an unset value and a stored 0 are treated alike: both become 1,
    // in the field and in the preferences.
    const int sound = PlayerPrefs::GetInt(SOUND_BACKGROUND);
    if (sound != 0) {
        SOUND_BACKGROUND_APP = sound;
    } else {
        SetSoundBackground(1);
    }

    // Anything other than exactly "AR", a missing value included, means VR.
    MODE_VIEW_PET_APP = PlayerPrefs::GetString(MODE_VIEW_PET) == "AR" ? "AR" : "VR";

    HINT_TOUCH_HUB_APP = PlayerPrefs::GetInt(HINT_TOUCH_HUB) != 0 ? 1 : 0;
    HINT_DRAG_HUB_APP = PlayerPrefs::GetInt(HINT_DRAG_HUB) != 0 ? 1 : 0;
    ONBOARDING_COMPLETED_APP = PlayerPrefs::GetInt(ONBOARDING_COMPLETED) != 0 ? 1 : 0;

    // Comes after the stored and detected languages, so a forced one replaces whatever they chose,
    // in debug mode too. The setters also store the language and load its texts.
    switch (forceLanguage) {
        case LANGUAGE::ES: SetES(); break;
        case LANGUAGE::EN: SetEN(); break;
        case LANGUAGE::AR: SetAR(); break;
        case LANGUAGE::PT: SetPT(); break;
        case LANGUAGE::_null: break;
    }

    Debug::Log("<datamanager> - USER LOGGED: " + std::to_string(USER_LOGGED_APP) + " // LANGUAGE: " + Name(lang) +
               " // CHILD SET: " + ZUKA_CHILD_SET_APP + " // MODE VIEW PET: " + MODE_VIEW_PET_APP +
               " // ONBOARDING: " + std::to_string(ONBOARDING_COMPLETED_APP));
}

void DataManager::Start() { StartCoroutine(CheckARAvailability()); }

void DataManager::OnEnable() { updateCR_ = StartCoroutine(UpdateCR()); }

// Stopping the routine and clearing its handle keeps a later OnEnable from leaving two loops
// running side by side.
void DataManager::OnDisable() {
    if (updateCR_) StopCoroutine(updateCR_);
    updateCR_ = {};
}

void DataManager::OnDestroy() { ReleaseInstance(); }

bool DataManager::LoadPetCatalog() { return PetItems::LoadPetCatalog(PATH_PET_CATALOG); }

engine::Routine DataManager::LoadI18N() {
    // The flag is tested again inside the routine, so a second start loads nothing.
    if (!baseI18NLoaded) {
        LoadI18NText(TextTable::FileNameFor(lang));
        baseI18NLoaded = true;
    }
    co_await engine::Wait::Frame();
}

engine::Routine DataManager::UpdateCR() {
    for (;;) {
        // Only lang is put back; the base and extra pair and the loaded texts stay as they are.
        // Another language can therefore be in use for about a second before the next pass.
        if (forceLanguage != LANGUAGE::_null && forceLanguage != lang) {
            lang = forceLanguage;
            Debug::LogError(Name(forceLanguage) + " was modified but forcing again");
        }
        co_await engine::Wait::Seconds(1.0f);
    }
}

engine::Routine DataManager::CheckARAvailability() {
    // The platform's check answers in a later frame.
    co_await engine::Wait::Frame();
    // Without a source the device counts as unsupported. Unknown changes nothing, so arIsSupported
    // keeps its earlier value.
    const ARAvailability state = arAvailabilitySource ? arAvailabilitySource() : ARAvailability::Unsupported;
    if (state == ARAvailability::Unsupported) arIsSupported = false;
    Debug::Log(std::string("<AR> CheckARAvailability() ") + ARAvailabilityName(state));
}

// ---- Flags and preferences ----

void DataManager::SetUserLogged(int logged) {
    PlayerPrefs::SetInt(USER_LOGGED, logged);
    USER_LOGGED_APP = logged;
}

// Both copies must be non-zero and at least one must be exactly 1. Field 1 with stored 0 gives
// false, since a cleared preference signs the user out; 1 with 1 gives true, and 2 with 2 gives
// false.
bool DataManager::UserLogged() {
    const int stored = PlayerPrefs::GetInt(USER_LOGGED);
    if (USER_LOGGED_APP == 0 || stored == 0) return false;
    return USER_LOGGED_APP == 1 || stored == 1;
}

// More than a question: it also sets schoolMode, which the back-end callbacks and SaveZukaUserData
// read. It has to run again whenever the account's parent changes, or the mode stays that of the
// earlier account.
bool DataManager::FromSchool() {
    const Parent& parent = zukaUser.parent;
    if (!API_Parent::IsSchoolAccount(parent)) {
        schoolMode = false;
        return false;
    }
    Debug::Log("<api> - FROM SCHOOL");
    schoolMode = true;
    return true;
}

bool DataManager::ARSupported() const {
    // A stored 1 rules AR out whatever the check at start found; the result of that check counts
    // only without it.
    if (PlayerPrefs::GetInt(AR_NOT_SUPPORTED_BY_HARDWARE) == 1) {
        Debug::Log("<AR> CheckARSupport() ar_not_supported_by_hardware");
        return false;
    }
    Debug::Log(std::string("<AR> CheckARSupport() arIsSupported ") + (arIsSupported ? "True" : "False"));
    return arIsSupported;
}

bool DataManager::OnboardingCompleted() { return ONBOARDING_COMPLETED_APP == 1; }

bool DataManager::HaveCountry() { return !COUNTRY_APP.empty(); }

void DataManager::DestroyObjectsInside(engine::Transform* t) { SceneUtils::DestroyChildren(t); }

void DataManager::SetZukaChildSet(const std::string& id) {
    PlayerPrefs::SetString(ZUKA_CHILD_SET, id);
    ZUKA_CHILD_SET_APP = id;
}
void DataManager::SetSchoolLevelSet(const std::string& id) {
    PlayerPrefs::SetString(SCHOOL_LEVEL_SET, id);
    SCHOOL_LEVEL_SET_APP = id;
}
void DataManager::SetSchoolCourseSet(const std::string& id) {
    PlayerPrefs::SetString(SCHOOL_COURSE_SET, id);
    SCHOOL_COURSE_SET_APP = id;
}
void DataManager::SetSoundBackground(int value) {
    PlayerPrefs::SetInt(SOUND_BACKGROUND, value);
    SOUND_BACKGROUND_APP = value;
}
void DataManager::SetModeViewPet(const std::string& mode) {
    // The preference keeps the text as given while the field is reduced to AR or VR. Awake reduces
    // the stored text in the same way, so both agree again after a restart.
    PlayerPrefs::SetString(MODE_VIEW_PET, mode);
    MODE_VIEW_PET_APP = mode == "AR" ? "AR" : "VR";
}
void DataManager::SetHintTouchHub(int value) {
    PlayerPrefs::SetInt(HINT_TOUCH_HUB, value);
    HINT_TOUCH_HUB_APP = value;
}
void DataManager::SetHintDragHub(int value) {
    PlayerPrefs::SetInt(HINT_DRAG_HUB, value);
    HINT_DRAG_HUB_APP = value;
}
void DataManager::SetOnboardingCompleted(int value) {
    PlayerPrefs::SetInt(ONBOARDING_COMPLETED, value);
    ONBOARDING_COMPLETED_APP = value;
}
void DataManager::SetOnboardingPhase(int value) {
    PlayerPrefs::SetInt(ONBOARDING_PHASE, value);
    ONBOARDING_PHASE_APP = value;
}
void DataManager::SetCountry(const std::string& code) {
    PlayerPrefs::SetString(COUNTRY, code);
    COUNTRY_APP = code;
}
void DataManager::SetOrientationView(const std::string& orientation) {
    PlayerPrefs::SetString(ORIENTATION_VIEW, orientation);
    ORIENTATION_VIEW_APP = orientation;
}

// ---- Languages ----

void DataManager::SetFixedLanguage(LANGUAGE l, LANGUAGE partner) {
    // Sets language and pair outright and loads the texts at once. It goes round SetBaseExtLang
    // and does not touch lastLangBase, so the pair does not depend on which language came before.
    PlayerPrefs::SetString(USER_LANG_IN_USE, Name(l));
    lang = l;
    lang_base = l;
    lang_ext = partner;
    LoadI18NText(TextTable::FileNameFor(l));
}

void DataManager::SetES() { SetFixedLanguage(LANGUAGE::ES, LANGUAGE::EN); }
void DataManager::SetEN() { SetFixedLanguage(LANGUAGE::EN, LANGUAGE::ES); }
void DataManager::SetAR() { SetFixedLanguage(LANGUAGE::AR, LANGUAGE::EN); }
void DataManager::SetPT() { SetFixedLanguage(LANGUAGE::PT, LANGUAGE::ES); }

// Has two paths. Without a stored language it takes the device's, falling back to English, and
// stores it; with one it leaves lang alone, makes it the base, and looks for an extra language
// only when none is set.
void DataManager::DetectLanguage() {
    if (PlayerPrefs::GetString(USER_LANG_IN_USE).empty()) {
        Debug::LogWarning("<language> - DetectLanguage() -  EMPTY LANG IN USE");
        LANGUAGE detected = LANGUAGE::EN;
        switch (engine::Application::systemLanguage()) {
            case engine::SystemLanguage::Spanish:
                Debug::LogWarning("<language> - DetectLanguage() - SPANISH LANGUAGE");
                detected = LANGUAGE::ES;
                break;
            case engine::SystemLanguage::English:
                Debug::LogWarning("<language> - DetectLanguage() - ENGLISH LANGUAGE");
                detected = LANGUAGE::EN;
                break;
            case engine::SystemLanguage::Arabic:
                Debug::LogWarning("<language> - DetectLanguage() - ARABIC LANGUAGE");
                detected = LANGUAGE::AR;
                break;
            case engine::SystemLanguage::Portuguese:
                Debug::LogWarning("<language> - DetectLanguage() - PORTUGUESE LANGUAGE");
                detected = LANGUAGE::PT;
                break;
            default:
                Debug::LogWarning("<language> - DetectLanguage() - DEFAULT LANGUAGE EN");
                detected = LANGUAGE::EN;
                break;
        }
        // Storing the result sends the next call down the other path, so the device is asked only
        // while nothing is stored.
        PlayerPrefs::SetString(USER_LANG_IN_USE, Name(detected));
        lang = detected;
        lang_base = detected;
        SetBaseExtLang(lang);
        return;
    }
    lang_base = lang;
    // An extra language already chosen is kept, so a repeated call does not undo the user's or the
    // account's pair.
    if (lang_ext != LANGUAGE::_null) {
        Debug::Log("<language> - INSIDE - NO NULL " + Name(lang_ext));
        return;
    }
    SetBaseExtLang(lang);
}

// Chooses the extra language for a new base, partly from the base that was used before. The same
// base twice changes nothing, which protects an extra language chosen in the meantime.
void DataManager::SetBaseExtLang(LANGUAGE base) {
    if (base == lastLangBase) return;
    const LANGUAGE previous = lastLangBase;
    lang_base = base;
    switch (base) {
        case LANGUAGE::ES:
            // Coming from Arabic or Portuguese, that language stays on as the extra one: AR then
            // ES gives ES with AR, PT then ES gives ES with PT. From any other base, Spanish is
            // paired with English.
            lang_ext = previous == LANGUAGE::AR ? LANGUAGE::AR : previous == LANGUAGE::PT ? LANGUAGE::PT : LANGUAGE::EN;
            break;
        case LANGUAGE::EN: lang_ext = previous == LANGUAGE::AR ? LANGUAGE::AR : LANGUAGE::ES; break;
        case LANGUAGE::AR:
            // Only a signed-in account has a parent to ask; otherwise the extra language stays.
            if (instance && !instance->zukaUser.token.accessToken.empty()) {
                // The parent's secondary language decides the partner of Arabic. One that is
                // unnamed or not in the catalogue gives English; English and Spanish are taken
                // over and stored as the selected extra language; any other known one, such as
                // Portuguese, leaves lang_ext unchanged.
                const Language& secondary = instance->zukaUser.parent.secondaryLanguage;
                std::optional<Language> known;
                if (!secondary.name.empty()) known = instance->GetLanguageByIsocode(secondary.isoCode);
                if (!known) {
                    lang_ext = LANGUAGE::EN;
                } else if (known->isoCode == "EN") {
                    lang_ext = LANGUAGE::EN;
                    PlayerPrefs::SetString(USER_LANG_EXT_SELECTED, "EN");
                } else if (known->isoCode == "ES") {
                    lang_ext = LANGUAGE::ES;
                    PlayerPrefs::SetString(USER_LANG_EXT_SELECTED, "ES");
                }
            }
            break;
        case LANGUAGE::PT: lang_ext = LANGUAGE::ES; break;
        case LANGUAGE::_null: break;
    }
    // Written last, because the cases above still need the earlier base.
    lastLangBase = base;
    Debug::Log("<language> - SetBaseExtLang() - baseLanguage: " + Name(base) +
               " secundaryLanguage set: " + Name(lang_ext));
}

// Derives lang_base and lang_ext from the parent's two languages and fills the gaps in the account
// on the way. An isoCode comes in three forms, each handled apart: empty, the literal text "null"
// with only the id usable, or a real code.
void DataManager::SetLanguageUserAccount() {
    Parent& parent = zukaUser.parent;
    if (IsMissing(parent.language)) {
        Debug::LogWarning("<language> = SetLanguageUserAccount() - parent.language NULL");
        SetLanguagesDetectedDevice();
    } else if (parent.language.isoCode.empty()) {
        SetLanguagesDetectedDevice();
    } else {
        if (parent.language.isoCode == "null") {
            // The id is copied first, because the record it comes from is replaced two lines
            // further down. With no catalogue entry the parent is left with an empty record.
            const int id = parent.language.languageId;
            lang_base = GetLanguageById(id);
            parent.language = GetLanguageInfoById(id).value_or(Language{});
        } else {
            lang_base = GetLangFromString(parent.language.isoCode);
        }
        Language& secondary = parent.secondaryLanguage;
        if (secondary.isoCode.empty()) {
            // The gap is filled from the base and written to the account as well: a Portuguese
            // base without a secondary language gets Spanish in both places.
            lang_ext = GetExtraLanguageNullCase(lang_base);
            secondary = Language(Name(lang_ext));
        } else if (secondary.isoCode == "null") {
            const int id = secondary.languageId;
            lang_ext = GetLanguageById(id);
            secondary = GetLanguageInfoById(id).value_or(Language{});
        } else {
            lang_ext = GetLangFromString(secondary.isoCode);
        }
    }
    // Done last, when the parent's language has been filled in. It serves only a device with no
    // stored language; one already in use wins over the account's.
    if (PlayerPrefs::GetString(USER_LANG_IN_USE).empty())
        PlayerPrefs::SetString(USER_LANG_IN_USE, parent.language.isoCode);
}

void DataManager::SetLanguagesDetectedDevice() {
    Debug::Log("<language> - SetLanguagesDetectedDevice() - parent.language NULL");
    // Must come first, as it settles the lang_base and lang_ext that the next two lines turn into
    // account records.
    DetectLanguage();
    zukaUser.parent.language = GetLanguageByIsocode(Name(lang_base)).value_or(Language{});
    zukaUser.parent.secondaryLanguage = GetLanguageByIsocode(Name(lang_ext)).value_or(Language{});
}

void DataManager::SetLanguageByDefault() {
    Debug::Log("<language> - SetLanguageByDefault()");
    // A catalogue that already has entries, for example from the back end, is never overwritten by
    // the presets.
    if (!languages.empty()) return;
    Debug::Log("<language> - SetLanguageByDefault() - SET LANG BY DEFAULT");
    // Fixed ids: a catalogue lookup here would find nothing and give every language 0.
    auto preset = [](int id, const char* name, const char* iso) {
        Language l;
        l.languageId = id;
        l.name = name;
        l.isoCode = iso;
        return l;
    };
    // The list is not in id order: Portuguese, id 4, stands before Arabic, id 3. Entries have to
    // be found by their fields, not by position.
    languages.push_back(preset(1, "Spanish", "ES"));
    languages.push_back(preset(2, "English", "EN"));
    languages.push_back(preset(4, "Portuguese", "PT"));
    languages.push_back(preset(3, "Arabic", "AR"));
}

std::optional<Language> DataManager::GetLanguageByIsocode(const std::string& iso) {
    // Only the searched code is raised to upper case, so "es" finds the entry "ES", while an entry
    // stored in lower case would not be found.
    const std::string code = engine::Ascii::ToUpper(iso);
    Debug::Log("<language> - GetLanguageByIsocode() " + code + " / Searching on " + std::to_string(languages.size()) +
               " languages...");
    if (languages.empty()) SetLanguageByDefault();
    for (const Language& l : languages) {
        if (l.isoCode == code) {
            Debug::Log("<language> - Found Language: " + code);
            return l;
        }
    }
    return std::nullopt;
}

// Stricter than GetLanguageByIsocode: the code is compared as given and an empty catalogue is not
// filled. "es" against the presets gives 0, the value that stands for no match.
int DataManager::GetLanguageIdByIsocode(const std::string& iso) const {
    Debug::Log("<language> - GetLanguageIdByIsocode() " + iso);
    for (const Language& l : languages) {
        if (l.isoCode == iso) {
            Debug::Log("<language> - Found Id Language: " + iso + " " + std::to_string(l.languageId));
            return l.languageId;
        }
    }
    return 0;
}

// Any text but the four upper-case codes gives English, so an empty preference or "es" in lower
// case does too. A caller that must tell "unknown" apart has to test the text first.
DataManager::LANGUAGE DataManager::GetLangFromString(const std::string& l) {
    if (l == "ES") return LANGUAGE::ES;
    if (l == "EN") return LANGUAGE::EN;
    if (l == "AR") return LANGUAGE::AR;
    if (l == "PT") return LANGUAGE::PT;
    return LANGUAGE::EN;
}

DataManager::LANGUAGE DataManager::GetLanguageEnumByIsoCode(const std::string& iso) { return GetLangFromString(iso); }

DataManager::LANGUAGE DataManager::GetSavedLang() {
    return GetLangFromString(PlayerPrefs::GetString(USER_LANG_IN_USE));
}

// Brings lang back in line with the stored language, ignoring letter case. Unlike
// GetLangFromString it leaves lang alone when the text is unknown, and it does not touch the base
// and extra pair.
void DataManager::ReviewLanguageInDic() {
    const std::string stored = engine::Ascii::ToUpper(PlayerPrefs::GetString(USER_LANG_IN_USE));
    if (stored == "ES")
        lang = LANGUAGE::ES;
    else if (stored == "EN")
        lang = LANGUAGE::EN;
    else if (stored == "PT")
        lang = LANGUAGE::PT;
    else if (stored == "AR")
        lang = LANGUAGE::AR;
}

// Ids 1 to 4 are cast straight to the enum, so the back end's ids and the enum's values must keep
// the same numbering. Any other id, such as 0 or 7, gives English.
DataManager::LANGUAGE DataManager::GetLanguageById(int i) {
    return i >= 1 && i <= 4 ? static_cast<LANGUAGE>(i) : LANGUAGE::EN;
}

// Goes from id to enum to code and only then to the catalogue, so an id out of range returns the
// English record rather than none.
std::optional<Language> DataManager::GetLanguageInfoById(int i) {
    return GetLanguageByIsocode(Name(GetLanguageById(i)));
}

// Decides from the base alone, without the earlier base that SetBaseExtLang considers: English and
// Portuguese get Spanish, everything else gets English.
DataManager::LANGUAGE DataManager::GetExtraLanguageNullCase(LANGUAGE base) {
    LANGUAGE extra = LANGUAGE::EN;
    switch (base) {
        case LANGUAGE::EN:
        case LANGUAGE::PT: extra = LANGUAGE::ES; break;
        default: extra = LANGUAGE::EN; break;
    }
    Debug::LogWarning("<language> - GetExtraLanguageNullCase() " + Name(extra));
    return extra;
}

bool DataManager::HaveArabicLanguage() const {
    const Parent& p = zukaUser.parent;
    return p.language.isoCode == "AR" || p.secondaryLanguage.isoCode == "AR";
}

DataManager::LANGUAGE DataManager::GetExtraLanguageForArabic() const {
    if (zukaUser.token.accessToken.empty()) return LANGUAGE::_null;  // no account
    const Parent& p = zukaUser.parent;
    std::string code = p.secondaryLanguage.isoCode;
    // When Arabic is the secondary language, the main one is its partner: EN with AR gives EN, and
    // AR with ES gives ES. If both are Arabic no partner is left and the result is _null.
    if (code == "AR" && p.language.isoCode != "AR") code = p.language.isoCode;
    if (code == "EN") return LANGUAGE::EN;
    if (code == "ES") return LANGUAGE::ES;
    if (code == "PT") return LANGUAGE::PT;
    return LANGUAGE::_null;
}

// ---- Texts ----

TextTable& DataManager::Texts() { return state().texts; }

void DataManager::LoadI18NText(const std::string& nameFile) {
    Texts().LoadI18NText(nameFile);
    // The table's readiness is copied after each load, here and in the country load below, so the
    // flag never lags behind the last load made through this class.
    isTextAppReady = Texts().isTextAppReady();
}

void DataManager::LoadI18NTextCountriesName(const std::string& nameFile) {
    Texts().LoadI18NTextCountriesName(nameFile);
    isTextAppReady = Texts().isTextAppReady();
}

// The language goes along with each call instead of being kept in the table, so this and the
// following getters follow a change of lang at once.
std::string DataManager::GetTextUI(const std::string& key) { return Texts().GetTextUI(key, lang); }
std::string DataManager::GetTextCompanion(const std::string& key) { return Texts().GetTextCompanion(key, lang); }
std::string DataManager::GetTextActivities(const std::string& key) { return Texts().GetTextActivities(key, lang); }
std::string DataManager::GetTextWords(const std::string& key) { return Texts().GetTextWords(key, lang); }
std::string DataManager::GetTextNameCharacter(const std::string& key) {
    return Texts().GetTextNameCharacter(key, lang);
}
std::string DataManager::GetTextPetCatalog(const std::string& key) { return Texts().GetTextPetCatalog(key, lang); }

std::string DataManager::GetTextAny(const std::optional<TextTable::Dic>& table, const std::string& key,
                                    std::string_view type) {
    return Texts().GetTextAny(table, key, type, lang);
}

std::string DataManager::GetTextCountryName(const std::string& key) {
    // The country names are loaded on first need. The language has to be settled before that, from
    // the device or the stored code, because the file name depends on lang.
    if (!Texts().HasCountryTable()) {
        if (PlayerPrefs::GetString(USER_LANG_IN_USE).empty())
            DetectLanguage();
        else
            ReviewLanguageInDic();
        LoadI18NTextCountriesName(TextTable::FileNameFor(lang));
    }
    return Texts().GetTextCountryName(key);
}

std::map<std::string, TextTable::Dic> DataManager::GetTextAll() { return Texts().GetTextAll(); }

std::string DataManager::GetArabicString(std::string_view str) { return TextTable::GetArabicString(str, lang); }

void DataManager::PrepareDictionaryCharactersIDs() { characterIds.PrepareDictionaryCharactersIDs(); }

std::optional<std::string> DataManager::GetNuvixCharacterByLetter(const std::string& l) const {
    return characterIds.GetNuvixCharacterByLetter(l);
}

// ---- Files ----

EncryptedFileStore& DataManager::Store() {
    // The settings are copied on each access, so a change to the public fields applies from the
    // next read or write. The folder is handed over only when it differs.
    if (store_.DIR_ROOT != DIR_ROOT) store_.SetDataFolder(DIR_ROOT);
    store_.ENCRYPT_JSON_DATA = ENCRYPT_JSON_DATA;
    store_.PRETTY_FORMAT_JSON = PRETTY_FORMAT_JSON;
    return store_;
}

bool DataManager::SaveEncrypted(const std::string& path, std::string_view data) {
    return Store().SaveEncrypted(path, data);
}

std::optional<std::string> DataManager::LoadEncrypted(const std::string& path) { return Store().LoadEncrypted(path); }

std::optional<std::string> DataManager::LoadEncrypted(const std::string& path, bool encrypted) {
    return Store().LoadEncrypted(path, encrypted);
}

bool DataManager::SaveZukaUserData() {
    const bool saved = Store().SaveZukaUserData(zukaUser);
    if (!saved) {
        // Heard even in a build that keeps the log quiet, and tried again until it holds.
        Debug::LogErrorAlways("<data><user> - SaveZukaUserData() - account not written");
        // The retry looks the store up through instance instead of holding this object, which may
        // be gone by then. It runs this whole method again, so in school mode the school file is
        // written again as well.
        engine::SaveRetry::Schedule("account", [] { return instance && instance->SaveZukaUserData(); });
    }
    // In school mode the save holds only when the school file was written too (without a school
    // there is nothing to write).
    const bool schoolSaved = !schoolMode || SaveSchoolData() || !school;
    // The school file is tried even when the account write failed, so one failure does not hold
    // back the other file; the result is true only when both hold.
    return saved && schoolSaved;
}

void DataManager::LoadZukaUserData() { existUserData = Store().LoadZukaUserData(zukaUser); }

bool DataManager::SaveSchoolData() {
    // Without a school the store gets null, and a false result is then expected and not logged as
    // an error.
    const bool saved = Store().SaveSchoolData(school ? &*school : nullptr);
    if (!saved && school) Debug::LogError("<school><data> - SaveSchoolData() - school not written");
    return saved;
}

void DataManager::LoadSchoolData() {
    School loaded;
    existUserData = Store().LoadSchoolData(loaded);
    // The file is read into a local first, so a failed load leaves the school in memory untouched.
    // existUserData ends up with the result of this load, replacing that of the account load
    // before it.
    if (existUserData) school = std::move(loaded);
}

std::string DataManager::GetPathFolderChild(const std::string& childID) { return Store().GetPathFolderChild(childID); }

void DataManager::DeleteZukaChildFiles(const std::string& id) { Store().DeleteZukaChildFiles(id); }

void DataManager::DeleteFolder(const std::string& p) { EncryptedFileStore::DeleteFolder(p); }

void DataManager::DeletedFilesJsonInFolder(const std::string& path) {
    EncryptedFileStore::DeletedFilesJsonInFolder(path);
}

}  // namespace vandoria

namespace vandoria {

void DataManager::LogEvent(const std::string& _category, const std::string& _event, const std::string& _label, int) {
    // Without an analytics object the event is dropped quietly. The unnamed last number is
    // accepted but not passed on.
    if (analytics) analytics->LogEvent(_category, _event, _label);
}

void DataManager::LogScreen(const std::string& name) {
    if (analytics) analytics->LogScreen(name);
}

void DataManager::KWEvent(const std::string& e) {
    if (analytics) analytics->KWEvent(e);
}

}  // namespace vandoria
