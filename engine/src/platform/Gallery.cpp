/*
 * Checks the names of a screenshot request, records it and hands it to the installed saver.
 */
#include "engine/platform/Gallery.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
struct State {
    Gallery::Saver saver;
    std::vector<Gallery::Request> requests;
};
State& state() { return StaticReset::Of<State>(); }
}  // namespace

// Separators, "." and ".." are refused because they could lead a path out of its folder, and a NUL
// because it would end the path early in C calls.
bool Gallery::PlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

bool Gallery::SaveScreenshot(const std::string& file, const std::string& album, const std::string& type) {
    if (!PlainName(file) || !PlainName(album) || !PlainName(type)) {
        Debug::LogError("[gallery] refused picture name \"" + file + "\" in \"" + album + "\"");
        return false;
    }
    Request r{file, album, type};
    // Recorded before the saver runs, so requests() also lists saves that failed, but not refused
    // names.
    state().requests.push_back(r);
    // Without a saver, recording the request counts as success.
    if (!state().saver) return true;
    if (!state().saver(r)) {
        Debug::LogError("[gallery] could not save " + album + "/" + file + "." + type);
        return false;
    }
    return true;
}

void Gallery::SetSaver(Saver saver) { state().saver = std::move(saver); }

const std::vector<Gallery::Request>& Gallery::requests() { return state().requests; }

}  // namespace engine
