#pragma once
// The new child's first avatar profile: the sign-up companion's avatar takes the body colour
// chosen at sign-up and saves it as the child's profile (AvatarProfile::SaveCustomizations)
// once the new parent's children are stored.
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class AvatarProfile;

class SignUpAvatar {
public:
    // The avatar of the sign-up companion `companion` (added, without loading a saved look,
    // when it has none); null without a companion.
    static AvatarProfile* Of(engine::GameObject* companion);
    // Paints `bodyColor` on that avatar and saves the current child's profile file. False when
    // nothing was written: no companion or current child, a profile already there (a child's
    // look is never overwritten here), or the developer switch API::disconnect on.
    static bool SaveCustomizations(engine::GameObject* companion, const engine::Color& bodyColor);
};

}  // namespace vandoria
