#pragma once
// The heading line above a group of student cards (an initial or an age).
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UIHeaderLineStudentsCardsProfiles : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textHeader;
};

}  // namespace vandoria
