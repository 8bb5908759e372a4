#include "games/logic/common/coding/CodingTile.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(CodingTile);

// The class's table of virtual functions lives here, so using the class links its copy declaration.
CodingTile::~CodingTile() = default;

}  // namespace vandoria
