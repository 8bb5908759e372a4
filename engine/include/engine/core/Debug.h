#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error };

struct LogEntry {
    LogType type;
    std::string message;
};

// The engine's log. `logEnabled` switches printing off (the system does so at wake-up);
// captures still see every line, so tests can assert the system's own log texts.
class Debug {
public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    // An error the user must hear of (a save that failed): printed even while logging is off.
    static void LogErrorAlways(const std::string& message);
    static bool logEnabled();
    static void SetLogEnabled(bool enabled);
    // A line written now would be printed or captured: a costly line is built only then.
    static bool Listening();

    // Records every line while alive (tests).
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<LogEntry>& entries() const { return entries_; }
        // True when some line contains `text`.
        bool Contains(const std::string& text) const;
        size_t Count(const std::string& text) const;
        void Clear() { entries_.clear(); }

    private:
        friend class Debug;
        std::vector<LogEntry> entries_;
    };

private:
    static void Write(LogType type, const std::string& message, bool always = false);
};

}  // namespace engine
