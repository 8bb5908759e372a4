#pragma once
// The whole run of the game's executable, from its command line to its exit status.
#include <functional>

namespace vandoria {

// Parses the options, opens the first scene and runs the player loop until the game quits.
// `registerMore`, when given, registers scenes beside the build list (a test build's games).
int GameMain(int argc, char** argv, const std::function<void()>& registerMore = {});

}  // namespace vandoria
