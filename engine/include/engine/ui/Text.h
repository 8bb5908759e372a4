#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/layout/LayoutSource.h"

namespace engine {

// A text label, laid out with TextGenerator's fixed font metric. With best fit, the font
// size is the largest from resizeTextMaxSize down to resizeTextMinSize at which the text
// fits its rectangle; fontSizeUsedForBestFit reports it in pixels (units x the canvas's
// scale factor), as the generator does.
class Text : public Graphic, public LayoutSource {
public:
    ~Text() override;
    Text() { color = Color(0.19607843f, 0.19607843f, 0.19607843f, 1.0f); }

    std::string text;
    std::string font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Pixels per unit: the canvas's scale factor (1 without a canvas).
    float pixelsPerUnit() const;
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    // A generator populated with the current text and rectangle.
    TextGenerator cachedTextGenerator() const;
    int fontSizeUsedForBestFit() const { return cachedTextGenerator().fontSizeUsedForBestFit; }

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
};

}  // namespace engine
