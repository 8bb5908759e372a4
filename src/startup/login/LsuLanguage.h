#pragma once
// Aligns the application's language with the logged parent's.
#include "engine/scene/Component.h"

namespace vandoria {

class LsuLanguage : public engine::Behaviour {
public:
    void SetLanguageUserLogged();
};

}  // namespace vandoria
