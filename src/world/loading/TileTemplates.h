#pragma once
// The builder of the world's tile templates ("world_tile"): a box-shaped tile of a kind,
// with its collider, renderer, tile component and the parts its kind needs (portal pieces,
// book, water sound, effector settings, ball). Templates are JSON entries:
//   {"name", "prefab": "world_tile", "kind", "type", "size": [x, y, z], "center": [x, y, z],
//    "color": [r, g, b, a], "tag", "layer", "effector", "parts": [...], "isActivity"}
#include <string>

namespace vandoria::TileTemplates {

inline constexpr const char* BUILDER = "world_tile";
// The resource listing the templates by kind.
inline constexpr const char* PATH_TEMPLATES = "World/TileTemplates";

// Registers the builder with the current player (once).
void Register();

}  // namespace vandoria::TileTemplates
