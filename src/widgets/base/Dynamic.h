#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// The common base of the interaction widgets: a tag that lets a game find them.
class Dynamic : public engine::Behaviour {};

}  // namespace vandoria
