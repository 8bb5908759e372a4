/*
 * Exercises the data store: how the device, the stored preference and the account settle the
 * languages in use, how the account and school files are read and written, and how text lookups
 * and preferences behave. Tests usually prepare preferences and files first and then call Wake,
 * because the store reads them when it wakes. Its static state outlives the object, so NewProcess
 * clears it while files and preferences remain, and FreshInstall clears those too. The captured
 * log serves as evidence of what ran.
 */
#include "core/data/DataManager.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "backend/API.h"
#include "backend/BackendContext.h"
#include "core/children/ChildrenManager.h"
#include "core/files/CipherSettings.h"
#include "core/files/EncryptedFileStore.h"
#include "core/files/FileCatalog.h"
#include "core/text/ArabicShaper.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace vandoria {
namespace {

using engine::PlayerPrefs;
using engine::SystemLanguage;
using L = LANGUAGE;

class DataManagerTest : public testsupport::EngineTest {
protected:
    DataManagerTest() { engine::Debug::SetLogEnabled(false); }

    // A data store on a new object; `configure` runs before it wakes (as scene settings do).
    DataManager* Wake(const std::function<void(DataManager&)>& configure = {}) {
        auto* obj = engine::GameObject::Create("DataManager");
        // The batch holds back waking until it goes out of scope at the return, which leaves room
        // for configure to set fields on a component already added. The caller gets a store that
        // has woken.
        engine::AwakeBatch batch(*player);
        auto* dm = obj->AddComponent<DataManager>();
        if (configure) configure(*dm);
        return dm;
    }
    // The game started again in a new process, with the same data folder and preferences.
    void NewProcess() {
        // The test binary itself keeps running, so the store's static state has to be reset by
        // hand; otherwise values from the earlier run would carry over.
        Restart();
        DataManager::state() = {};
    }
    // A new installation: no preferences, no files.
    void FreshInstall() {
        NewProcess();
        PlayerPrefs::DeleteAll();
        for (const auto& entry : fs::directory_iterator(data.path())) fs::remove_all(entry.path());
    }
    std::string PathOf(const char* name) const { return data.path() + "/" + name; }
    void StoreAccount(const ZukaUser& user) const {
        // Uses the encrypted store so that the file has the form the wake-up reads. On failure
        // ASSERT_TRUE leaves only this helper; the calling test goes on.
        ASSERT_TRUE(EncryptedFileStore(data.path()).SaveZukaUserData(user));
    }
    static ZukaUser Account(const std::string& email, const std::string& token) {
        ZukaUser user;
        user.parent.parentId = 11;
        user.parent.email = email;
        user.token = {token, "Bearer"};
        return user;
    }
    // Neither the account's token nor the file cipher's key or vector appear in any log line.
    void ExpectNoSecretsLogged(const std::string& token) const {
        // Takes the cipher settings of this test's own folder. The token passed must not be empty,
        // since find reports an empty string at position 0 of any line.
        const CipherSettings cipher = CipherSettings::Load(data.path());
        for (const auto& entry : log.entries()) {
            EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;
            EXPECT_EQ(entry.message.find(cipher.key), std::string::npos) << entry.message;
            EXPECT_EQ(entry.message.find(cipher.iv), std::string::npos) << entry.message;
        }
    }

    engine::Debug::Capture log;
};

// An account that cannot be written is tried again every second until it is; the temporary
// files of a write killed midway are gone when the store opens the folder again.
TEST_F(DataManagerTest, AnAccountSaveThatFailsIsTriedAgainUntilItHolds) {
    DataManager* dm = Wake();
    dm->zukaUser = Account("ana@mail.com", "t0k3n");
    const std::string file = PathOf(FileCatalog::ZUKA_USER_DATA);
    fs::remove_all(file);
    // A folder with something in it stands at the file's path, so a newly written file cannot
    // replace it.
    fs::create_directories(file + "/in-the-way");
    EXPECT_FALSE(dm->SaveZukaUserData());
    EXPECT_EQ(log.Count("account not written"), 1u);
    // The frame counts bracket the one-second wait: 32 frames are still inside it, while 32 + 40 =
    // 72 are past it but short of a third try.
    Frames(32);
    EXPECT_EQ(log.Count("account not written"), 1u) << "not twice in one second";
    Frames(40);
    EXPECT_EQ(log.Count("account not written"), 2u);
    fs::remove_all(file);
    Frames(70);
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(log.Count("account not written"), 2u);

    // A write killed midway left its temporary file; a new process removes it.
    const std::string stale = file + ".tmpKi11ed";
    { std::ofstream(stale) << "half"; }
    // Dated two hours back so that the file looks abandoned; a fresh one could belong to a write
    // still going on.
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(2));
    NewProcess();
    DataManager* again = Wake();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(again->zukaUser.parent.email, "ana@mail.com");
}

TEST_F(DataManagerTest, FirstRunTakesTheDeviceLanguage) {
    // Here stored is the preference expected after waking, not an input. French ends like an
    // unknown device language: base EN with ES as the extra.
    struct Case {
        SystemLanguage device;
        const char* stored;
        L base, ext;
        const char* logLine;
    } cases[] = {
        {SystemLanguage::French, "EN", L::EN, L::ES, "DetectLanguage() - DEFAULT LANGUAGE EN"},
        {SystemLanguage::Unknown, "EN", L::EN, L::ES, "DetectLanguage() - DEFAULT LANGUAGE EN"},
        {SystemLanguage::English, "EN", L::EN, L::ES, "DetectLanguage() - ENGLISH LANGUAGE"},
        {SystemLanguage::Spanish, "ES", L::ES, L::EN, "DetectLanguage() - SPANISH LANGUAGE"},
        {SystemLanguage::Portuguese, "PT", L::PT, L::ES, "DetectLanguage() - PORTUGUESE LANGUAGE"},
        // Without an account there is no parent to ask: the extra language stays unset.
        {SystemLanguage::Arabic, "AR", L::AR, L::_null, "DetectLanguage() - ARABIC LANGUAGE"},
    };
    // FreshInstall in each turn is what makes this a first run: the row before has stored a
    // language, and a stored one wins over the device.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + std::string(" from device language ") + std::to_string(static_cast<int>(c.device)));
        FreshInstall();
        log.Clear();
        engine::Application::SetSystemLanguage(c.device);
        // Logging has been off since the fixture's constructor, so it is switched on before
        // waking; otherwise the release check could not tell whether the wake-up turned it off.
        engine::Debug::SetLogEnabled(true);
        Wake();
#ifdef NDEBUG
        EXPECT_FALSE(engine::Debug::logEnabled());  // quiet in release builds only
#else
        EXPECT_TRUE(engine::Debug::logEnabled());
#endif
        EXPECT_EQ(PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE), c.stored);
        EXPECT_EQ(DataManager::lang, c.base);
        EXPECT_EQ(DataManager::lang_base, c.base);
        EXPECT_EQ(DataManager::lang_ext, c.ext);
        EXPECT_TRUE(log.Contains(c.logLine));
        // The table of that language is loaded once for the process.
        EXPECT_TRUE(DataManager::baseI18NLoaded);
        EXPECT_TRUE(DataManager::isTextAppReady);
        EXPECT_EQ(DataManager::Texts().lastNameFile(), TextTable::FileNameFor(c.base));
        // No stored account: an empty one is written.
        EXPECT_FALSE(DataManager::existUserData);
        // The flag tells what the wake-up found, so it stays false although the file exists by
        // now.
        EXPECT_TRUE(fs::exists(PathOf(FileCatalog::ZUKA_USER_DATA)));
    }
}

TEST_F(DataManagerTest, StoredLanguageWinsOverTheDevice) {
    struct Case {
        const char* what;
        const char* stored;
        SystemLanguage device;
        // Where the account has no language, the store picks one and writes it back to the parent
        // with catalogue ids, 4 for PT and 1 for ES. The presets in the last row are built before
        // a catalogue exists, so their ids are 0 and stay 0.
        Language primary, secondary;  // the stored account's
        L base, ext;
        int primaryId, secondaryId;  // the parent's languages afterwards
        const char* primaryIso;
        const char* secondaryIso;
    } cases[] = {
        {"no account language: base from the choice",
         "PT",
         SystemLanguage::Spanish,
         {},
         {},
         L::PT,
         L::ES,
         4,
         1,
         "PT",
         "ES"},
        {"account language known by id only", "AR", SystemLanguage::English, Language(), Language(), L::EN, L::ES, 2, 1,
         "EN", "ES"},
        {"account languages", "ES", SystemLanguage::Arabic, Language("ES"), Language("AR"), L::ES, L::AR, 0, 0, "ES",
         "AR"},
    };
    // An unknown id behind the text "null" falls back to English.
    cases[1].primary.isoCode = "null";
    cases[1].primary.languageId = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshInstall();
        engine::Application::SetSystemLanguage(c.device);
        // Preference and account have to be stored after FreshInstall, which deletes both, and
        // before Wake, which reads them.
        PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, c.stored);
        ZukaUser user = Account("parent@example.org", "tok");
        user.parent.language = c.primary;
        user.parent.secondaryLanguage = c.secondary;
        StoreAccount(user);

        DataManager* dm = Wake();
        EXPECT_EQ(DataManager::lang, DataManager::GetLangFromString(c.stored));
        EXPECT_EQ(DataManager::lang_base, c.base);
        EXPECT_EQ(DataManager::lang_ext, c.ext);
        EXPECT_EQ(PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE), c.stored);
        // The text table follows lang, the stored choice, and not lang_base: in the second row the
        // texts are Arabic while the base language is EN.
        EXPECT_EQ(DataManager::Texts().lastNameFile(), TextTable::FileNameFor(DataManager::lang));
        EXPECT_TRUE(DataManager::existUserData);
        const Parent& parent = dm->zukaUser.parent;
        EXPECT_EQ(parent.language.isoCode, c.primaryIso);
        EXPECT_EQ(parent.secondaryLanguage.isoCode, c.secondaryIso);
        EXPECT_EQ(parent.language.languageId, c.primaryId);
        EXPECT_EQ(parent.secondaryLanguage.languageId, c.secondaryId);
    }
}

TEST_F(DataManagerTest, SecondStoreDestroysItselfAndTheAccountIsReadOncePerProcess) {
    StoreAccount(Account("first@example.org", "tok-SECRET-1"));
    DataManager* first = Wake();
    ASSERT_EQ(DataManager::instance, first);
    EXPECT_TRUE(DataManager::firstTime);
    EXPECT_TRUE(DataManager::existUserData);
    EXPECT_EQ(first->zukaUser.parent.email, "first@example.org");
    EXPECT_EQ(API::GetToken(), "Bearer tok-SECRET-1");

    // A later scene brings its own copy while the file has changed.
    StoreAccount(Account("second@example.org", "tok-SECRET-2"));
    log.Clear();
    DataManager* second = Wake();
    // The extra copy is destroyed once a frame runs, so the raw pointer is still good for the next
    // check; after Frames(1) only the Ref may be asked.
    engine::Ref<DataManager> secondRef(second);
    EXPECT_TRUE(second->zukaUser.parent.email.empty());
    Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(DataManager::instance, first);
    EXPECT_EQ(first->zukaUser.parent.email, "first@example.org");
    EXPECT_FALSE(log.Contains("<data><user>"));

    // A new process reads the file again.
    NewProcess();
    EXPECT_EQ(DataManager::instance, nullptr);
    EXPECT_EQ(API::GetToken(), "");
    DataManager* later = Wake();
    EXPECT_EQ(later->zukaUser.parent.email, "second@example.org");
    ExpectNoSecretsLogged("tok-SECRET");
}

TEST_F(DataManagerTest, BackEndContextReadsTheInstance) {
    EXPECT_FALSE(Backend().account);  // nothing before a store wakes
    ZukaUser user = Account("p@example.org", "");
    user.parent.children.resize(2);
    user.parent.children[0].childId = 4;
    user.parent.children[1].childId = 5;
    // Stored with an empty token, so that the account is present but not signed in; the token is
    // then set in memory to tell the two states apart.
    StoreAccount(user);
    DataManager* dm = Wake();

    // No token, no account; the children are the account's own records.
    EXPECT_EQ(Backend().Account(), nullptr);
    dm->zukaUser.token = {"t", "Bearer"};
    // Compares addresses: the hook has to hand out the store's own record, so a change made
    // through it reaches the store. Such pointers end with the store, which is destroyed below.
    EXPECT_EQ(Backend().Account(), &dm->zukaUser);
    EXPECT_EQ(Backend().CurrentChild(), nullptr);
    // The current child is the children service's selection.
    DataManager::SetZukaChildSet("5");
    // Resolves the selection against the children's ids, so it follows each change of it. 5 is the
    // second record; 6 matches neither 4 nor 5 and leaves no current child instead of the former
    // one.
    ChildrenManager::RefreshCurrentChild();
    EXPECT_EQ(Backend().CurrentChild(), &dm->zukaUser.parent.children[1]);
    DataManager::SetZukaChildSet("6");
    ChildrenManager::RefreshCurrentChild();
    EXPECT_EQ(Backend().CurrentChild(), nullptr);
    EXPECT_FALSE(Backend().SchoolMode());
    DataManager::schoolMode = true;
    EXPECT_TRUE(Backend().SchoolMode());
    EXPECT_EQ(Backend().Languages(), &dm->languages);
    EXPECT_EQ(Backend().LanguageId("PT"), 4);  // the default catalogue

    // Without the instance every hook reads as none.
    engine::DestroyImmediate(dm->gameObject());
    EXPECT_EQ(Backend().Account(), nullptr);
    EXPECT_EQ(Backend().CurrentChild(), nullptr);
    EXPECT_EQ(Backend().Languages(), nullptr);
    EXPECT_EQ(Backend().LanguageId("PT"), 0);
}

TEST_F(DataManagerTest, PreferencesAreNormalisedAtWakeUp) {
    // Odd values are corrected and valid ones kept: logged 5, touch hint 3 and onboarding 7 become
    // 1, while 0 stays 0. Sound differs, with 0 becoming 1 and 2 allowed. The pet mode is
    // case-sensitive, so ar becomes VR but AR is kept.
    struct Case {
        const char* what;
        int sound, logged, hintTouch, hintDrag, onboarding;
        const char *country, *petMode, *child;
        int expSound, expLogged, expHintTouch, expHintDrag, expOnboarding;
        const char *expCountry, *expPetMode, *expChild;
    } cases[] = {
        {"unset or odd values", 0, 5, 3, 0, 7, "", "ar", "", 1, 1, 1, 0, 1, "CL", "VR", ""},
        {"values kept", 2, 0, 0, 1, 0, "PE", "AR", "42", 2, 0, 0, 1, 0, "PE", "AR", "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshInstall();
        PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, "ES");
        PlayerPrefs::SetInt(DataManager::SOUND_BACKGROUND, c.sound);
        PlayerPrefs::SetInt(DataManager::USER_LOGGED, c.logged);
        PlayerPrefs::SetInt(DataManager::HINT_TOUCH_HUB, c.hintTouch);
        PlayerPrefs::SetInt(DataManager::HINT_DRAG_HUB, c.hintDrag);
        PlayerPrefs::SetInt(DataManager::ONBOARDING_COMPLETED, c.onboarding);
        PlayerPrefs::SetString(DataManager::COUNTRY, c.country);
        PlayerPrefs::SetString(DataManager::MODE_VIEW_PET, c.petMode);
        PlayerPrefs::SetString(DataManager::ZUKA_CHILD_SET, c.child);
        // The values come back from the stored preferences after a restart.
        NewProcess();
        Wake();

        EXPECT_EQ(DataManager::SOUND_BACKGROUND_APP, c.expSound);
        // The corrected value is also written back to the preferences, so the next start reads 1
        // and not the odd value.
        EXPECT_EQ(PlayerPrefs::GetInt(DataManager::SOUND_BACKGROUND), c.expSound);
        EXPECT_EQ(DataManager::USER_LOGGED_APP, c.expLogged);
        EXPECT_EQ(PlayerPrefs::GetInt(DataManager::USER_LOGGED), c.expLogged);
        EXPECT_EQ(DataManager::UserLogged(), c.expLogged == 1);
        EXPECT_EQ(DataManager::HINT_TOUCH_HUB_APP, c.expHintTouch);
        EXPECT_EQ(DataManager::HINT_DRAG_HUB_APP, c.expHintDrag);
        EXPECT_EQ(DataManager::ONBOARDING_COMPLETED_APP, c.expOnboarding);
        EXPECT_EQ(DataManager::OnboardingCompleted(), c.expOnboarding == 1);
        EXPECT_EQ(DataManager::COUNTRY_APP, c.expCountry);
        EXPECT_EQ(DataManager::MODE_VIEW_PET_APP, c.expPetMode);
        EXPECT_EQ(DataManager::ZUKA_CHILD_SET_APP, c.expChild);
        EXPECT_TRUE(log.Contains("<datamanager> - USER LOGGED: " + std::to_string(c.expLogged) +
                                 " // LANGUAGE: ES // CHILD SET: " + c.expChild + " // MODE VIEW PET: " + c.expPetMode +
                                 " // ONBOARDING: " + std::to_string(c.expOnboarding)));
    }
    // A change writes the key and its copy together.
    DataManager::SetSoundBackground(2);
    DataManager::SetZukaChildSet("77");
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::SOUND_BACKGROUND), 2);
    EXPECT_EQ(DataManager::SOUND_BACKGROUND_APP, 2);
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::ZUKA_CHILD_SET), "77");
    EXPECT_EQ(DataManager::ZUKA_CHILD_SET_APP, "77");
    // The key's text differs from the constant's name. Preferences are found by this text, so
    // another spelling would miss values already stored under it.
    EXPECT_EQ(DataManager::USER_TIME_LIMIT, "USER_TIME_LIMI");
}

TEST_F(DataManagerTest, LookupsFollowTheLanguageAndShapeArabic) {
    PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, "AR");
    Wake();
    ASSERT_EQ(DataManager::lang, L::AR);
    struct Lookup {
        std::string (*get)(const std::string&);
        const char* type;
    } lookups[] = {
        {DataManager::GetTextUI, "ui"},
        {DataManager::GetTextCompanion, "companion"},
        {DataManager::GetTextActivities, "activities"},
        {DataManager::GetTextWords, "words"},
        {DataManager::GetTextNameCharacter, "name_char"},
        {DataManager::GetTextPetCatalog, "pet"},
    };
    for (const auto& l : lookups) {
        SCOPED_TRACE(l.type);
        // The marker for a missing id passes through the shaper like a real text, so in Arabic it
        // does not come back in its plain form.
        const std::string marker = "<NF [missing_12 on lang AR (" + std::string(l.type) + ")]>";
        const std::string shaped = l.get("missing_12");
        EXPECT_EQ(shaped, ArabicShaper::Shape(marker));
        EXPECT_NE(shaped, marker);  // the digits are Hindu digits
    }
    // Read straight from the table, which holds the text unshaped; shaping happens in the lookup.
    // Shaping the table as well would apply it twice.
    const std::string raw = DataManager::Texts().dicTextUI->at("ui_yes");
    EXPECT_EQ(DataManager::GetTextUI("ui_yes"), ArabicShaper::Shape(raw));
    EXPECT_NE(DataManager::GetTextUI("ui_yes"), raw);

    // One call switches the preference, the extra language and the tables together. Shaping
    // depends on the language in use, so from here markers, texts and the digits 12 come back
    // unchanged.
    DataManager::SetES();
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE), "ES");
    EXPECT_EQ(DataManager::lang_ext, L::EN);
    EXPECT_EQ(DataManager::GetTextWords("missing_12"), "<NF [missing_12 on lang ES (words)]>");
    EXPECT_EQ(DataManager::GetTextUI("ui_yes"), DataManager::Texts().dicTextUI->at("ui_yes"));
    EXPECT_EQ(DataManager::GetArabicString("12"), "12");
    // Country names load on first use, in the language of the moment, and are never shaped.
    EXPECT_EQ(DataManager::GetTextCountryName("ui_country_cl"), "Chile");
    EXPECT_EQ(DataManager::GetTextCountryName("ui_country_zz"), "<NF [ui_country_zz]>");
}

TEST_F(DataManagerTest, SchoolAccountSavesAlsoWriteTheSchoolFile) {
    DataManager* dm = Wake();
    const std::string schoolFile = PathOf(FileCatalog::SCHOOL_DATA);
    dm->zukaUser = Account("teacher@example.org", "tok-SECRET-3");
    // The text null counts as no access level, so a school on the parent alone does not make this
    // a school account.
    dm->zukaUser.parent.accessLevel = "null";
    dm->zukaUser.parent.school = School(7, "Escuela Norte", 30, "CL", {});
    EXPECT_FALSE(dm->FromSchool());
    EXPECT_FALSE(DataManager::schoolMode);

    dm->zukaUser.parent.accessLevel = "teacher";
    EXPECT_TRUE(dm->FromSchool());
    EXPECT_TRUE(DataManager::schoolMode);
    EXPECT_TRUE(log.Contains("<api> - FROM SCHOOL"));
    // The store's own school is what the save writes; the one inside the parent is a separate
    // field and is not enough.
    dm->school = School(7, "Escuela Norte", 30, "CL", {});
    ASSERT_TRUE(dm->SaveZukaUserData());
    ASSERT_TRUE(fs::exists(schoolFile));
    auto text = dm->LoadEncrypted(schoolFile);
    ASSERT_TRUE(text);
    School stored;
    ASSERT_TRUE(TryParseJson(*text, stored));
    EXPECT_EQ(stored.name, "Escuela Norte");

    // The next process loads the school with the account.
    NewProcess();
    DataManager* later = Wake();
    EXPECT_TRUE(DataManager::schoolMode);
    ASSERT_TRUE(later->school);
    EXPECT_EQ(later->school->schoolId, 7);
    EXPECT_TRUE(DataManager::existUserData);

    // Without a school only the account is written.
    fs::remove(schoolFile);
    // The file was removed first, so its absence below proves that the save did not write it.
    // Having no school still counts as success.
    later->school.reset();
    log.Clear();
    EXPECT_TRUE(later->SaveZukaUserData());
    EXPECT_TRUE(log.Contains("<school><data> - School NULL"));
    EXPECT_FALSE(fs::exists(schoolFile));

    // A school file that cannot be written fails the save, though the account was written.
    later->school = School(7, "Escuela Norte", 30, "CL", {});
    fs::create_directories(schoolFile + "/blocked");
    log.Clear();
    EXPECT_FALSE(later->SaveZukaUserData());
    EXPECT_TRUE(log.Contains("<school><data> - SaveSchoolData() - school not written"));
    ExpectNoSecretsLogged("tok-SECRET-3");
}

TEST_F(DataManagerTest, FailedAccountSaveIsLogged) {
    DataManager* dm = Wake();
    // The account's path is taken by a folder: the write cannot replace it.
    const std::string accountFile = PathOf(FileCatalog::ZUKA_USER_DATA);
    fs::remove(accountFile);
    fs::create_directories(accountFile + "/blocked");
    log.Clear();
    EXPECT_FALSE(dm->SaveZukaUserData());
    // Two lines are expected, one from the encrypted write and one from the account save that
    // called for it.
    EXPECT_TRUE(log.Contains("HandleEncryptSaveData() "));
    EXPECT_TRUE(log.Contains("<data><user> - SaveZukaUserData() - account not written"));
}

TEST_F(DataManagerTest, DefaultLanguagesKeepTheirIdsWithAnEmptyCatalogue) {
    // The debug switch skips the account and the default catalogue at wake-up.
    DataManager* dm = Wake([](DataManager& d) {
        d.debug = true;
        d.debugLanguage = L::PT;
        d.debugLanguageExt = L::AR;
    });
    EXPECT_EQ(DataManager::lang, L::PT);
    EXPECT_EQ(DataManager::lang_ext, L::AR);
    EXPECT_FALSE(DataManager::firstTime);
    EXPECT_EQ(DataManager::Texts().lastNameFile(), "nuvix_pt");
    ASSERT_TRUE(dm->languages.empty());
    // Presets resolve ids from the catalogue: none yet.
    EXPECT_EQ(Language("AR").languageId, 0);

    dm->SetLanguageByDefault();
    // A second call must not add the four languages again.
    dm->SetLanguageByDefault();
    ASSERT_EQ(dm->languages.size(), 4u);
    // The ids are not positions: PT with id 4 stands before AR with id 3, so entries have to be
    // found by id or code.
    const std::pair<int, const char*> expected[] = {{1, "ES"}, {2, "EN"}, {4, "PT"}, {3, "AR"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(dm->languages[i].languageId, expected[i].first);
        EXPECT_EQ(dm->languages[i].isoCode, expected[i].second);
    }
    EXPECT_EQ(dm->languages[2].name, "Portuguese");
    EXPECT_EQ(Language("AR").languageId, 3);
    // The two lookups fail differently: an unknown code gives id 0, an unknown id gives the
    // English entry.
    EXPECT_EQ(dm->GetLanguageIdByIsocode("XX"), 0);
    EXPECT_EQ(dm->GetLanguageInfoById(9)->isoCode, "EN");

    // A lookup on an empty catalogue fills it first.
    dm->languages.clear();
    auto pt = dm->GetLanguageByIsocode("pt");
    ASSERT_TRUE(pt);
    EXPECT_EQ(pt->languageId, 4);
    EXPECT_FALSE(dm->GetLanguageByIsocode("FR"));

    // The back end's language list lands in the store's catalogue.
    ASSERT_TRUE(API::DoParse_Language(R"([{"languageId":5,"name":"Arabic","isoCode":"AR"}])"));
    // The parsed list replaces the catalogue and is not merged into it: four entries become one,
    // and AR now resolves to 5 where it was 3.
    ASSERT_EQ(dm->languages.size(), 1u);
    EXPECT_EQ(Language("AR").languageId, 5);
}

TEST_F(DataManagerTest, BaseLanguageChoosesTheExtraLanguage) {
    // For the bases ES and EN the extra is the previous base, or EN when ES has none before it.
    // For PT it is ES even after AR.
    struct Case {
        L previous, base, ext;
    } cases[] = {
        {L::PT, L::ES, L::PT}, {L::EN, L::ES, L::EN}, {L::AR, L::ES, L::AR}, {L::_null, L::ES, L::EN},
        {L::AR, L::EN, L::AR}, {L::ES, L::EN, L::ES}, {L::AR, L::PT, L::ES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(LanguageName(c.previous)) + " to " + std::string(LanguageName(c.base)));
        DataManager::state() = {};
        if (c.previous != L::_null) DataManager::SetBaseExtLang(c.previous);
        DataManager::SetBaseExtLang(c.base);
        EXPECT_EQ(DataManager::lang_base, c.base);
        EXPECT_EQ(DataManager::lang_ext, c.ext);
        EXPECT_EQ(DataManager::lastLangBase, c.base);
        // The same base again changes nothing.
        DataManager::lang_ext = L::_null;
        // The extra was just overwritten to show whether it is worked out again. lastLangBase
        // marks the base as unchanged, so a caller that needs a new extra for the same base must
        // clear it first, as done further down.
        DataManager::SetBaseExtLang(c.base);
        EXPECT_EQ(DataManager::lang_ext, L::_null);
    }

    // Arabic takes the account's secondary language when the catalogue knows it.
    DataManager::state() = {};
    DataManager::SetBaseExtLang(L::AR);
    EXPECT_EQ(DataManager::lang_ext, L::_null);  // no data store, no account
    DataManager* dm = Wake([](DataManager& d) { d.debug = true; });
    dm->SetLanguageByDefault();
    // A store without a signed-in account has no parent to ask: unchanged.
    dm->zukaUser.parent.secondaryLanguage = Language("ES");
    DataManager::lastLangBase = L::_null;
    // PT serves as a mark: it differs from the parent's ES, so finding it afterwards shows that
    // nothing was assigned.
    DataManager::lang_ext = L::PT;
    DataManager::SetBaseExtLang(L::AR);
    EXPECT_EQ(DataManager::lang_ext, L::PT);
    dm->zukaUser.token.accessToken = "t";
    // A known name gives its language and an unknown one such as Klingon gives EN. Spanish and
    // English also store the selection preference, Portuguese does not.
    struct ArabicCase {
        const char* name;
        const char* iso;
        L ext;
        const char* selected;
    } arabic[] = {
        {"Spanish", "ES", L::ES, "ES"}, {"English", "EN", L::EN, "EN"}, {"Portuguese", "PT", L::PT, ""},
        {"", "ES", L::EN, ""},          {"Klingon", "KL", L::EN, ""},
    };
    for (const auto& c : arabic) {
        SCOPED_TRACE(c.iso);
        PlayerPrefs::DeleteKey(DataManager::USER_LANG_EXT_SELECTED);
        // Cleared in each turn, as AR is already the last base and would be skipped as unchanged.
        // The preference is deleted for a like reason: EN from the row before would show up under
        // Portuguese.
        DataManager::lastLangBase = L::_null;
        DataManager::lang_ext = L::PT;
        dm->zukaUser.parent.secondaryLanguage.name = c.name;
        dm->zukaUser.parent.secondaryLanguage.isoCode = c.iso;
        DataManager::SetBaseExtLang(L::AR);
        EXPECT_EQ(DataManager::lang_ext, c.ext);
        EXPECT_EQ(PlayerPrefs::GetString(DataManager::USER_LANG_EXT_SELECTED), c.selected);
    }
}

TEST_F(DataManagerTest, ForcedLanguageIsRestoredAndARCheckRuns) {
    DataManager* dm = Wake([](DataManager& d) { d.forceLanguage = L::PT; });
    EXPECT_EQ(DataManager::lang, L::PT);
    EXPECT_EQ(DataManager::lang_ext, L::ES);
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE), "PT");
    EXPECT_EQ(DataManager::Texts().lastNameFile(), "nuvix_pt");

    // Assigned directly, past the setters, so that the store's own check has to put it back; 1.25
    // seconds are enough for that check to come round.
    DataManager::lang = L::ES;
    player->RunFor(1.25f);
    EXPECT_EQ(DataManager::lang, L::PT);
    EXPECT_TRUE(log.Contains("PT was modified but forcing again"));

    // This build has no augmented-reality session.
    EXPECT_FALSE(dm->arIsSupported);
    EXPECT_FALSE(dm->ARSupported());
    EXPECT_TRUE(log.Contains("<AR> CheckARAvailability() Unsupported"));

    NewProcess();
    // Set after the restart and before Wake, so that the check begun at wake-up asks this source.
    // The frames below give the check time to finish.
    DataManager::arAvailabilitySource = [] { return DataManager::ARAvailability::Supported; };
    DataManager* supported = Wake();
    Frames(3);
    EXPECT_TRUE(supported->ARSupported());
    // The hardware preference is looked at on the call itself, so it overrules a supported answer
    // without a new wake-up.
    PlayerPrefs::SetInt(DataManager::AR_NOT_SUPPORTED_BY_HARDWARE, 1);
    EXPECT_FALSE(supported->ARSupported());
}

TEST_F(DataManagerTest, LanguageHelpers) {
    DataManager* dm = Wake([](DataManager& d) { d.debug = true; });
    const std::pair<int, L> byId[] = {{1, L::ES}, {2, L::EN}, {3, L::AR}, {4, L::PT},
                                      {0, L::EN}, {5, L::EN}, {-1, L::EN}};
    for (const auto& [id, expected] : byId) EXPECT_EQ(DataManager::GetLanguageById(id), expected) << id;

    // The order of the rows matters: fr expects AR because the row before set it, and moving it up
    // would change its expectation. Upper and lower case are treated alike.
    const std::pair<const char*, L> stored[] = {{"es", L::ES}, {"EN", L::EN}, {"Pt", L::PT},
                                                {"ar", L::AR}, {"fr", L::AR}, {"", L::AR}};
    DataManager::lang = L::PT;
    for (const auto& [text, expected] : stored) {
        PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, text);
        DataManager::ReviewLanguageInDic();
        EXPECT_EQ(DataManager::lang, expected) << text;  // an unknown code keeps the language
    }

    // The flag have is true when either language is AR. The extra is the secondary one, or the
    // primary if the secondary is AR: PT/AR gives PT. Two Arabic languages, or AR with an unknown
    // secondary, leave _null.
    struct Arabic {
        const char* primary;
        const char* secondary;
        bool have;
        L extra;
    } arabic[] = {
        {"ES", "EN", false, L::EN},   {"AR", "ES", true, L::ES},  {"PT", "AR", true, L::PT},
        {"AR", "AR", true, L::_null}, {"EN", "PT", false, L::PT}, {"AR", "KL", true, L::_null},
    };
    for (const auto& c : arabic) {
        SCOPED_TRACE(std::string(c.primary) + "/" + c.secondary);
        dm->zukaUser.parent.language = Language(c.primary);
        dm->zukaUser.parent.secondaryLanguage = Language(c.secondary);
        // Set in each turn because the end of the turn clears it; the extra language needs a
        // signed-in account.
        dm->zukaUser.token.accessToken = "t";
        EXPECT_EQ(dm->HaveArabicLanguage(), c.have);
        EXPECT_EQ(dm->GetExtraLanguageForArabic(), c.extra);
        dm->zukaUser.token.accessToken.clear();
        EXPECT_EQ(dm->GetExtraLanguageForArabic(), L::_null) << "no account";
    }

    // The logged-in check when the stored flag and the in-memory copy disagree.
    struct Logged {
        int inMemory, stored;
        bool logged;
    } logged[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}, {1, 2, true}, {2, 1, true}, {2, 2, false}};
    // A 0 on either side means not logged in. A 2 is accepted while the other side is 1, so 1/2
    // and 2/1 pass, but 2/2 does not. The copy and the key are set separately here, which is how
    // they can disagree.
    for (const auto& c : logged) {
        DataManager::USER_LOGGED_APP = c.inMemory;
        PlayerPrefs::SetInt(DataManager::USER_LOGGED, c.stored);
        EXPECT_EQ(DataManager::UserLogged(), c.logged) << c.inMemory << "/" << c.stored;
    }
}

}  // namespace
}  // namespace vandoria
