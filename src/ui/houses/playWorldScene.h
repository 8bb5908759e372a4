#pragma once
// The touch component of one house: tells a tap from a swipe and from a touch on the
// interface, and turns a tap into a carousel move (side house) or a press of the play
// button (centre house).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class UIMenuHousesSwipe;

class playWorldScene : public engine::Behaviour {
public:
    engine::Ref<UIMenuHousesSwipe> uIMenuHousesSwipe;
    int houseIndex = 0;
    engine::AudioClipPtr sound;
    bool currentlySwiping = false;  // a swipe happened less than 0.5 s ago
    bool mouseOverUI = false;       // the last press was over an interface element

    // Called before the first update: the tap's audio source.
    void Start() override;
    // Called every frame: the pointer watch.
    void Update() override;
    // Called when enabled / disabled: (un)subscribes to finger swipes.
    void OnEnable() override;
    void OnDisable() override;
    // Called when the house's collider is pressed: the tap.
    void OnMouseDown() override;

    void OnFingerSwipe();
    engine::Routine WaitAndPlay();
    engine::Routine WaitAndChange();

private:
    engine::Ref<engine::AudioSource> source_;
    int swipeListener_ = 0;
};

}  // namespace vandoria
