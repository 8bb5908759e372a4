#pragma once
// Sequence puzzles, second set: four longer levels with stacks; its intro ends on the
// stacks, and the second block added points at the count of the last stack.
#include "games/logic/common/sequences/S1G7_MLV_PR.h"

namespace vandoria {

class S1G7_MLV_PR2 : public S1G7_MLV_PR {
public:
    static constexpr const char* CODE = "S1G7_MLV_PR2";
    static inline const std::vector<std::string> LEVELS = {"R R", "U U L R R", "R R R L U U U L D",
                                                           "U U U U R R U R L L L L"};
    enum class cards { UAC_RPSCPI = 0, UAC_CRPSC = 1 };
    std::vector<std::string> UAC_RPSBPI_IDS, UAC_CRPSB_IDS;
    engine::Ref<UIHandMove> stackQuantityInstruction;
    int actionsAdded = 0;
    // Where the stack-count hint points: the top of the last stack when it came.
    engine::Ref<engine::RectTransform> stackHintTarget;

    S1G7_MLV_PR2();
    // Called when the scene starts: its levels and activity information, then the start
    // steps (it has no debug start).
    void Start() override;
    void OverridedBaseStart() { StartSteps(); }
    engine::Routine Intro() override;
    void SetEvents() override;
    void OnSuccessSequence() override;
    void OnWrongSequence() override;
    engine::Routine OnActionAddedToSequence() override;
    void OnRunningSequence() override;
    void OnDragStart();
    static void Build(engine::Scene);
};

}  // namespace vandoria
