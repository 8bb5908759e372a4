/*
 * Call gathers the stored campaign into a record and Send reports it in a coroutine. The
 * preferences themselves act as the pending mark: they are erased after answer 1, and an empty
 * campaign name means there is nothing left to report.
 */
#include "startup/login/LsuCampaign.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/endpoints/API_Parent.h"
#include "core/data/DataManager.h"
#include "core/navigation/DeviceInfo.h"
#include "core/offline/InternetCheck.h"
#include "util/scene/GetOrAddComponent.h"

using engine::Debug;
using engine::PlayerPrefs;

namespace vandoria {

ENGINE_COPYABLE(LsuCampaign);

std::optional<UserAppInfo> LsuCampaign::GetCampaignData() {
    UserAppInfo info;
    info.campaignName = PlayerPrefs::GetString(DataManager::PREF_CAMP_NAME);
    // The name alone decides. A stored source or medium without a name still gives no record, and
    // the device data is not read.
    if (info.campaignName.empty()) return std::nullopt;
    info.campaignSource = PlayerPrefs::GetString(DataManager::PREF_CAMP_SOURCE);
    info.campaignMedium = PlayerPrefs::GetString(DataManager::PREF_CAMP_MEDIUM);
    info.deviceUid = engine::SystemInfo::deviceUniqueIdentifier();
    info.devicePlatform = DeviceInfo::PlatformName();
    info.deviceOsVersion = engine::SystemInfo::operatingSystem();
    info.appVersion = engine::Application::version();
    return info;
}

void LsuCampaign::DeleteCampaignData() {
    for (const std::string* key :
         {&DataManager::PREF_CAMP_NAME, &DataManager::PREF_CAMP_SOURCE, &DataManager::PREF_CAMP_MEDIUM})
        PlayerPrefs::DeleteKey(*key);
}

void LsuCampaign::Call() {
    std::optional<UserAppInfo> info = GetCampaignData();
    if (!info) {
        Debug::Log("<dynamic_links><CampaignData is empty>");
        return;
    }
    // Returning here leaves the preferences untouched, so the next Call finds the same campaign.
    if (API::disconnect || !InternetCheck::CheckInternetFast()) return;
    StartCoroutine(Send(std::move(*info)));
}

engine::Routine LsuCampaign::Send(UserAppInfo info) {
    auto& api = GetOrAddComponent<API_Parent>(*this);
    int code = 0;
    co_await api.WFR_PUT_User_AppInfo(api.PUT_User_AppInfo(info), [&code](int c) { code = c; });
    Debug::Log("<dynamic_links> - campaign report answered " + std::to_string(code));
    // The code starts at 0, so a request that never calls back also keeps the campaign.
    if (code == 1) DeleteCampaignData();
}

}  // namespace vandoria
