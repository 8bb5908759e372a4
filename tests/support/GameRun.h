#pragma once
// Runs the game's executable as a person starts it, driven by a road script: on a data folder
// of its own, with its own configuration folder, headless or on an X display, with the
// environment given (the back-end addresses). Its exit status and what it printed.
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct GameRunResult {
    int status = -1;     // the exit status; -1 when it did not exit by itself
    std::string output;  // standard output and error, interleaved
};

class GameRun {
public:
    std::string executable;
    std::string dataFolder;   // --data; the configuration folder is its "config" subfolder
    std::string shotsFolder;  // --shots
    std::string display;      // DISPLAY; empty: headless
    std::vector<std::pair<std::string, std::string>> environment;
    int timeoutSeconds = 240;  // the run is stopped after this

    // The script's text is written beside the data folder and played.
    GameRunResult Play(const std::string& script, const std::vector<std::string>& extraArguments = {}) const;
};

}  // namespace testsupport
