#pragma once
// The install campaign (name, source, medium) kept in the preferences until it is reported
// with the device's details.
#include "backend/records/ParentDeviceInfo.h"

namespace vandoria {

class CampaignData {
public:
    // Longest value kept; longer ones are cut there.
    static constexpr std::size_t MAX_VALUE = 256;

    // Stores the three campaign values of `info` (PREF_CAMP_NAME, _SOURCE, _MEDIUM).
    static void SaveCampaignData(const UserAppInfo& info);
    // This device's details with the stored campaign values.
    static UserAppInfo GetCampaignData();
    static void DeleteCampaignData();
    // A campaign name is stored.
    static bool ExistsCampaignData();
};

}  // namespace vandoria
