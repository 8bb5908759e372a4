#pragma once
// Builds the learning passport in code: the content of the view service's passport window
// (top banner with the back button and two tabs, the two scroll views, the five templates
// of rows, banner and books) and the travel view's template (PASSPORT_TRAVEL_VIEW).
#include "engine/scene/GameObject.h"

namespace vandoria {

class ViewManager;
class UIPassportGrid;

namespace PassportWindowBuilder {

// Puts the grid into the view service's passport window when it has none yet, and
// registers the travel view's template when it is not; the window's button becomes the
// grid's back button. Returns the grid (null without a window).
UIPassportGrid* Attach(ViewManager& view);
// The travel view: a full-screen canvas with the booklet, its page and the two covers.
engine::GameObject* BuildTravelView();

}  // namespace PassportWindowBuilder

}  // namespace vandoria
