/*
 * Describes the installed app and its device to the back end in two plain bodies. Both hold the
 * device uid, platform, system version and app version; one adds the push token and device name,
 * the other the campaign.
 */
#pragma once
#include <string>

#include "backend/records/JsonRecord.h"

namespace vandoria {

// Body of PUT "/parent/info/device".
struct ParentDeviceInfo {
    std::string deviceUid;
    std::string devicePlatform;
    std::string deviceOsVersion;
    std::string appVersion;
    std::string pushToken;
    std::string deviceName;
};
VANDORIA_JSON_RECORD(ParentDeviceInfo, deviceUid, devicePlatform, deviceOsVersion, appVersion, pushToken, deviceName)

// Body of PUT "/parent/info/user": the install campaign and the device.
struct UserAppInfo {
    // The campaign texts stay empty until the caller fills them, like the others here.
    std::string campaignName;
    std::string campaignSource;
    std::string campaignMedium;
    std::string deviceUid;
    std::string devicePlatform;
    std::string deviceOsVersion;
    std::string appVersion;
};
VANDORIA_JSON_RECORD(UserAppInfo, campaignName, campaignSource, campaignMedium, deviceUid, devicePlatform,
                     deviceOsVersion, appVersion)

}  // namespace vandoria
