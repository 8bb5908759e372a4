/*
 * Names the activity in ActivityManager::activityToPlay, then calls the loader, so the name is in
 * place before the call.
 */
#include "devtools/samples/TestOpenActivity.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/host/ActivityManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(TestOpenActivity);

void TestOpenActivity::Start() {
    // Returning here leaves activityToPlay as it was.
    if (!ViewManager::instance) {
        engine::Debug::LogWarning("[TestOpenActivity] no view service; " + std::string(ACTIVITY) + " not opened");
        return;
    }
    ActivityManager::activityToPlay = ACTIVITY;
    ViewManager::instance->CallLoaderActivity();
}

}  // namespace vandoria
