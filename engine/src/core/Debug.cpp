/*
 * Sends messages to the registered captures and to std::clog. Both the on/off switch and the
 * capture list live in one shared state, and turning logging off silences the stream but not the
 * captures.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <iostream>

namespace engine {

namespace {
struct LogState {
    bool enabled = true;
    std::vector<Debug::Capture*> captures;
};
LogState& State() {
    // Built on first use, so logging works even from another file's static initialisation.
    static LogState s;
    return s;
}
}  // namespace

void Debug::Log(const std::string& m) { Write(LogType::Log, m); }
void Debug::LogWarning(const std::string& m) { Write(LogType::Warning, m); }
void Debug::LogError(const std::string& m) { Write(LogType::Error, m); }
void Debug::LogErrorAlways(const std::string& m) { Write(LogType::Error, m, true); }
bool Debug::logEnabled() { return State().enabled; }
void Debug::SetLogEnabled(bool enabled) { State().enabled = enabled; }
bool Debug::Listening() { return State().enabled || !State().captures.empty(); }

void Debug::Write(LogType type, const std::string& message, bool always) {
    auto& s = State();
    for (Capture* c : s.captures) c->entries_.push_back({type, message});
    if (!s.enabled && !always) return;
    const char* prefix = type == LogType::Error ? "[error] " : type == LogType::Warning ? "[warning] " : "";
    std::clog << prefix << message << '\n';
}

// The list holds a bare pointer to this object, which the destructor takes out again before the
// pointer goes stale.
Debug::Capture::Capture() { State().captures.push_back(this); }
Debug::Capture::~Capture() {
    auto& v = State().captures;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool Debug::Capture::Contains(const std::string& text) const { return Count(text) > 0; }

// Counts matching messages, not occurrences: a message holding the text twice adds one.
size_t Debug::Capture::Count(const std::string& text) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

}  // namespace engine
