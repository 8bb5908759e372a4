#pragma once
// The install campaign report sent when the login scene starts: the stored campaign's name,
// source and medium with the device, sent once the device has a network; the stored
// campaign is deleted only when the back end took it, so a failure is tried again at the
// next start. Nothing is shown either way.
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "backend/records/ParentDeviceInfo.h"

namespace vandoria {

class LsuCampaign : public engine::Behaviour {
public:
    // The stored campaign (its name set) with this device's data; none without one.
    static std::optional<UserAppInfo> GetCampaignData();
    static void DeleteCampaignData();

    // Sends the stored campaign, if any.
    void Call();

private:
    engine::Routine Send(UserAppInfo info);
};

}  // namespace vandoria
