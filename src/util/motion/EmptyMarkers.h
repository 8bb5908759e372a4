#pragma once
// Components with no behaviour, kept on scene objects as markers.
#include "engine/scene/Component.h"

namespace vandoria {

// Marks a toy's pieces in their scenes; does nothing.
class PieceSetup : public engine::Behaviour {};

}  // namespace vandoria
