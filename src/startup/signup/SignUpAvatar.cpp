/*
 * Writes a new child's first avatar profile: it paints the companion's avatar, saves it, then
 * reads the file back to learn whether that worked. Of runs before the other checks, so the avatar
 * component may be added even when nothing is saved.
 */
#include "startup/signup/SignUpAvatar.h"

#include <string>

#include "engine/core/Debug.h"

#include "backend/API.h"
#include "companion/avatar/AvatarProfile.h"
#include "companion/world/AvatarBodyParts.h"
#include "core/children/ChildrenManager.h"
#include "core/progress/ChildProgressFiles.h"

namespace vandoria {

AvatarProfile* SignUpAvatar::Of(engine::GameObject* companion) {
    if (!companion) return nullptr;
    if (auto* profile = companion->GetComponent<AvatarProfile>()) return profile;
    if (!companion->GetComponent<AvatarBodyParts>()) companion->AddComponent<AvatarBodyParts>();
    auto* profile = companion->AddComponent<AvatarProfile>();
    // Switched off before SaveCustomizations calls EnsureStart, so that starting the profile does
    // not load a saved look.
    profile->loadProfile = false;
    return profile;
}

bool SignUpAvatar::SaveCustomizations(engine::GameObject* companion, const engine::Color& bodyColor) {
    AvatarProfile* profile = Of(companion);
    if (!profile || API::disconnect) return false;
    const int id = ChildrenManager::GetCurrentIDChild();
    // An id of 0 means there is no current child to save for.
    if (id == 0) return false;
    const std::string childId = std::to_string(id);
    if (ChildProgressFiles::LoadAvatarProfileData(childId)) return false;
    profile->EnsureStart();
    profile->SetBodyColor(bodyColor, false);
    profile->SaveCustomizations();
    const bool saved = ChildProgressFiles::LoadAvatarProfileData(childId).has_value();
    if (!saved) engine::Debug::LogError("<signup><avatar> - the first avatar profile could not be written");
    return saved;
}

}  // namespace vandoria
