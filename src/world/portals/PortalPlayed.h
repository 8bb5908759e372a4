#pragma once
// Whether a portal's activity counts as played, from the child's progress in the four
// languages: back-end records with progress, else any device record of the activity.
#include <array>
#include <optional>
#include <string>

#include "backend/records/IntelligenceDataChild.h"
#include "core/progress/IntelligenceData.h"

namespace vandoria {

struct LanguageProgress {
    std::string lang;  // "ES", "EN", "AR", "PT"
    std::optional<IntelligenceDataChild> backend;
    std::optional<IntelligenceData> device;
};

// The music-runner family: in the musical world any of its levels marks all of them played.
inline constexpr const char* MUSIC_RUNNER = "K5_LML_RMN";

bool IsPortalPlayed(const std::string& code, const std::string& worldIntelligence,
                    const std::array<LanguageProgress, 4>& progress);

}  // namespace vandoria
