/*
 * Runs the requests that follow a login, where each public call only starts a coroutine and
 * returns at once. The catalogue and progress coroutines check the network, await their request
 * and pass one code to the caller's callback, storing a reply just when the code is 1. The school
 * coroutine takes no callback: it works on the hub's components directly, showing failures itself
 * and handing success on to the user data component. Progress differs again by looping over
 * languages and children, so its final code sums up many requests.
 */
#include "startup/login/LsuApiCatalogues.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/endpoints/API_Intelligence.h"
#include "backend/endpoints/API_Item.h"
#include "backend/endpoints/API_School.h"
#include "core/catalogs/CatalogueFiles.h"
#include "core/data/DataManager.h"
#include "core/navigation/SyncRoad.h"
#include "core/offline/InternetCheck.h"
#include "core/pets/PetInventory.h"
#include "core/progress/ChildProgressFiles.h"
#include "startup/login/LsuBar.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuLogin.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuUserData.h"
#include "ui/helpers/UIButtonContinue.h"
#include "util/scene/GetOrAddComponent.h"

using engine::Debug;

namespace vandoria {

ENGINE_COPYABLE(LsuApiBaseItems);
ENGINE_COPYABLE(LsuApiIntelligences);
ENGINE_COPYABLE(LsuApiLanguage);
ENGINE_COPYABLE(LsuApiProgress);
ENGINE_COPYABLE(LsuApiSchool);

namespace {
// The network probe of every chain request.
engine::Routine Probe(bool& online) {
    // The callback writes through a reference into the caller's local, which works because the
    // caller awaits this routine and so its frame outlives the check. If no result is ever
    // written, the caller's initial false stands and counts as offline.
    co_await InternetCheck::CheckInternet(true, [&online](bool r) { online = r; });
}
}  // namespace

void LsuApiLanguage::CallInfoBaseLanguages(ChainCallback done) { StartCoroutine(Run(std::move(done))); }

// The callback is a by-value parameter, so the coroutine frame keeps it alive across both awaits,
// long after the starting call has returned. Each path calls it once.
engine::Routine LsuApiLanguage::Run(ChainCallback done) {
    bool online = false;
    co_await Probe(online);
    if (!online) co_return done(NO_NETWORK);
    auto& api = GetOrAddComponent<API>(*this);
    // Starting at 0 makes a request that never reports count as a failure, since just 1 leads to a
    // save.
    int code = 0;
    co_await api.WFR_GET_Languages(api.GET_Languages(), [&code](int c) { code = c; });
    Debug::Log("<login><languages> - answered " + std::to_string(code));
    if (code == 1) CatalogueFiles::SaveInfoBaseLanguagesData();
    done(code);
}

void LsuApiIntelligences::CallInfoBaseIntelligences(ChainCallback done) { StartCoroutine(Run(std::move(done))); }

engine::Routine LsuApiIntelligences::Run(ChainCallback done) {
    bool online = false;
    co_await Probe(online);
    if (!online) co_return done(NO_NETWORK);
    auto& api = GetOrAddComponent<API_Intelligence>(*this);
    int code = 0;
    co_await api.WFR_GET_Intelligences(api.GET_Intelligences(), [&code](int c) { code = c; });
    Debug::Log("<login><intelligences> - answered " + std::to_string(code));
    // The save comes before the callback, so a caller told 1 can rely on it having been called
    // already.
    if (code == 1) CatalogueFiles::SaveInfoBasentelligencesData(api.intelligencesInfoBase);
    done(code);
}

void LsuApiBaseItems::CallInfoBaseItems(ChainCallback done) { StartCoroutine(Run(std::move(done))); }

engine::Routine LsuApiBaseItems::Run(ChainCallback done) {
    bool online = false;
    co_await Probe(online);
    if (!online) co_return done(NO_NETWORK);
    auto& api = GetOrAddComponent<API_Item>(*this);
    int code = 0;
    co_await api.WFR_GET_ItemCatalogList(api.GET_ItemCatalogList(), [&code](int c) { code = c; });
    Debug::Log("<login><items> - answered " + std::to_string(code));
    if (code == 1) {
        // The inventory and the file are filled from the same parsed list, so memory and disk
        // agree before the caller hears of it.
        PetInventory::itemCatalogs = API_Item::itemCatalogListParse;
        CatalogueFiles::SaveInfoBaseItemsData(API_Item::itemCatalogListParse);
    }
    done(code);
}

void LsuApiSchool::CallGetSchool() { StartCoroutine(Run()); }

// Without a hub this ends before anything is blocked. After that, each failure exit goes through
// the lambda below, while success leaves the scene blocked for the language review that follows.
engine::Routine LsuApiSchool::Run() {
    LsuManager* h = LsuManager::instance();
    if (!h) co_return;
    UIButtonContinue* button = h->lsuLogin ? h->lsuLogin->buttonContinueLogIn.get() : nullptr;
    if (h->lsuUiElements) h->lsuUiElements->DisableInteraction(true, button);
    // Undoes the waiting state for both failure exits: message shown, interaction freed, login
    // button reset and bar target back at 0, so the parent can try again.
    auto failed = [h](UICloudMessages::CloudMsgGeneral m) {
        if (h->lsuCloud) h->lsuCloud->Say(m);
        if (h->lsuUiElements) h->lsuUiElements->DisableInteraction(false);
        if (h->lsuLogin) h->lsuLogin->ResetLoginButton();
        if (h->lsuBar) h->lsuBar->SetTarget(0.0f);
    };
    bool online = false;
    co_await Probe(online);
    if (!online) co_return failed(UICloudMessages::CloudMsgGeneral::general_need_internet_to_continue);
    // Three states are needed: empty while waiting, true for a school, false for an error. The
    // request is not awaited itself, so the wait further down ends when either callback fills this
    // in, and a callback that set nothing would leave the coroutine waiting.
    std::optional<bool> ok;
    GetOrAddComponent<API_School>(*this).GET_School(
        [&ok](School school) {
            if (DataManager::instance) {
                DataManager::instance->school = std::move(school);
                DataManager::instance->SaveSchoolData();
            }
            ok = true;
        },
        [&ok](std::int64_t code, const std::string&) {
            Debug::LogError("<login><school> - school answered " + std::to_string(code));
            ok = false;
        });
    co_await engine::Wait::Until([&ok] { return ok.has_value(); });
    if (!*ok) co_return failed(UICloudMessages::CloudMsgGeneral::general_was_a_error);
    if (h->lsuUserData) h->lsuUserData->ReviewInitialInfoBaseLanguages();
}

void LsuApiProgress::DownloadAllIntelligences(std::vector<std::int64_t> childIds, ChainCallback done) {
    StartCoroutine(Run(std::move(childIds), std::move(done)));
}

// The language is the outer loop: children 7 and 9 give 7 and 9 in the primary language, then 7
// and 9 in the secondary one, four requests in all. An empty list sends none and reports 1.
engine::Routine LsuApiProgress::Run(std::vector<std::int64_t> childIds, ChainCallback done) {
    auto& api = GetOrAddComponent<API_Intelligence>(*this);
    // Both codes are read once before the first await, so a language change during the download
    // does not affect this run.
    const std::string languages[2] = {SyncRoad::GetIsoCodePrimaryLanguage(), SyncRoad::GetIsoCodeSecondaryLanguage()};
    for (const std::string& iso : languages) {
        for (std::int64_t id : childIds) {
            // Checked before each request, so a connection lost midway stops the run there.
            // Progress saved for earlier pairs stays.
            if (!InternetCheck::CheckInternetFast()) co_return done(NO_NETWORK);
            int code = 0;
            co_await api.WFR_GET_Child_All_Intelligences(api.GET_Child_All_Intelligences(static_cast<int>(id), iso),
                                                         [&code](int c) { code = c; });
            if (code == 1) {
                // The reply is read from the component that all the requests share, so it is
                // stored before the next one starts.
                ChildProgressFiles::SaveIntelligenceChildData(api.intelligencesDataObtained, std::to_string(id), iso);
            } else if (code == 41 || code == 503) {
                co_return done(code);
            } else {
                Debug::LogError("<login><intelligences> - child " + std::to_string(id) + " " + iso + " answered " +
                                std::to_string(code));
            }
        }
    }
    // This 1 means the loop reached its end, not that each child was saved: if all four requests
    // answered 500, they would be logged and the result would still be 1.
    done(1);
}

}  // namespace vandoria
