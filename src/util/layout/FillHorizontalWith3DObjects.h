#pragma once
// A strip of random 3D elements across the main camera's view at the holder's depth. Slots
// are `elementWidth` × (1 + `margin`) apart along world x, slot 0 at world x 0; the fill
// order is 0, 1, -1, 2, -2... When an element leaves (`UnlinkChild`), the elements beyond it
// close the gap and one new element is made on the shorter side, so the count stays.
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include "util/layout/FillHorizontalChild.h"

namespace vandoria {

class FillHorizontalWith3DObjects : public engine::Behaviour {
public:
    static constexpr const char* PREFABS = "AssetBundle/Elements/Prefabs";

    float elementWidth = 1.0f;
    float margin = 0.25f;  // gap between slots as a share of elementWidth
    std::vector<engine::ObjectTemplatePtr> prefabs;
    engine::Ref<FillHorizontalChild> leftExtreme;   // the element with the highest position
    engine::Ref<FillHorizontalChild> rightExtreme;  // the element with the lowest position
    std::vector<engine::Ref<FillHorizontalChild>> fillHorizontalChildren;

    // Called before the first update: loads the templates and fills the strip.
    void Start() override;

    // `prefabs` = the element templates of the built-in folder PREFABS (those of the
    // "StripElement" builder; the folder also holds other games' templates).
    void LoadResources();
    // Fills the visible width at the holder's depth, in the order 0, 1, -1, 2, -2...
    void FillHorizontalSpace();
    // A random template's element at slot `inlinePos`, linked at the end of its side.
    FillHorizontalChild* CreateNewChild(int inlinePos);
    // One element on the shorter side (at slot 0 when the strip is empty).
    FillHorizontalChild* CreateNewChildOnEmptySpace();
    // Takes `c` out of the strip: its neighbours are joined, the elements beyond it move one
    // slot in, its component is destroyed (the object stays) and one element is made.
    void UnlinkChild(FillHorizontalChild* c);
    // Walks the `siblingRight` links from `c`, each element one slot down.
    void UpdateRightPositions(FillHorizontalChild* c);
    // Walks the `siblingLeft` links from `c`, each element one slot up.
    void UpdateLeftPositions(FillHorizontalChild* c);
    // The world position of a slot: x from the slot alone, y and z the holder's.
    engine::Vector3 getPosition(int inlinePos) const;

    // The slot of an extreme, also when it refers to a removed element.
    int leftExtremePosition() const;
    int rightExtremePosition() const;

private:
    template <class Next>
    void Walk(FillHorizontalChild* c, int step, Next next);
    void NoteExtremes();
    int leftSlot_ = 0, rightSlot_ = 0;  // the extremes' last slots, kept past their removal
};

}  // namespace vandoria
