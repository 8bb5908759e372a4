#pragma once
// The inventory's pet preview: a small stage far above the garden (the hot spot the pet stands
// on, a round floor and a camera drawing it into a picture) and the image showing the picture.
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIPetView;

namespace PetPreviewStage {

// Where the stage stands, out of the garden's sight.
inline const engine::Vector3 kAt(0.0f, 200.0f, 0.0f);

// Makes the stage and, under `spot`, the image of its picture; sets the screen's
// `petPreviewHotSpot` and `previewPetObj` (the floor and camera, hidden until the inventory
// shows the pet).
void Build(UIPetView* view, engine::RectTransform* spot);

}  // namespace PetPreviewStage
}  // namespace vandoria
