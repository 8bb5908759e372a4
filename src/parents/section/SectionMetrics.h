#pragma once
// The canvas facts the parents' section lays itself out by.
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"

namespace vandoria::section {

inline ORIENTATION_SCREEN Orientation() {
    return ViewManager::instance ? ViewManager::instance->GetOrientation() : ORIENTATION_SCREEN::landscape;
}
inline float W() { return DataManager::instance ? DataManager::instance->width : ViewManager::canvasWidth; }
inline float H() { return DataManager::instance ? DataManager::instance->height : ViewManager::canvasHeight; }
inline void Review() {
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
}

}  // namespace vandoria::section
