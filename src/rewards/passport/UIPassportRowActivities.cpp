#include "rewards/passport/UIPassportRowActivities.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(UIPassportRowActivities);

// The class's table of virtual functions lives here, so using the class links its copy.
UIPassportRowActivities::~UIPassportRowActivities() = default;

}  // namespace vandoria
