/*
 * Polls the flag that CollisionDetector raises after a merge and clears it before playing, so a
 * merge is used up even with no source or clip.
 */
#include "games/logic/K6_MLV_CNB/CellsWatcher.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "games/logic/K6_MLV_CNB/CollisionDetector.h"

namespace vandoria::Cells {

ENGINE_COPYABLE(CellsWatcher);

void CellsWatcher::Awake() {
    if (!source) source = GetComponent<engine::AudioSource>();
}

void CellsWatcher::Update() {
    if (!CollisionDetector::mixingCellsSuccess) return;
    CollisionDetector::mixingCellsSuccess = false;
    if (source && soundClip) source->PlayOneShot(soundClip);
}

}  // namespace vandoria::Cells
