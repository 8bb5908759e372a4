/*
 * Gathers the component's fields into generation settings and hands the string to TextGenerator
 * for layout or measuring. Full layouts use the rectangle and the canvas scale; the preferred
 * sizes come back in unscaled units, since the generator resets the scale for them.
 */
#include "engine/ui/Text.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COPYABLE(Text);

// Each class's table of virtual functions lives here, so using the class links this declaration.
Text::~Text() = default;

float Text::pixelsPerUnit() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings s;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.scaleFactor = pixelsPerUnit();
    s.textAnchor = alignment;
    s.fontStyle = fontStyle;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.resizeTextForBestFit = resizeTextForBestFit;
    s.resizeTextMinSize = resizeTextMinSize;
    s.resizeTextMaxSize = resizeTextMaxSize;
    s.generationExtents = extents;
    if (RectTransform* rt = rectTransform()) s.pivot = rt->pivot();
    return s;
}

// Lays the text out anew on each call, so a caller that needs several results should hold on to
// the returned generator.
TextGenerator Text::cachedTextGenerator() const {
    RectTransform* rt = rectTransform();
    Vector2 extents = rt ? rt->rect().size() : Vector2::zero();
    TextGenerator g;
    g.Populate(text, GetGenerationSettings(extents));
    return g;
}

float Text::preferredWidth() const {
    // Zero extents are enough, because the generator turns wrapping off when it measures width.
    return TextGenerator::GetPreferredWidth(text, GetGenerationSettings(Vector2::zero()));
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    // Height depends on where lines wrap, so the width must be real; the zero height cuts nothing
    // off.
    Vector2 extents(rt ? rt->rect().width : 0.0f, 0.0f);
    return TextGenerator::GetPreferredHeight(text, GetGenerationSettings(extents));
}

}  // namespace engine
