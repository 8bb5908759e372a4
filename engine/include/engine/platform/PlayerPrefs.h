#pragma once
#include <string>

namespace engine {

// Small stored values by key: ints, floats and strings. Kept in "playerprefs.json" in the
// data folder, read on first use and written whole and atomically by Save (and when the
// player shuts down). A key read as another type than it holds gives the default.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // False when the file could not be written.
    static bool Save();
    static std::string FilePath();
};

}  // namespace engine
