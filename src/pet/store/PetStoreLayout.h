#pragma once
// The sizes of the pet store and inventory for a canvas, by orientation and device class.
// A square canvas keeps the sizes of the last layout.
#include "core/view/DeviceMetrics.h"

namespace vandoria {

struct PetStoreLayout {
    int columns = 4;
    float wBanner = 0, hBanner = 0, wWindows = 0, wTab = 0;
    float hCard = 0;

    // `last` is what a square canvas keeps.
    static PetStoreLayout For(ORIENTATION_SCREEN orientation, bool tablet, bool television, float w, float h,
                              const PetStoreLayout& last);
};

struct PetInventoryLayout {
    int rows = 0, perRow = 0;
    float rowHeight = 0, badgeHeight = 0, spacing = 0;
    int slots() const { return rows * perRow; }

    // On a square canvas there is no grid (no rows) and the sizes of `last` stay.
    static PetInventoryLayout For(ORIENTATION_SCREEN orientation, bool tablet, float w, const PetInventoryLayout& last);
};

}  // namespace vandoria
