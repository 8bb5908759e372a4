/*
 * Searches the progress of each language in turn and stops at the first one that proves the portal
 * played. Back-end records need some completeness, while a device record counts by its presence
 * alone. A language without either kind of data is passed over.
 */
#include "world/portals/PortalPlayed.h"

#include <sstream>

#include "engine/core/Debug.h"

namespace vandoria {

namespace {

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

std::string Number(float f) {
    std::ostringstream out;
    out << f;
    return out.str();
}

// The caller has checked p.backend. The loop goes on after a hit so that the later matching
// records are logged too.
bool BackendPlayed(const std::string& code, bool runnerRule, const LanguageProgress& p) {
    bool found = false;
    for (const auto& la : p.backend->learningActivities) {
        const bool match = la.slug == code || (runnerRule && Contains(la.slug, MUSIC_RUNNER));
        if (!match) continue;
        if (p.lang == "EN") engine::Debug::Log("<intelligence><portal> " + la.slug + " " + Number(la.completeness));
        if (p.lang == "AR" && la.completeness > 0.0f)
            engine::Debug::Log("<intelligence><portal> - Found from backend data AR:  " + la.slug);
        if (p.lang == "PT" && la.completeness > 0.0f)
            engine::Debug::Log("<intelligence><portal> - Found from backend data PT:  " + la.slug);
        if (la.completeness > 0.0f) found = true;
    }
    return found;
}

bool DevicePlayed(const std::string& code, bool runnerRule, const LanguageProgress& p) {
    for (const auto& a : p.device->activities)
        if (a.name == code || (runnerRule && Contains(a.name, MUSIC_RUNNER))) return true;
    return false;
}

}  // namespace

bool IsPortalPlayed(const std::string& code, const std::string& worldIntelligence,
                    const std::array<LanguageProgress, 4>& progress) {
    // With this rule on, a record of K5_LML_RMN_1 marks K5_LML_RMN_2 as played; in any other world
    // the names must be equal.
    const bool runnerRule = worldIntelligence == "MUS" && Contains(code, MUSIC_RUNNER);
    for (const auto& p : progress) {
        if (p.backend && BackendPlayed(code, runnerRule, p)) return true;
        if (p.device && DevicePlayed(code, runnerRule, p)) return true;
    }
    return false;
}

}  // namespace vandoria
