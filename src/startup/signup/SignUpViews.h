#pragma once
// Builds the sign-up views 1 to 8 of the LoginSignUpAccount scene under `views` and hands
// their fields and options to the sign-up and language steps on the same object.
#include "engine/scene/Transform.h"

namespace vandoria {

class LsuRegister;

void BuildSignUpViews(LsuRegister& reg, engine::Transform* views);

}  // namespace vandoria
