#pragma once
// A marker among the teleporters; it does nothing.
#include "engine/scene/Component.h"

namespace vandoria {

class TileTeleporterManager : public engine::Behaviour {};

}  // namespace vandoria
