/*
 * Collects the device's details and sends them to the back end through a coroutine. SaveDeviceInfo
 * makes the quick checks and starts Send, which waits for a push token, adds it to the record and
 * makes the API call. The saved flag in PlayerPrefs is set only at the very end, so leaving at an
 * earlier step lets a later call try again.
 */
#include "core/navigation/DeviceInfo.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"

#include "backend/endpoints/API_Parent.h"
#include "core/analytics/VandoriaAnalytics.h"
#include "core/data/DataManager.h"
#include "core/offline/InternetCheck.h"

using engine::Debug;
using engine::PlayerPrefs;

namespace vandoria {

// These names go into the device record and the campaign data as they stand, so changing a
// spelling changes what is reported. A value outside the cases falls through to "Unknown".
std::string DeviceInfo::PlatformName() {
    using P = engine::RuntimePlatform;
    switch (engine::Application::platform()) {
        case P::LinuxPlayer: return "LinuxPlayer";
        case P::Android: return "Android";
        case P::IPhonePlayer: return "IPhonePlayer";
        case P::WindowsPlayer: return "WindowsPlayer";
        case P::OSXPlayer: return "OSXPlayer";
        case P::LinuxEditor: return "LinuxEditor";
        case P::WindowsEditor: return "WindowsEditor";
        case P::OSXEditor: return "OSXEditor";
    }
    return "Unknown";
}

ParentDeviceInfo DeviceInfo::Current() {
    ParentDeviceInfo info;
    info.appVersion = engine::Application::version();
    info.deviceName = engine::SystemInfo::deviceName();
    info.deviceOsVersion = engine::SystemInfo::operatingSystem();
    info.devicePlatform = PlatformName();
    info.deviceUid = engine::SystemInfo::deviceUniqueIdentifier();
    return info;
}

void DeviceInfo::SaveDeviceInfo(engine::Behaviour& owner) {
    // Tested before the network, so once the record has been accepted a call costs one preference
    // read.
    if (PlayerPrefs::GetInt(DataManager::API_DEVICE_INFO_SAVED) != 0) {
        Debug::Log("<device_info> Device data already saved.");
        return;
    }
    if (!InternetCheck::CheckInternetFast()) return;
    Debug::Log("<device_info> Internet and API ok, trying to save device info.");
    owner.StartCoroutine(Send(&owner));
}

engine::Routine DeviceInfo::Send(engine::Behaviour* owner) {
    ParentDeviceInfo info = Current();
    // The record goes with the push token, which is asked for only once analytics are up.
    if (!VandoriaAnalytics::sdkInitialized) co_return;
    // The request is polled once per frame, and the shared pointer held by the coroutine keeps it
    // alive across those waits.
    std::shared_ptr<engine::PushTokenRequest> token = engine::Platform::RequestPushToken();
    while (!token->isDone()) co_await engine::Wait::EndOfFrame();
    if (!token->succeeded) co_return;
    info.pushToken = token->token;
    // Reuses an API_Parent already on the owner, so repeated attempts don't pile up components.
    auto* api = owner->GetComponent<API_Parent>();
    if (!api) api = owner->gameObject()->AddComponent<API_Parent>();
    // Starts at 0 so that a request whose callback never runs counts as a failure. The callback
    // writes to this local by reference, which works because the coroutine's frame lasts through
    // the await.
    int code = 0;
    co_await api->WFR_PUT_Parent_DeviceInfo(api->PUT_Parent_DeviceInfo(info), [&code](int c) { code = c; });
    if (code == 1) {
        PlayerPrefs::SetInt(DataManager::API_DEVICE_INFO_SAVED, 1);
        Debug::Log("<device_info><api> - Success");
    } else {
        Debug::LogError("<device_info><api> - ERROR - General");
    }
}

}  // namespace vandoria
