/*
 * Keeps three campaign values in PlayerPrefs between the moment they are saved and the moment they
 * are deleted. Saving cuts each value to a bounded length, and reading joins the stored values
 * with device details taken afresh from DeviceInfo::Current. The campaign name alone decides
 * whether a campaign counts as present.
 */
#include "core/navigation/CampaignData.h"

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"

#include "core/data/DataManager.h"
#include "core/navigation/DeviceInfo.h"

using engine::Debug;
using engine::PlayerPrefs;

namespace vandoria {

namespace {

// At most MAX_VALUE bytes, never ending inside a UTF-8 sequence.
std::string Bounded(const std::string& value) {
    if (value.size() <= CampaignData::MAX_VALUE) return value;
    // The byte at end is the first one dropped; if it continues a character, end steps back to
    // that character's lead byte. With a two-byte character at 255 and 256, end moves from 256 to
    // 255 and the character is dropped whole.
    std::size_t end = CampaignData::MAX_VALUE;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    return value.substr(0, end);
}

}  // namespace

// All three keys are written each time, so an empty source or medium replaces the one from an
// earlier campaign.
void CampaignData::SaveCampaignData(const UserAppInfo& info) {
    PlayerPrefs::SetString(DataManager::PREF_CAMP_NAME, Bounded(info.campaignName));
    PlayerPrefs::SetString(DataManager::PREF_CAMP_SOURCE, Bounded(info.campaignSource));
    PlayerPrefs::SetString(DataManager::PREF_CAMP_MEDIUM, Bounded(info.campaignMedium));
    Debug::Log("<dynamic_links> Save CampaignData");
}

UserAppInfo CampaignData::GetCampaignData() {
    Debug::Log("<dynamic_links> Get CampaignData");
    const ParentDeviceInfo device = DeviceInfo::Current();
    UserAppInfo info;
    info.deviceUid = device.deviceUid;
    info.devicePlatform = device.devicePlatform;
    info.deviceOsVersion = device.deviceOsVersion;
    info.appVersion = device.appVersion;
    info.campaignName = PlayerPrefs::GetString(DataManager::PREF_CAMP_NAME);
    info.campaignSource = PlayerPrefs::GetString(DataManager::PREF_CAMP_SOURCE);
    info.campaignMedium = PlayerPrefs::GetString(DataManager::PREF_CAMP_MEDIUM);
    return info;
}

void CampaignData::DeleteCampaignData() {
    PlayerPrefs::DeleteKey(DataManager::PREF_CAMP_NAME);
    PlayerPrefs::DeleteKey(DataManager::PREF_CAMP_SOURCE);
    PlayerPrefs::DeleteKey(DataManager::PREF_CAMP_MEDIUM);
    Debug::Log("<dynamic_links> Delete CampaignData");
}

bool CampaignData::ExistsCampaignData() {
    Debug::Log("<dynamic_links> Exists CampaignData");
    // A source or medium stored without a name counts as no campaign.
    return !PlayerPrefs::GetString(DataManager::PREF_CAMP_NAME).empty();
}

}  // namespace vandoria
