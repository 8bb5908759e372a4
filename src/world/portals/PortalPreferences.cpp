/*
 * Stores the two points as six separate floats beside a flag and the world key, under fixed names,
 * so each call replaces what the previous portal saved.
 */
#include "world/portals/PortalPreferences.h"

#include "engine/platform/PlayerPrefs.h"

#include "core/data/DataManager.h"

namespace vandoria::PortalPreferences {

void Save(const engine::Vector3& returnPoint, const engine::Vector3& portalPosition) {
    using engine::PlayerPrefs;
    PlayerPrefs::SetInt(AUTO_POSITION, 1);
    PlayerPrefs::SetFloat("last_x_pos", returnPoint.x);
    PlayerPrefs::SetFloat("last_y_pos", returnPoint.y);
    PlayerPrefs::SetFloat("last_z_pos", returnPoint.z);
    PlayerPrefs::SetFloat("last_portal_x_pos", portalPosition.x);
    PlayerPrefs::SetFloat("last_portal_y_pos", portalPosition.y);
    PlayerPrefs::SetFloat("last_portal_z_pos", portalPosition.z);
    // Without a DataManager the key is overwritten with an empty one, so an earlier world's key
    // doesn't stay beside the new positions.
    PlayerPrefs::SetString(CURRENT_WORLD, DataManager::instance ? DataManager::instance->keyWorld : std::string());
}

}  // namespace vandoria::PortalPreferences
