#pragma once
#include <filesystem>
#include <string>

#include "engine/core/StaticReset.h"

namespace vandoria {

// Key and initialisation vector of the local-file cipher. Defaults are the built-in values; a
// settings file in the data folder, then the environment, may replace either one. With neither
// and a configuration folder set, the installation's own pair is used: generated at random on
// first run and kept there in INSTALL_FILE_NAME (mode 0600, outside the data folder it protects).
// Values of the wrong length are ignored (with a warning that never shows the value).
struct CipherSettings {
    static constexpr const char* KEY_ENV = "VANDORIA_FILE_KEY";
    static constexpr const char* IV_ENV = "VANDORIA_FILE_IV";
    // {"key": "...", "iv": "..."} in the data folder; either member may be absent.
    static constexpr const char* FILE_NAME = "file_cipher_settings.json";
    // {"key": "...", "iv": "..."} in the configuration folder, written by this installation.
    static constexpr const char* INSTALL_FILE_NAME = "file_cipher_key.json";

    std::string key;
    std::string iv;

    // The built-in pair.
    static CipherSettings Defaults();
    // Defaults, then the file in `dataFolder` (when it exists), then the environment; when none
    // of them names a key, the installation's pair (see SetConfigFolder).
    static CipherSettings Load(const std::filesystem::path& dataFolder);

    // Where the installation's pair is kept; empty (the default) keeps the built-in pair.
    static void SetConfigFolder(std::filesystem::path folder);
    static const std::filesystem::path& ConfigFolder();

private:
    struct State {
        std::filesystem::path configFolder;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
};

}  // namespace vandoria
