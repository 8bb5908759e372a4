#pragma once
// The data folder given to the game (--data or the user's default): refused when it would put
// the child's account at the file-system root, in a top-level system folder or loose in the
// home folder; made when missing, and closed to others (0700) only when this run made it.
#include <string>

namespace vandoria {

// True when `dir` can be the data folder; it exists afterwards. False, with the reason in
// `error`, otherwise.
bool PrepareDataFolder(const std::string& dir, std::string* error);

}  // namespace vandoria
