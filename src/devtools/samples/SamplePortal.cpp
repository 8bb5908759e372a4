/*
 * Opens the portal's game on a tap: the code travels through the static
 * ActivityManager::activityToPlay, and ViewManager then starts the loader.
 */
#include "devtools/samples/SamplePortal.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/host/ActivityManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(SamplePortal);

void SamplePortal::OnMouseUpAsButton() { Open(); }

bool SamplePortal::Open() {
    if (code.empty()) return false;
    if (!ViewManager::instance) {
        engine::Debug::LogWarning("[SamplePortal] no view service; " + code + " not opened");
        return false;
    }
    engine::Debug::Log("[SamplePortal] opening " + code);
    // Set before the loader call, which takes no code itself.
    ActivityManager::activityToPlay = code;
    ViewManager::instance->CallLoaderActivity();
    return true;
}

}  // namespace vandoria
