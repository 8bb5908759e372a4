#pragma once
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Text shown in the world (3D text): the words, their size and colour, and where the
// object's origin sits on the text block.
class TextMesh : public Component {
public:
    ~TextMesh() override;
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    enum class Alignment { Left, Center, Right };

    std::string text;
    int fontSize = 0;  // 0: the font's own size
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    float offsetZ = 0.0f;
    Color color = Color::white();
    Anchor anchor = Anchor::UpperLeft;
    Alignment alignment = Alignment::Left;
    std::string fontName;
};

}  // namespace engine
