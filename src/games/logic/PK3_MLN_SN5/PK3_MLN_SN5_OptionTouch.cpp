/*
 * Records a touch on a number button with the activity host, as one attempt and one card result
 * under "UAC_RCN". Right or wrong is read from the button's OptionTextual as it stands at the time
 * of the call.
 */
#include "games/logic/PK3_MLN_SN5/PK3_MLN_SN5_OptionTouch.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/host/ActivityManager.h"
#include "games/logic/PK3_MLN_SN5/PK3_MLN_SN5.h"
#include "ui/options/OptionTextual.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_MLN_SN5_OptionTouch);

void PK3_MLN_SN5_OptionTouch::Touch() {
    const std::string n = std::to_string(PK3_MLN_SN5::nchoosed);
    engine::Debug::Log(" - Touch " + n);
    auto* option = GetComponent<OptionTextual>();
    ActivityManager* host = ActivityManager::instance;
    // A button without an OptionTextual, or a touch with no host, is logged but not recorded.
    if (!option || !host) return;
    // The concept is the count asked for, not the number touched.
    host->AddAttempt("UAC_RCN", n, option->correct);
    host->SetOptionInCard(option->correct, "UAC_RCN", n, false);
}

}  // namespace vandoria
