#pragma once
// Turns a horizontal scroll view into a carousel: the item nearest the screen's centre is
// selected, drawn on top and enlarged with its neighbours, and the content snaps it to the
// centre. Sits on the scroll view's object; the items are the content's children, each with
// a ScrollRectSnapItem (and a canvas of its own for the drawing order).
//
//   auto* snap = scrollView->AddComponent<ScrollRectSnap>();
//   snap->itemMaxScale = 1.3f;
//   snap->selectionClicked = [](ScrollRectSnapItem* item) { Open(item->scrollItemIndex); };
//
// Distances are taken in world units against half the screen width in pixels, so the
// carousel expects a canvas whose world units are screen pixels (an overlay canvas).
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace vandoria {

class ScrollRectSnapItem;

class ScrollRectSnap : public engine::Behaviour {
public:
    // The selection sound: the asset of the bundle when the bundle manager exists, else the
    // built-in clip.
    static constexpr const char* SELECTION_BUNDLE = "sounds/fx/water_pick";
    static constexpr const char* SELECTION_ASSET = "water_pick";
    static constexpr const char* SELECTION_BUILTIN = "AssetBundle/Sounds/Sound FX/water_pick";

    engine::Ref<engine::RectTransform> canvas;  // scene setting, not read
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<float> childrenDistancesAbs;
    std::vector<float> childrenDistances;
    std::vector<engine::Ref<engine::Transform>> childObjs;
    std::vector<engine::Ref<ScrollRectSnapItem>> childObjScrollSnapItem;
    int centerPos = 0;
    bool dragging = false;
    float minDistance = 0.0f;
    engine::Ref<engine::Transform> minItemTransform;
    engine::Vector2 contentAnchoredPos;
    int itemWidth = 0;
    engine::AudioClipPtr changeSelectionClip;
    engine::Ref<engine::AudioSource> audioSrc;
    std::function<void(ScrollRectSnapItem*)> selectionClicked;
    int itemSelectedIndex = -1;
    engine::Vector2 positionToNear;
    float itemMaxScale = 1.0f;
    bool moveToClickedItem = false;
    int clickSelectedIndex = 0;
    int selectionSoundTimesPlayed = 0;

    // Called when the component exists: takes the scroll view on its object.
    void Awake() override;
    // Called before the first frame: the items, the distance lists, the selection sound.
    void Start() override;
    // Each frame: distances, the selection, sizes and drawing orders, the snap.
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // A tap on item `childIndex`: travel to it, or, when it is the last tapped one,
    // `selectionClicked`.
    void MoveToChildAtIndex(int childIndex);
    void SelectNextItem();
    ScrollRectSnapItem* GetSelectedItem() const;
    int GetLeftSiblingIndex() const;
    int GetRightSiblingIndex() const;
    // The scroll view and the carousel together.
    void DisableScrolling();
    void EnableScrolling();

private:
    int Count() const { return static_cast<int>(childObjs.size()); }
    int Wrap(int i) const;
    void SetActionsOnSelectionChange();
    // Counts the request; the first one (the selection at start) is silent.
    void PlaySelectionSound();
    void ScaleItem(int index);
    void SetOrder(int index, int order);
};

}  // namespace vandoria
