#pragma once
#include <functional>
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include "util/drag/LetterToFill.h"

namespace vandoria {

class DragToFillLetter;

// The rules of a fill-the-letter game: a hint highlight after repeated misses, a limit on
// dropping the same element many times in a row, a callback for drops on taken points.
class FillLetterWithElementsDynamic : public engine::Behaviour {
public:
    engine::ObjectTemplatePtr hintTemplate;
    int difficult = 1;
    int missedDragCounter = 0;
    int maxMissedDragToHint = 3;
    engine::Ref<LetterToFill> letterToFill;
    std::function<void()> dropSpaceFullAction;
    float hintRadius = 3;
    int lastRepetitions = 0;
    std::string lastDroppedElementId;
    int maxDropRepetitionsByElement = 3;

    struct State {
        bool draggedElement = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // Set whenever an element reports a miss or a success; the game reads and clears it.
    static inline bool& draggedElement = state().draggedElement;

    // Called when created: the hint template ("HintRadius" of the bundle
    // "prefabs/2d_red_highlight", else "AssetBundle/Others/HintRadius").
    void Awake() override;

    void SetLetterToFill(LetterToFill* letter);
    void ResetLastElementRepetitions();
    void ResetHintCounter() { missedDragCounter = 0; }
    void PrepareDropHintCountdown(DragToFillLetter* element);
    void MissedDrag();
    engine::Vector3 GetBestPositionForHint() const;
    bool ValidateRepetitions(const std::string& id);
    void DroppedInFullSpace();
};

}  // namespace vandoria
