#pragma once
// Sequence puzzles, first set: five levels without stacks.
#include "games/logic/common/sequences/S1G7_MLV_PR.h"

namespace vandoria {

class S1G7_MLV_PR1 : public S1G7_MLV_PR {
public:
    static constexpr const char* CODE = "S1G7_MLV_PR1";
    static inline const std::vector<std::string> LEVELS = {"R R", "R R U", "R R U U", "R R U U L", "D D D L R"};
    enum class cards { UAC_RPSBPI = 0, UAC_CRPSB = 1 };
    std::vector<std::string> UAC_RPSBPI_IDS, UAC_CRPSB_IDS;

    S1G7_MLV_PR1();
    // Called when the scene starts: its levels, the base start, then its activity information.
    void Start() override;
    void OnSuccessSequence() override;
    void OnWrongSequence() override;
    static void Build(engine::Scene);
};

}  // namespace vandoria
