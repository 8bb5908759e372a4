/*
 * Builds the simple widgets of the tool scenes. Canvas makes the scene's root through
 * ActivitySceneBuilder and returns the rectangle to put widgets under. Label, PushButton and
 * DropDown each start from Area, which places a rectangle by fractions of its parent, and then add
 * their components to that rectangle's object.
 */
#include "devtools/DevUi.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RoundedImage.h"

#include "activity/base/ActivitySceneBuilder.h"

namespace vandoria::devui {

using namespace engine;

RectTransform* Canvas(const std::string& name) {
    ActivitySceneBuilder::Options options;
    options.canvasName = name;
    options.withHandHint = false;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);
    // The background colour counts only when the camera clears to a solid colour, so both are set
    // together.
    if (parts.camera) {
        parts.camera->clearFlags = Camera::ClearFlags::SolidColor;
        parts.camera->backgroundColor = SKY;
    }
    return parts.canvasRect.get();
}

RectTransform* Area(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    return RectTransform::CreateFilling(name, parent, min, max);
}

Text* Label(const std::string& name, Transform* parent, Vector2 min, Vector2 max, int fontSize, TextAnchor alignment) {
    RectTransform* rt = Area(name, parent, min, max);
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = fontSize;
    text->fontStyle = FontStyle::Bold;
    text->alignment = alignment;
    text->color = INK;
    // Labels cover the whole face of a button or drop-down, so they must let taps through to it.
    text->raycastTarget = false;
    return text;
}

Button* PushButton(const std::string& name, Transform* parent, Vector2 min, Vector2 max, const std::string& caption,
                   Color colour) {
    RectTransform* rt = Area(name, parent, min, max);
    auto* face = rt->gameObject()->AddComponent<RoundedImage>();
    face->color = colour;
    face->radius = 20;
    Text* label = Label("Text", rt, Vector2(0, 0), Vector2(1, 1), 28);
    label->text = caption;
    // Label has already coloured the text INK; the caption replaces that with white to stand out
    // on the coloured face.
    label->color = Color::white();
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    return button;
}

Dropdown* DropDown(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    RectTransform* rt = Area(name, parent, min, max);
    auto* face = rt->gameObject()->AddComponent<RoundedImage>();
    face->color = Color::white();
    face->round = false;
    face->radius = 16;
    Text* caption = Label("Label", rt, Vector2(0, 0), Vector2(1, 1), 26);
    auto* dropdown = rt->gameObject()->AddComponent<Dropdown>();
    dropdown->targetGraphic = face;
    // The drop-down is returned without options; filling it is up to the caller.
    dropdown->captionText = caption;
    return dropdown;
}

}  // namespace vandoria::devui
