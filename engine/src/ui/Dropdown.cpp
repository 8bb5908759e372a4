/*
 * Keeps a list of options, a chosen index and an open flag, and mirrors the chosen option in a
 * caption text and image. Code that edits options directly must call RefreshShownValue itself, or
 * the caption stays stale.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
namespace engine {

ENGINE_COPYABLE(Dropdown);

// Each class's table of virtual functions lives here, so using the class links this declaration.
Dropdown::~Dropdown() = default;

// expanded_ is not copied, so the target keeps its own open state.
Dropdown& Dropdown::operator=(const Dropdown& o) {
    Selectable::operator=(o);
    options = o.options;
    captionText = o.captionText;
    captionImage = o.captionImage;
    onValueChanged = o.onValueChanged;
    value_ = o.value_;
    return *this;
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

// Choosing closes the list, even when the value stays the same. The index is clamped: with 3
// options, 7 becomes 2, and an empty list gives 0.
void Dropdown::Set(int v, bool notify) {
    expanded_ = false;
    int n = static_cast<int>(options.size());
    int nv = n == 0 ? 0 : Mathf::Clamp(v, 0, n - 1);
    if (nv == value_) {
        RefreshShownValue();
        return;
    }
    value_ = nv;
    RefreshShownValue();
    // Comes last, so listeners see the new value and caption.
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

// Resets the index without invoking onValueChanged.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

// An index outside the list, as with no options, empties the text. The image is switched off
// whenever there is no sprite to show.
void Dropdown::RefreshShownValue() {
    const OptionData* o =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value_)] : nullptr;
    if (Text* t = captionText.get()) t->text = o ? o->text : "";
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : nullptr;
        i->SetEnabled(i->sprite != nullptr);
    }
}

void Dropdown::Show() {
    if (IsActive() && IsInteractable()) expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::OnPointerClick(PointerEventData& d) {
    if (d.button != InputButton::Left) return;
    if (expanded_)
        Hide();
    else
        Show();
}

}  // namespace engine
