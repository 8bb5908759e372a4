/*
 * Brings the stored account up to date in one long coroutine, Road, which Start launches on a
 * caller's component. Each request is awaited before the next is sent, and its result code decides
 * between going on and ending through finish, which shows the outcome and then tells the caller.
 * Progress counters and the running flag live in the shared State, so they outlast a single road.
 * The season functions work on their own too: a download is stored first and then applied by
 * reading the stored file back.
 */
#include "core/navigation/SyncRoad.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "backend/JsonHelper.h"
#include "backend/endpoints/API_Intelligence.h"
#include "backend/endpoints/API_Item.h"
#include "backend/endpoints/API_Parent.h"
#include "backend/endpoints/API_School.h"
#include "core/catalogs/CatalogueFiles.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/files/FileCatalog.h"
#include "core/navigation/SceneNames.h"
#include "core/offline/InternetCheck.h"
#include "core/offline/LogsReplay.h"
#include "core/offline/OfflineLogs.h"
#include "core/pets/PetInventory.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/view/ViewManager.h"
#include "util/scene/GetOrAddComponent.h"
#include "util/state/FlagScope.h"

using engine::Debug;

namespace vandoria {

namespace {

// An empty path stands for a missing data store, and ExistSeasonFile relies on that.
std::string PathOf(const char* name) {
    return DataManager::instance ? DataManager::instance->DIR_ROOT + "/" + name : std::string();
}

// The fallback is returned as it is, so it has to be written in upper case.
std::string Upper(const std::string& iso, const char* fallback) {
    return iso.empty() ? fallback : engine::Ascii::ToUpper(iso);
}

// Points into the live account rather than at a copy; null without a data store.
const Parent* StoredParent() { return DataManager::instance ? &DataManager::instance->zukaUser.parent : nullptr; }

}  // namespace

std::string SyncRoad::DefaultUrlSeason() {
    // An unset and an empty variable both select the built-in host. The path is appended directly,
    // so the variable's value must end with a slash.
    const char* host = std::getenv("VANDORIA_ASSETS_URL");
    return std::string(host && *host ? host : "https://assets.vandoria.example/") +
           "Resources/InfoJSON/zuka_season_file.json";
}

std::string SyncRoad::GetIsoCodePrimaryLanguage() {
    const Parent* parent = StoredParent();
    // Both language getters write the same isocode field, so it holds the code asked for last.
    state().isocode = Upper(parent ? parent->language.isoCode : "", "ES");
    return state().isocode;
}

std::string SyncRoad::GetIsoCodeSecondaryLanguage() {
    const Parent* parent = StoredParent();
    state().isocode = Upper(parent ? parent->secondaryLanguage.isoCode : "", "EN");
    return state().isocode;
}

bool SyncRoad::ExistSeasonFile() {
    const std::string path = PathOf(FileCatalog::SEASON_FILE);
    return !path.empty() && std::filesystem::exists(path);
}

void SyncRoad::LoadSeasonData() {
    const std::string path = PathOf(FileCatalog::SEASON_FILE);
    Debug::Log("<data>season> LoadSeasonData()" + path);
    // This test also guards the data store used below: without one the path is empty and the file
    // counts as absent.
    if (!ExistSeasonFile()) return;
    std::optional<std::string> text = DataManager::instance->LoadEncrypted(path);
    MySeasons file;
    if (!text || !TryParseJson(*text, file)) {
        Debug::LogError("<data><season> - season file unreadable");
        return;
    }
    std::vector<Season> seasons;
    for (const Season& season : file.seasons) {
        Debug::Log("<data><season> ID: " + season.id + ", Enabled: " + std::to_string(season.enabled));
        seasons.push_back(season);
    }
    // The target is empty until the events service is wired; the list is then read but goes
    // nowhere.
    if (applySeasons) applySeasons(seasons);
}

engine::Routine SyncRoad::DownloadAndSaveSeasonData() {
    Debug::Log("<data><season> DownloadAndSaveSeasonData()");
    auto request = engine::WebRequest::Get(urlSeason);
    request->timeout = API::requestTimeout;
    co_await request->Send();
    // Neither early return reaches LoadSeasonData, so a failed download leaves the seasons as they
    // were applied before.
    if (request->result() != engine::WebRequest::Result::Success) {
        Debug::LogError("<data><season> Error al descargar el archivo JSON: " + request->error());
        co_return;
    }
    // Read first: a broken download never replaces a good stored file.
    MySeasons parsed;
    if (!TryParseJson(request->text(), parsed)) {
        Debug::LogError("<data><season> - downloaded season file unreadable, stored one kept");
        co_return;
    }
    Debug::Log("<data><season> Archivo JSON descargado correctamente: " + request->text());
    if (DataManager::instance) DataManager::instance->SaveEncrypted(PathOf(FileCatalog::SEASON_FILE), request->text());
    LoadSeasonData();
}

bool SyncRoad::Start(engine::Behaviour& owner, std::function<void(End)> done) {
    // Only read here; the flag is raised inside Road.
    if (state().running) {
        Debug::LogWarning("<synch> - already running");
        return false;
    }
    owner.StartCoroutine(Road(&owner, std::move(done)));
    return true;
}

void SyncRoad::Show(End end) {
    ViewManager* view = ViewManager::instance;
    // Without a view service nothing is shown, but the caller's callback still receives the end.
    if (!view) return;
    switch (end) {
        case End::Menu: view->LoadScene(SCENE::MenuHouses); break;
        case End::NoConnection: view->ShowWindowAdviceInternet(true, ConnectivityError::NO_INTERNET); break;
        case End::ExpiredSession: view->ShowWindowAdviceExpiredSession(true); break;
        case End::Maintenance: view->ShowWindowMaintenance(true); break;
    }
}

engine::Routine SyncRoad::Road(engine::Behaviour* owner, std::function<void(End)> done) {
    // Bound to the coroutine's scope, so no exit has to lower the flag itself. It is still raised
    // while done runs, which means a Start called from inside done is refused.
    FlagScope running(SyncRoad::state().running);
    State& s = state();
    auto finish = [&](End end) {
        Show(end);
        if (done) done(end);
    };
    // A code that ends the road; Menu goes on with the stored data.
    auto stopFor = [](int code) -> std::optional<End> {
        if (code == 41) return End::ExpiredSession;
        if (code == 503) return End::Maintenance;
        return std::nullopt;
    };

    // 1. The season file.
    co_await DownloadAndSaveSeasonData();

    // 2. The offline logs, else the item catalogue.
    if (OfflineLogs::HaveLogs()) {
        std::optional<LogsReplay::End> replay;
        // Waits only if the replay really started; otherwise the callback might never fill the
        // variable and the road would stall. The lambda may write to locals by reference because
        // they live in the coroutine's frame across the wait.
        if (LogsReplay::ProcessLogs(*owner, [&](LogsReplay::End e) { replay = e; })) {
            co_await engine::Wait::Until([&] { return replay.has_value(); });
            if (*replay == LogsReplay::End::SessionExpired) co_return finish(End::ExpiredSession);
        }
        // Logs the back end did not take stay queued for a later pass.
    } else {
        // Starts as false, so a check that reports nothing counts as offline.
        bool online = false;
        co_await InternetCheck::CheckInternet(true, [&](bool r) { online = r; });
        if (!online) co_return finish(End::NoConnection);
        auto& items = GetOrAddComponent<API_Item>(*owner);
        // Zero means no answer: if the callback is never called, the step ends in the general
        // error branch.
        int code = 0;
        co_await items.WFR_GET_ItemCatalogList(items.GET_ItemCatalogList(), [&](int c) { code = c; });
        if (code == 1) {
            PetInventory::itemCatalogs = API_Item::itemCatalogListParse;
            CatalogueFiles::SaveInfoBaseItemsData(API_Item::itemCatalogListParse);
        } else if (auto end = stopFor(code)) {
            co_return finish(*end);
        } else {
            // The stored catalogue stays; the road goes on.
            Debug::LogError("- ERROR - General");
        }
    }

    // 3. The parent with its children.
    Debug::Log("<data><parent> = CallGetParent()");
    // Being offline here opens the menu, not the no-connection window used in step 2. Past this
    // line the data store is known to exist.
    if (!InternetCheck::CheckInternetFast() || !DataManager::instance) co_return finish(End::Menu);
    {
        auto& parents = GetOrAddComponent<API_Parent>(*owner);
        auto request = parents.GET_Parent(std::to_string(DataManager::instance->zukaUser.parent.parentId));
        int code = 0;
        co_await API::WaitForReply(request, ResultMapping::Session, "<api><parent>", &API_Parent::DoParse_Parent,
                                   [&](int c) { code = c; });
        // Tested before the general failure below, which would otherwise send an expired session
        // or maintenance to the menu.
        if (auto end = stopFor(code)) co_return finish(*end);
        if (code != 1) {
            // No answer is offline, not a logout: the menu opens on the stored account.
            Debug::LogError("<synch><parent> - ERROR - General");
            co_return finish(End::Menu);
        }
    }
    Debug::Log("<synch><parent> - INFO PARENT READY");
    // Saved ahead of the child requests, so a road that stops among them has already written the
    // account.
    DataManager::instance->SaveZukaUserData();
    DataManager::instance->SetLanguageUserAccount();
    {
        const std::string inUse = engine::Ascii::ToUpper(engine::PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE));
        const Parent& parent = DataManager::instance->zukaUser.parent;
        // A language in use that is neither of the parent's two gives way to the primary one: "FR"
        // with a parent on "es" and "en" becomes "es". An empty setting is left empty.
        if (!inUse.empty() && inUse != engine::Ascii::ToUpper(parent.language.isoCode) &&
            inUse != engine::Ascii::ToUpper(parent.secondaryLanguage.isoCode))
            engine::PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, parent.language.isoCode);
    }

    // 4. Every child's progress, primary language first, then the secondary one.
    std::vector<ZukaChild> children = DataManager::instance->zukaUser.parent.children;
    if (DataManager::instance->FromSchool()) {
        // The school, then its students' progress. Only 41 ends the session.
        std::optional<int> schoolCode;
        GetOrAddComponent<API_School>(*owner).GET_School(
            [&](School school) {
                Debug::Log("<api> - DONE GET SCHOOL");
                if (DataManager::instance) {
                    DataManager::instance->school = std::move(school);
                    DataManager::instance->SaveSchoolData();
                }
                schoolCode = 1;
            },
            [&](std::int64_t code, const std::string&) {
                Debug::LogError("<api> - ERROR - General");
                schoolCode = static_cast<int>(code);
            });
        co_await engine::Wait::Until([&] { return schoolCode.has_value(); });
        if (auto end = stopFor(*schoolCode)) co_return finish(*end);
        // The data store is tested again because it may have gone during the wait.
        if (*schoolCode != 1 || !DataManager::instance) co_return finish(End::Menu);
        ChildrenManager::GetTotalStudentInSchool();
        // In school mode the students replace the parent's own children.
        children.assign(ChildrenManager::linealStudentInSchool.begin(), ChildrenManager::linealStudentInSchool.end());
    }
    s.childrenCount = static_cast<int>(children.size());
    // The state outlives a road, so without this reset a second one would start where the last one
    // ended and skip children.
    s.childReadyPrimaryKey = s.childReadySecondaryKey = 0;
    s.donePrimaryLang = s.doneSecondaryLang = false;
    auto& intelligences = GetOrAddComponent<API_Intelligence>(*owner);
    for (int round = 0; round < 2; ++round) {
        // A reference into the shared state, so the loop's index doubles as the progress others
        // can read. With 3 children on ES and EN, round 0 sends three ES requests and round 1
        // three EN requests, six in all.
        int& index = round == 0 ? s.childReadyPrimaryKey : s.childReadySecondaryKey;
        const std::string iso = round == 0 ? GetIsoCodePrimaryLanguage() : GetIsoCodeSecondaryLanguage();
        for (; index < s.childrenCount; ++index) {
            const std::string id = std::to_string(children[static_cast<std::size_t>(index)].childId);
            Debug::Log("<data><intelligences> - CallChildIntelligence() " + id + " " + iso);
            // Checked before each child, so losing the network midway ends in the menu with the
            // files saved so far kept.
            if (!InternetCheck::CheckInternetFast()) {
                Debug::Log("<api><intelligences> - NOT ONLINE");
                co_return finish(End::Menu);
            }
            int code = 0;
            co_await intelligences.WFR_GET_Child_All_Intelligences(
                intelligences.GET_Child_All_Intelligences(children[static_cast<std::size_t>(index)].childId, iso),
                [&](int c) { code = c; });
            if (code == 1) {
                Debug::Log("<api><intelligences> - DONE get child intelligence " + iso);
                ChildProgressFiles::SaveIntelligenceChildData(intelligences.intelligencesDataObtained, id, iso);
            } else if (auto end = stopFor(code)) {
                co_return finish(*end);
            } else {
                // One child's failure does not stop the road: the index moves on and the next
                // child is asked.
                Debug::LogError("<api><intelligences> - ERROR - General");
            }
        }
        (round == 0 ? s.donePrimaryLang : s.doneSecondaryLang) = true;
        Debug::Log(round == 0 ? "<data><intelligences> - DONE PRIMARY LANG"
                              : "<data><intelligences> - DONE SECUNDARY LANG");
    }
    finish(End::Menu);
}

}  // namespace vandoria
