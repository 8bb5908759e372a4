/*
 * Turns a touch into a word in stages: the screen point becomes a point local to the text, that
 * point selects a character's quad, and the word grows outward from that character. The quad's
 * number serves directly as an index into the generator's characters, so vertices and characters
 * must come from the same generator.
 */
#include "rewards/stories/WordClick.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransformUtility.h"

#include "util/text/Utf16.h"

namespace vandoria {

ENGINE_COPYABLE(WordClick);

namespace {
bool Separator(char16_t c) {
    switch (c) {
        case u'\t':
        case u'\n':
        case u' ':
        case u',':
        case u'.':
        case u';':
        case u'<':
        case u'>': return true;
        default: return false;
    }
}
}  // namespace

void WordClick::Start() {
    if (!text) text = GetComponent<engine::Text>();
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    if (!canvas && text) canvas = text->canvas();
}

std::u16string WordClick::WordAround(const std::u16string& characters, int index) {
    // A touch on a separator belongs to no word, so the result is empty.
    if (index < 0 || index >= static_cast<int>(characters.size()) || Separator(characters[index])) return {};
    // For "one, two" and index 6, a stops at 5 and b at 7, giving "two".
    int a = index, b = index;
    while (a > 0 && !Separator(characters[a - 1])) --a;
    while (b + 1 < static_cast<int>(characters.size()) && !Separator(characters[b + 1])) ++b;
    return characters.substr(a, b - a + 1);
}

int WordClick::CharacterAt(const std::vector<engine::Vector3>& verts, const engine::Vector2& point) {
    // Four vertices make one character; the q + 3 bound ignores an incomplete last quad.
    for (size_t q = 0; q + 3 < verts.size(); q += 4) {
        float x0 = verts[q].x, x1 = verts[q].x, y0 = verts[q].y, y1 = verts[q].y;
        for (size_t k = 1; k < 4; ++k) {
            x0 = std::min(x0, verts[q + k].x), x1 = std::max(x1, verts[q + k].x);
            y0 = std::min(y0, verts[q + k].y), y1 = std::max(y1, verts[q + k].y);
        }
        if (point.x > x0 && point.x < x1 && point.y > y0 && point.y < y1) return static_cast<int>(q / 4);
    }
    return -1;
}

void WordClick::Click() {
    // Fills in references that are still missing, so a click works even before the first update.
    Start();
    if (!text || !rectTransform) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *rectTransform, engine::Vector2(mouse.x, mouse.y),
            engine::RectTransformUtility::EventCameraFor(*rectTransform), local))
        return;
    const engine::TextGenerator generator = text->cachedTextGenerator();
    // The vertices are in pixels while the local point is in UI units, hence the scaling.
    const int i = CharacterAt(generator.verts, local * text->pixelsPerUnit());
    if (i < 0 || i >= static_cast<int>(generator.characters.size())) return;
    const std::string word = Utf16::ToUtf8(WordAround(generator.characters, i));
    // The action runs even when the touched character is a separator and no word was found.
    if (onWordTouch) {
        onWordTouch(word);
        return;
    }
    const char16_t c = generator.characters[i];
    engine::Debug::Log("clicked (" + word + ") " + std::to_string(static_cast<int>(c)) + " " +
                       Utf16::ToUtf8(std::u16string(1, c)));
}

}  // namespace vandoria
