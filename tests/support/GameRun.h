#pragma once
// Runs the game's executable as a person starts it, driven by a road script: on a data folder
// of its own, with its own configuration folder, headless or on an X display, with the
// environment given (the back-end addresses). Its exit status and what it printed.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture2D.h"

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

    // Keeps the shots beside the executable for whoever looks at a run: road-shots/<name>/,
    // emptied first. Set `executable` before.
    void KeepShotsBeside(const std::string& name);
    // A shot of the run as a picture; an empty one when it is missing or damaged.
    engine::Texture2D Shot(const std::string& name) const;

    // The script's text is written beside the data folder and played.
    GameRunResult Play(const std::string& script, const std::vector<std::string>& extraArguments = {}) const;
};

}  // namespace testsupport
