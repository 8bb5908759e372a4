/*
 * Publishes eight fixed option ids in shuffled order through the activity host's shared list when
 * the activity starts, and logs them.
 */
#include "devtools/samples/Activity_Animals.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/host/ActivityManager.h"

namespace vandoria {

ENGINE_COPYABLE(Activity_Animals);

void Activity_Animals::Start() {
    if (!selection) selection = gameObject()->GetComponent<DynamicSelection>();
    // Replaces whatever ids the shared list held before.
    ActivityManager::optionsID = {"jaguar", "dolphin", "elephant", "lizard", "turtle", "nnand", "unicorn", "yeti"};
    ActivityManager::DisorderOptionsID(ActivityManager::optionsID);
    std::string ids;
    // The separator goes before each id except the first, so none trails.
    for (const std::string& id : ActivityManager::optionsID) ids += (ids.empty() ? "" : ", ") + id;
    engine::Debug::Log("[Activity_Animals] options: " + ids);
}

}  // namespace vandoria
