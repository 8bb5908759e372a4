/*
 * Implements an on/off control and a group that switches the other toggles off when one goes on.
 * The two call each other: Toggle::Set reports to the group, and the group switches the rest off
 * through their own setters, so the order of steps inside Set matters.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_COPYABLE(ToggleGroup);

// The list of registered toggles is left alone: the source's toggles do not become members of the
// copy.
ToggleGroup& ToggleGroup::operator=(const ToggleGroup& o) {
    Behaviour::operator=(o);
    allowSwitchOff = o.allowSwitchOff;
    return *this;
}

ENGINE_COPYABLE(Toggle);

// Each class's table of virtual functions lives here, so using the class links this declaration.
ToggleGroup::~ToggleGroup() = default;
Toggle::~Toggle() = default;

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_.get() == g) return;
    // Leaves the old group before joining the new one, so that the toggle is not listed in both.
    if (group_) group_->UnregisterToggle(this);
    group_ = g;
    if (g) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // The group's last toggle that is on stays on unless the group allows none.
    if (!on && group_ && group_->isActiveAndEnabled() && !group_->allowSwitchOff) {
        bool anotherOn = false;
        for (Toggle* t : group_->ActiveToggles())
            if (t != this) anotherOn = true;
        if (!anotherOn) return;
    }
    // Must come before the group is told. When A goes on while B is on, the group switches B off,
    // and B looks for another toggle that is on; it finds A only because A's flag is already set,
    // and would otherwise refuse.
    isOn_ = on;
    if (on && group_ && group_->isActiveAndEnabled()) group_->NotifyToggleOn(this, notify);
    ShowGraphic();
    // Comes last, so listeners of the toggles switched off hear of it before this one's.
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& d) {
    if (d.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    // Safe to repeat on each enable, since the group ignores a toggle it already holds.
    if (group_) group_->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (group_) group_->UnregisterToggle(this);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also drops entries whose toggle is gone.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Works on a copy, because listeners may register or remove toggles during the loop.
    auto list = toggles_;
    for (auto& r : list) {
        Toggle* t = r.get();
        if (!t || t == on || !t->isOn()) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

// Goes by isOn alone, so a registered toggle that is on counts even while disabled.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool saved = allowSwitchOff;
    // Without this, Toggle::Set would refuse to switch the last one off. Listeners called in the
    // loop see the flag raised.
    allowSwitchOff = true;
    auto list = toggles_;
    for (auto& r : list)
        if (r) notify ? r->SetIsOn(false) : r->SetIsOnWithoutNotify(false);
    allowSwitchOff = saved;
}

}  // namespace engine
