#pragma once
// Finds the word of a plain text under the pointer: bound to a control of the scene, it gives
// the word to `onWordTouch`, or logs it when no action is set.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria {

class WordClick : public engine::Behaviour {
public:
    std::function<void(const std::string&)> onWordTouch;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> rectTransform;

    // Called before the first update: the canvas, the text and the rectangle taken.
    void Start() override;
    // Bound in the scene: the word under the pointer.
    void Click();
    // The word of `characters` around `index`, up to the separators (tab, line feed, blank,
    // ",", ".", ";", "<", ">").
    static std::u16string WordAround(const std::u16string& characters, int index);
    // The index of the first character whose quad's box strictly holds `point` (pixels from
    // the text's pivot), or -1.
    static int CharacterAt(const std::vector<engine::Vector3>& verts, const engine::Vector2& point);
};

}  // namespace vandoria
