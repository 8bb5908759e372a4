#pragma once
#include <filesystem>
#include <string>

namespace vandoria {

// Key and initialisation vector of the local-file cipher. Defaults are the built-in values; a
// settings file in the data folder, then the environment, may replace either one. Values of the
// wrong length are ignored (with a warning that never shows the value).
struct CipherSettings {
    static constexpr const char* KEY_ENV = "VANDORIA_FILE_KEY";
    static constexpr const char* IV_ENV = "VANDORIA_FILE_IV";
    // {"key": "...", "iv": "..."} in the data folder; either member may be absent.
    static constexpr const char* FILE_NAME = "file_cipher_settings.json";

    std::string key;
    std::string iv;

    // The built-in pair.
    static CipherSettings Defaults();
    // Defaults, then the file in `dataFolder` (when it exists), then the environment.
    static CipherSettings Load(const std::filesystem::path& dataFolder);
};

}  // namespace vandoria
