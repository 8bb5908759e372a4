#pragma once
#include <string>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Text;

// A choice among options. The caption shows the chosen option. A click opens the list
// (isExpanded); there is no list object here: the presenter shows the options and sets
// `value`, which closes the list.
class Dropdown : public Selectable {
public:
    ~Dropdown() override;
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Callbacks<int> onValueChanged;

    // An object copy takes the options, value and references; the copy starts closed.
    Dropdown& operator=(const Dropdown& o);

    int value() const { return value_; }
    // Clamped to the options; onValueChanged runs on a change. Closes the list.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    bool isExpanded() const { return expanded_; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override { RefreshShownValue(); }

private:
    void Set(int v, bool notify);
    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace engine
