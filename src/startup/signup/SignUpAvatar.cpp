#include "startup/signup/SignUpAvatar.h"

#include <string>

#include "engine/core/Debug.h"

#include "backend/API.h"
#include "core/children/ChildrenManager.h"
#include "core/progress/ChildProgressFiles.h"
#include "startup/login/LsuRegister.h"

namespace vandoria {

bool SignUpAvatar::SaveCustomizations(const engine::Color& bodyColor) {
    if (API::disconnect) return false;
    const int id = ChildrenManager::GetCurrentIDChild();
    if (id == 0) return false;
    const std::string childId = std::to_string(id);
    if (ChildProgressFiles::LoadAvatarProfileData(childId)) return false;  // never overwritten
    nlohmann::ordered_json profile;
    profile["bodyColor"] = LsuRegister::ColorToHex(bodyColor);
    const bool saved = ChildProgressFiles::SaveAvatarProfileData(childId, profile);
    if (!saved) engine::Debug::LogError("<signup><avatar> - the first avatar profile could not be written");
    return saved;
}

}  // namespace vandoria
