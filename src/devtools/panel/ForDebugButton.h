#pragma once
// One button of the developer panel's list: an activity code, a free game, a story id or a
// group header. A press stores the label as the last one pressed and opens the Loader with it.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria {

class ForDebugButton : public engine::Behaviour {
public:
    // Preference: the label of the last button pressed.
    static inline const std::string LAST_CLICKED = "last_clicked_debug";
    // The colour of the last button pressed; the others keep the template's.
    static inline const engine::Color LAST_CLICKED_COLOR{0.0f, 1.0f, 0.0f, 1.0f};

    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Button> button;
    std::string downloadGroup;  // always empty as the panel builds it
    bool story = false;         // the label is a story id

    // Called when the button wakes: the press runs Load.
    void Awake() override;
    // Label, story flag and group; green when it was the last one pressed; a separator
    // cannot be pressed.
    void SetText(const std::string& t, bool isStory, const std::string& group, bool separatorOnly);
    // The press: remembers the label, then the Loader takes the bundle road to its scene
    // (a story: the "Story" set and scene with the label as the story id).
    void Load();
};

}  // namespace vandoria
