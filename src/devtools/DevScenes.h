#pragma once
// The developers' tool scenes, each registered by its name; the game's own flow never opens them
// (the executable's --scene NAME does).

namespace vandoria {

// Registers every tool scene by name; called once from RegisterScenes.
void RegisterDevScenes();

}  // namespace vandoria
