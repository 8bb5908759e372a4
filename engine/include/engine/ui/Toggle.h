#pragma once
#include "engine/core/Callbacks.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch. A click flips it (while interactable); in a group that does not allow
// switching off, a click on the toggle that is on leaves it on. `graphic` (the check mark)
// shows while it is on.
class Toggle : public Selectable {
public:
    ~Toggle() override;
    Callbacks<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Sets the state; onValueChanged runs when it changes. Turning on tells the group.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Behaviour {
public:
    ~ToggleGroup() override;
    bool allowSwitchOff = false;

    // An object copy takes the setting; the copy's toggles register with it when enabled.
    ToggleGroup& operator=(const ToggleGroup& o);

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // A toggle of the group was turned on: the others go off.
    void NotifyToggleOn(Toggle* t, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
