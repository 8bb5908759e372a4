#include "engine/platform/PlayerPrefs.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/platform/Application.h"
#include "engine/platform/SaveRetry.h"
#include "engine/scene/Player.h"

namespace engine {

namespace {
constexpr int kMaxDepth = 16;

struct PrefsStore : PlayerService {
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
    bool dirty = false;
    // The file on disk could not be read and no copy of it could be kept: never written over.
    bool locked = false;
    std::string path;

    // Never throws: a destructor that threw would end the process and lose the values.
    ~PrefsStore() override {
        if (dirty) Write(false);
    }
    void EnsureLoaded() {
        std::string p = (std::filesystem::path(Application::persistentDataPath()) / "playerprefs.json").string();
        if (loaded && p == path) return;
        path = p;
        loaded = true;
        locked = false;
        values = nlohmann::json::object();
        // Temporary files of earlier writes killed midway, here and beside the account.
        RemoveStaleTempFiles(Application::persistentDataPath());
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;
        auto text = ReadFile(path);
        if (text) {
            // Preferences are flat; anything nested deeper is damage, and would be written
            // back through a recursive writer.
            bool tooDeep = false;
            nlohmann::json::parser_callback_t watch = [&tooDeep](int depth, nlohmann::json::parse_event_t,
                                                                 nlohmann::json&) {
                if (depth > kMaxDepth) tooDeep = true;
                return !tooDeep;
            };
            auto parsed = nlohmann::json::parse(*text, watch, false);
            if (!tooDeep && parsed.is_object()) {
                values = std::move(parsed);
                return;
            }
        }
        // Kept under its own name before the empty store may be saved over it.
        std::string error;
        if (auto kept = KeepDamagedCopy(path, &error)) {
            Debug::LogWarning("Stored preferences could not be read; kept as " +
                              std::filesystem::path(*kept).filename().string() + ", starting empty");
        } else {
            locked = true;
            Debug::LogError("Stored preferences could not be read nor copied (" + error +
                            "); starting empty, the file is left untouched");
        }
    }
    // A failure is printed even while logging is off and, when `retry`, tried again later.
    // Never throws.
    bool Write(bool retry = true) noexcept {
        if (path.empty() || locked) return false;
        try {
            // A string that is not valid UTF-8 is written with its bad bytes replaced (U+FFFD),
            // not refused: one bad value must not cost every other.
            const std::string text = values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            std::string error;
            if (WriteFileAtomic(path, text, &error)) {
                dirty = false;
                return true;
            }
            Debug::LogErrorAlways("Preferences not written: " + error);
            if (retry) SaveRetry::Schedule("preferences", [] { return PlayerPrefs::Save(); });
        } catch (...) {
        }
        return false;
    }
};
PrefsStore& P() {
    auto& s = Player::Current().Service<PrefsStore>();
    s.EnsureLoaded();
    return s;
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) {
    auto& v = P().values;
    auto it = v.find(key);
    return it != v.end() && it->is_number_integer() ? it->get<int>() : def;
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    auto& s = P();
    s.values[key] = value;
    s.dirty = true;
}
float PlayerPrefs::GetFloat(const std::string& key, float def) {
    auto& v = P().values;
    auto it = v.find(key);
    return it != v.end() && it->is_number_float() ? it->get<float>() : def;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    auto& s = P();
    s.values[key] = static_cast<double>(value);
    s.dirty = true;
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    auto& v = P().values;
    auto it = v.find(key);
    return it != v.end() && it->is_string() ? it->get<std::string>() : def;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    auto& s = P();
    s.values[key] = value;
    s.dirty = true;
}
bool PlayerPrefs::HasKey(const std::string& key) { return P().values.contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = P();
    s.values.erase(key);
    s.dirty = true;
}
void PlayerPrefs::DeleteAll() {
    auto& s = P();
    s.values = nlohmann::json::object();
    s.dirty = true;
}
bool PlayerPrefs::Save() { return P().Write(); }
std::string PlayerPrefs::FilePath() { return P().path; }

}  // namespace engine
