#pragma once
// Marker props: they do nothing.
#include "engine/scene/Component.h"

namespace vandoria {

class TileCalculator : public engine::Behaviour {};
class TilePoolHandler : public engine::Behaviour {};

}  // namespace vandoria
