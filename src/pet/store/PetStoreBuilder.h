#pragma once
// The pet screen's store and inventory as the scene shows them: the store button, the two
// views with their tabs, the item window, the not-enough-coins window and the templates of
// cards, rows, slots, worn items and item options, linked into the screen.
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIPetView;

namespace PetStoreBuilder {

// Builds under the screen's canvas `root` and links everything into `view`.
void Build(UIPetView* view, engine::RectTransform* root);

}  // namespace PetStoreBuilder

}  // namespace vandoria
