#pragma once
// Sequence puzzles, one level of three moves; no activity information, so it records
// nothing. Not in the catalogue, so not registered.
#include "games/logic/common/sequences/S1G7_MLV_PR.h"

namespace vandoria {

class S1G7_MLV_PR3 : public S1G7_MLV_PR {
public:
    static constexpr const char* CODE = "S1G7_MLV_PR3";
    // Called when the scene starts: its level, then the base start.
    void Start() override;
    // No activity was loaded: the finish view would save the host's leftovers, so it is
    // not shown; a log line says so.
    void LevelsCompleted() override;
    static void Build(engine::Scene);
};

}  // namespace vandoria
