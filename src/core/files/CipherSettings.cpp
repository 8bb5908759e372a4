/*
 * Chooses the key and vector for the local files. Load starts from the built-in pair, lets the
 * settings file in the data folder and then the environment replace either value, and turns to the
 * installation's own pair when neither source supplied a usable one. That pair is read from the
 * configuration folder, or drawn at random and stored there when no such file exists. Each failure
 * along the way is logged and leaves a complete pair in use, so Load has no error result.
 */
#include "core/files/CipherSettings.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>
#include <sys/random.h>
#include <sys/stat.h>

#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"

#include "core/files/Cipher.h"

namespace vandoria {

namespace {

// True only when the value was taken over; Load collects these results to learn whether a source
// named a value. The length is counted in bytes, so a non-ASCII character counts more than once.
bool Apply(std::string& target, const std::string& value, size_t bytes, const char* what, const char* source) {
    if (value.size() == bytes) {
        target = value;
        return true;
    }
    engine::Debug::LogWarning(std::string("<cipher> - ") + what + " from " + source + " ignored: wrong length");
    return false;
}

// `count` printable characters from the system's random source; nothing when it fails.
std::optional<std::string> RandomText(size_t count) {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&*+-.:=?@^_~";
    std::string text;
    while (text.size() < count) {
        unsigned char bytes[64];
        // The call may deliver fewer bytes than asked for, so n bounds the loop below and the
        // outer loop asks again until the text is full.
        ssize_t n = ::getrandom(bytes, sizeof bytes, 0);
        if (n <= 0) return std::nullopt;
        // Only bytes below the largest multiple of the alphabet's size, so every character is
        // equally likely.
        const unsigned limit = 256 - 256 % kAlphabet.size();
        // The alphabet has 78 characters, so the limit is 256 - 22 = 234. Bytes from 234 up are
        // dropped, and the others reach each character exactly three times.
        for (ssize_t i = 0; i < n && text.size() < count; ++i)
            if (bytes[i] < limit) text.push_back(kAlphabet[bytes[i] % kAlphabet.size()]);
    }
    return text;
}

// The installation's pair from `folder`, made and stored on first use. Nothing when it can be
// neither read nor stored: a pair that is not kept would make every file unreadable next run.
std::optional<CipherSettings> InstallationPair(const std::filesystem::path& folder) {
    const std::string path = (folder / CipherSettings::INSTALL_FILE_NAME).string();
    std::error_code ec;
    // Looks at the entry itself without following a link, so a link to a missing target also
    // counts as present and is not replaced by a new pair.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        auto text = engine::ReadFile(path);
        // Parsing runs without exceptions: broken text gives a discarded value, which fails the
        // is_object test below just like a file that could not be read.
        auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        CipherSettings pair;
        // A missing member reads as "" and fails the length test, so a half-filled file is never
        // used in part.
        if (json.is_object() && json.value("key", "").size() == Cipher::KEY_BYTES &&
            json.value("iv", "").size() == Cipher::IV_BYTES) {
            pair.key = json["key"].get<std::string>();
            pair.iv = json["iv"].get<std::string>();
            return pair;
        }
        // Never replaced: files may be enciphered with what it held.
        engine::Debug::LogError(std::string("<cipher> - ") + CipherSettings::INSTALL_FILE_NAME +
                                " not readable; using the built-in key");
        return std::nullopt;
    }
    auto key = RandomText(Cipher::KEY_BYTES);
    auto iv = RandomText(Cipher::IV_BYTES);
    if (!key || !iv) {
        engine::Debug::LogError("<cipher> - no random source; using the built-in key");
        return std::nullopt;
    }
    // Also resets ec, which the look at the absent file may have set; the test below depends on
    // that.
    std::filesystem::create_directories(folder, ec);
    ::chmod(folder.c_str(), 0700);
    std::string error;
    const nlohmann::json json = {{"key", *key}, {"iv", *iv}};
    // The new pair is returned only once it is stored. After a failed folder creation the write is
    // not tried.
    if (ec || !engine::WriteFileAtomic(path, json.dump(), &error, false)) {
        engine::Debug::LogError("<cipher> - installation key not stored; using the built-in key");
        return std::nullopt;
    }
    engine::Debug::Log("<cipher> - installation key created");
    return CipherSettings{std::move(*key), std::move(*iv)};
}

// Whether `path` is `folder` or below it.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    // Resolves links and ".." in the part of the path that exists, so the test also works for a
    // folder not created yet.
    const auto p = std::filesystem::weakly_canonical(path, ec);
    const auto f = std::filesystem::weakly_canonical(folder, ec);
    // Compares whole path components, so "/data2" does not count as inside "/data". The folder
    // contains the path when all its components matched; the second test below allows for the
    // empty last component that a trailing slash leaves.
    auto [fi, pi] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return fi == f.end() || (std::next(fi) == f.end() && fi->empty());
}

}  // namespace

CipherSettings CipherSettings::Defaults() {
    return CipherSettings{std::string(Cipher::DEFAULT_NETWORKHASH), std::string(Cipher::DEFAULT_IV_128)};
}

// Load reads this folder when it runs, so set it first; pairs already loaded do not change.
void CipherSettings::SetConfigFolder(std::filesystem::path folder) { state().configFolder = std::move(folder); }

const std::filesystem::path& CipherSettings::ConfigFolder() { return state().configFolder; }

CipherSettings CipherSettings::Load(const std::filesystem::path& dataFolder) {
    CipherSettings settings = Defaults();
    // Becomes true when either value is taken from the file or the environment. A key without a
    // vector is thus paired with the built-in vector, not with the installation's.
    bool named = false;

    auto text = dataFolder.empty() ? std::nullopt : engine::ReadFile((dataFolder / FILE_NAME).string());
    if (text) {
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_object()) {
            if (auto it = json.find("key"); it != json.end() && it->is_string())
                named |= Apply(settings.key, it->get<std::string>(), Cipher::KEY_BYTES, "key", FILE_NAME);
            if (auto it = json.find("iv"); it != json.end() && it->is_string())
                named |= Apply(settings.iv, it->get<std::string>(), Cipher::IV_BYTES, "iv", FILE_NAME);
        } else {
            engine::Debug::LogWarning(std::string("<cipher> - ") + FILE_NAME + " ignored: not a JSON object");
        }
    }

    // Read after the file, so the environment wins where both name a value. An empty variable
    // counts as unset.
    if (const char* key = std::getenv(KEY_ENV); key && *key)
        named |= Apply(settings.key, key, Cipher::KEY_BYTES, "key", KEY_ENV);
    if (const char* iv = std::getenv(IV_ENV); iv && *iv)
        named |= Apply(settings.iv, iv, Cipher::IV_BYTES, "iv", IV_ENV);

    // A pair stored inside the data folder would lie beside the files it enciphers, so that
    // placing is refused and the built-in pair stays.
    if (!named && !ConfigFolder().empty()) {
        if (Inside(ConfigFolder(), dataFolder))
            engine::Debug::LogError("<cipher> - configuration folder inside the data folder; using the built-in key");
        else if (auto own = InstallationPair(ConfigFolder()))
            settings = std::move(*own);
    }
    return settings;
}

}  // namespace vandoria
