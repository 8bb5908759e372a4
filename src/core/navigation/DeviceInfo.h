#pragma once
// The device information sent to the back end once per installation: retried each time the
// houses menu starts until the back end takes it.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "backend/records/ParentDeviceInfo.h"

namespace vandoria {

class DeviceInfo {
public:
    // The name of a runtime platform as the back end records it ("Android", "IPhonePlayer").
    static std::string PlatformName();
    // This device's record (no push token).
    static ParentDeviceInfo Current();
    // Sends the record on `owner` unless API_DEVICE_INFO_SAVED is set or the device has no
    // network, and only once analytics are initialised and a push token was obtained;
    // success sets API_DEVICE_INFO_SAVED to 1, any failure leaves it for next time.
    static void SaveDeviceInfo(engine::Behaviour& owner);

private:
    static engine::Routine Send(engine::Behaviour* owner);
};

}  // namespace vandoria
