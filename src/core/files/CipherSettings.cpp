#include "core/files/CipherSettings.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"

#include "core/files/Cipher.h"

namespace vandoria {

namespace {

void Apply(std::string& target, const std::string& value, size_t bytes, const char* what, const char* source) {
    if (value.size() == bytes) {
        target = value;
        return;
    }
    engine::Debug::LogWarning(std::string("<cipher> - ") + what + " from " + source + " ignored: wrong length");
}

}  // namespace

CipherSettings CipherSettings::Defaults() {
    return CipherSettings{std::string(Cipher::DEFAULT_NETWORKHASH), std::string(Cipher::DEFAULT_IV_128)};
}

CipherSettings CipherSettings::Load(const std::filesystem::path& dataFolder) {
    CipherSettings settings = Defaults();

    auto text = dataFolder.empty() ? std::nullopt : engine::ReadFile((dataFolder / FILE_NAME).string());
    if (text) {
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_object()) {
            if (auto it = json.find("key"); it != json.end() && it->is_string())
                Apply(settings.key, it->get<std::string>(), Cipher::KEY_BYTES, "key", FILE_NAME);
            if (auto it = json.find("iv"); it != json.end() && it->is_string())
                Apply(settings.iv, it->get<std::string>(), Cipher::IV_BYTES, "iv", FILE_NAME);
        } else {
            engine::Debug::LogWarning(std::string("<cipher> - ") + FILE_NAME + " ignored: not a JSON object");
        }
    }

    if (const char* key = std::getenv(KEY_ENV); key && *key)
        Apply(settings.key, key, Cipher::KEY_BYTES, "key", KEY_ENV);
    if (const char* iv = std::getenv(IV_ENV); iv && *iv) Apply(settings.iv, iv, Cipher::IV_BYTES, "iv", IV_ENV);
    return settings;
}

}  // namespace vandoria
