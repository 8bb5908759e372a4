/*
 * Works out store and inventory sizes as fractions of the canvas. Both functions start from a copy
 * of the last layout and overwrite what the orientation decides, so untouched fields carry over.
 */
#include "pet/store/PetStoreLayout.h"

namespace vandoria {

PetStoreLayout PetStoreLayout::For(ORIENTATION_SCREEN orientation, bool tablet, bool television, float w, float h,
                                   const PetStoreLayout& last) {
    PetStoreLayout l = last;
    // Tested before portrait, so a television in portrait also gets four columns. A width of 1000
    // gives a banner of 250 by 50, windows of 200 and tabs of 100.
    if (orientation == ORIENTATION_SCREEN::landscape || (television && orientation != ORIENTATION_SCREEN::squared)) {
        l.columns = 4;
        l.wBanner = 0.25f * w;
        l.hBanner = l.wBanner / 5.0f;
        l.wWindows = 0.2f * w;
        l.wTab = 0.1f * w;
    } else if (orientation == ORIENTATION_SCREEN::portrait && tablet) {
        l.columns = 3;
        l.wBanner = 0.5f * w;
        l.hBanner = l.wBanner / 5.0f;
        l.wWindows = 0.5f * w;
        l.wTab = 0.2f * w;
    } else if (orientation == ORIENTATION_SCREEN::portrait) {
        l.columns = 2;
        l.wBanner = 0.65f * w;
        l.hBanner = l.wBanner / 4.5f;
        l.wWindows = 0.8f * w;
        l.wTab = 0.3f * w;
    }
    // Set for every orientation, square included: a height of 600 gives 168 on a tablet, otherwise
    // 210.
    l.hCard = h * (tablet ? 0.28f : 0.35f);
    return l;
}

// The grid takes 80 percent of the width: in landscape 1000 gives 800, hence eight slots of 100
// with badges of 30.
PetInventoryLayout PetInventoryLayout::For(ORIENTATION_SCREEN orientation, bool tablet, float w,
                                           const PetInventoryLayout& last) {
    const float c = 0.8f * w;
    PetInventoryLayout l = last;
    switch (orientation) {
        case ORIENTATION_SCREEN::landscape:
            l.rows = 6;
            l.perRow = 8;
            l.rowHeight = c / 8.0f;
            l.badgeHeight = 0.3f * l.rowHeight;
            l.spacing = tablet ? 25.0f : 10.0f;
            break;
        case ORIENTATION_SCREEN::portrait:
            l.rows = 6;
            l.perRow = 4;
            l.rowHeight = tablet ? c / 4.0f + 1.0f : c / 4.0f;
            l.badgeHeight = (tablet ? 0.25f : 0.3f) * l.rowHeight;
            l.spacing = tablet ? 25.0f : 10.0f;
            break;
        case ORIENTATION_SCREEN::squared:
            // Zero rows make slots() return 0, while row height, badge and spacing stay.
            l.rows = 0;
            l.perRow = 0;
            break;
    }
    return l;
}

}  // namespace vandoria
