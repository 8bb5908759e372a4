/*
 * Runs the drop rules around a letter: when a highlight points at a free spot, and how often one
 * element may repeat. PrepareDropHintCountdown hooks an element's callbacks, so that a miss raises
 * a counter and a success clears it; enough misses make MissedDrag place the hint. No hint appears
 * until Awake has found the template and SetLetterToFill has given a letter.
 */
#include "widgets/fillletter/FillLetterWithElementsDynamic.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/bundles/ABManager.h"
#include "util/assets/VFS.h"
#include "widgets/base/PrimitiveModel.h"
#include "widgets/fillletter/DragToFillLetter.h"

namespace vandoria {

ENGINE_COPYABLE(FillLetterWithElementsDynamic);

using namespace engine;

void FillLetterWithElementsDynamic::Awake() {
    PrimitiveModel::RegisterTemplates();
    if (ABManager::instance) {
        hintTemplate = ABManager::instance->GetAsset<ObjectTemplate>("prefabs/2d_red_highlight", "HintRadius");
    } else {
        VFS builtIn("");
        hintTemplate = builtIn.Get<ObjectTemplate>("AssetBundle/Others/HintRadius");
    }
}

void FillLetterWithElementsDynamic::SetLetterToFill(LetterToFill* letter) {
    letterToFill = letter;
    // A null letter keeps the previous difficulty.
    if (letter) difficult = letter->difficult;
}

void FillLetterWithElementsDynamic::ResetLastElementRepetitions() {
    lastRepetitions = 0;
    lastDroppedElementId = "";
}

void FillLetterWithElementsDynamic::PrepareDropHintCountdown(DragToFillLetter* element) {
    Ref<FillLetterWithElementsDynamic> self(this);
    // The callbacks hold a Ref and test it, as the element may outlive this widget; the shared
    // flag is set either way.
    element->onMissDrop = [self] {
        draggedElement = true;
        if (self) self->MissedDrag();
    };
    element->onSuccessDrop = [self] {
        draggedElement = true;
        if (self) self->missedDragCounter = 0;
    };
}

void FillLetterWithElementsDynamic::MissedDrag() {
    ++missedDragCounter;
    // With no letter or a full one the count is kept, so the next miss can bring the hint at once.
    if (missedDragCounter < maxMissedDragToHint || !letterToFill) return;
    if (letterToFill->filledPoints >= letterToFill->maxPoints) return;
    missedDragCounter = 0;
    if (!hintTemplate) return;
    if (GameObject* hint = ObjectTemplates::Instantiate(*hintTemplate)) {
        hint->transform()->SetPosition(GetBestPositionForHint());
        hint->transform()->SetRotation(Quaternion::identity());
    }
}

Vector3 FillLetterWithElementsDynamic::GetBestPositionForHint() const {
    if (!letterToFill) return Vector3::zero();
    const std::vector<LetterDraggingPoint*> free = letterToFill->GetPointsColliders();
    const size_t n = free.size();
    if (n == 0) return Vector3::zero();
    std::vector<int> count(n, 0);
    std::vector<float> sum(n, 0);
    int best = 0;
    // Each point counts its neighbours within hintRadius, itself included at distance 0; the most
    // crowded wins, ties going to the smallest distance sum. With radius 3 and points at x = 0, 1,
    // 2 and 10, the first three count 3 with sums 3, 2 and 3, so x = 1 is chosen.
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            const float d = Vector3::Distance(free[i]->transform()->position(), free[j]->transform()->position());
            if (d < hintRadius) {
                ++count[i];
                sum[i] += d;
            }
        }
        best = std::max(best, count[i]);
    }
    // The first point is only the fallback: the later ones compete for it.
    size_t chosen = 0;
    float minimum = 1000;
    for (size_t i = 1; i < n; ++i) {
        if (count[i] == best && sum[i] < minimum) {
            chosen = i;
            minimum = sum[i];
        }
    }
    return free[chosen]->transform()->position();
}

bool FillLetterWithElementsDynamic::ValidateRepetitions(const std::string& id) {
    if (id == lastDroppedElementId) {
        ++lastRepetitions;
        // With a limit of 3, the first three drops of one id pass and the fourth is refused, as
        // are later ones until another id or a reset.
        if (lastRepetitions >= maxDropRepetitionsByElement) {
            missedDragCounter = 0;
            return false;
        }
    } else {
        ResetLastElementRepetitions();
    }
    lastDroppedElementId = id;
    return true;
}

void FillLetterWithElementsDynamic::DroppedInFullSpace() {
    if (dropSpaceFullAction) dropSpaceFullAction();
}

}  // namespace vandoria
