/*
 * Decides whether a text can be seen by testing one point, the centre of its rectangle. Shown
 * finds Text commands holding the string, checks that point against the screen and the clip, and
 * lets Covered sample the commands drawn later. The overload without a list builds one from the
 * current frame first.
 */
#include "app/VisibleText.h"

#include "engine/platform/Screen.h"
#include "engine/present/DrawListBuilder.h"

namespace vandoria {

namespace {

// The alpha the command draws with at screen point `p` (0 outside it).
float AlphaAt(const engine::DrawCommand& c, const engine::Vector2& p) {
    using K = engine::DrawCommand::Kind;
    // Only fills and sprites can hide something; other kinds count as transparent.
    if (c.kind != K::Fill && c.kind != K::Sprite) return 0.0f;
    if (!c.rect.Contains(p) || (c.clipped && !c.clip.Contains(p))) return 0.0f;
    float a = c.color.a;
    if (c.kind == K::Sprite && c.texture && c.rect.width > 0 && c.rect.height > 0) {
        const float u = (p.x - c.rect.x) / c.rect.width, v = (p.y - c.rect.y) / c.rect.height;
        // Maps the point into the sprite's part of the texture: halfway across a source at x 64,
        // 32 wide, reads column 80.
        const int x = static_cast<int>(c.source.x + u * c.source.width);
        const int y = static_cast<int>(c.source.y + v * c.source.height);
        if (x >= 0 && y >= 0 && x < c.texture->width() && y < c.texture->height()) a *= c.texture->GetPixel(x, y).a;
    }
    return a;
}

}  // namespace

bool VisibleText::Covered(const engine::DrawList& list, size_t index) {
    const engine::Vector2 centre = list.commands[index].rect.center();
    // Each command is judged alone, so two layers of alpha 0.6 don't add up to a cover.
    for (size_t i = index + 1; i < list.commands.size(); ++i)
        if (AlphaAt(list.commands[i], centre) >= 0.99f) return true;
    return false;
}

bool VisibleText::Shown(const engine::DrawList& list, const std::string& text, int width, int height) {
    const engine::Rect screen(0, 0, static_cast<float>(width), static_cast<float>(height));
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const engine::DrawCommand& c = list.commands[i];
        if (c.kind != engine::DrawCommand::Kind::Text || c.text.find(text) == std::string::npos) continue;
        if (c.color.a <= 0.0f || !screen.Contains(c.rect.center())) continue;
        if (c.clipped && !c.clip.Contains(c.rect.center())) continue;
        // A covered match doesn't end the search; a later command may show the same text.
        if (!Covered(list, i)) return true;
    }
    return false;
}

bool VisibleText::Shown(const std::string& text) {
    engine::DrawList list;
    engine::DrawListBuilder::Build(list);
    return Shown(list, text, engine::Screen::width(), engine::Screen::height());
}

}  // namespace vandoria
