#pragma once
// The object templates of the letter-filling games.
//
// A letter, {"prefab": "letters/fill_letter", "shape": sprite, "outline": sprite, "position":
// [x, y, z], "shapeAlpha": a, "radius": r, "points": [[x, y], ...], "share": [p1, p2]}: a
// holder at its position (the dropped materials go into it) with the child "Letter": the
// letter's picture faint, its outline over it, and up to 400 target points (circles of
// radius r, tagged LETTER) that dropped elements fill; "share" is the percentage of points to
// fill per difficulty.
//
// A material, {"prefab": "letters/fill_element", "id": text, "sprite": sprite, "size": side,
// "brush": bool}: the element's picture with a square collider of that side, a kinematic 2D
// body, the reminder shake and the drag onto the letter; the brush drops paint splashes of
// the colour its tip draws.
//
// Sprites are looked up in the served bundles when the bundle manager runs, else in the
// built-in letter and element folders. Values out of range fall back to their defaults.
namespace vandoria {

struct FillLetterTemplates {
    static constexpr const char* LETTER = "letters/fill_letter";
    static constexpr const char* ELEMENT = "letters/fill_element";
    static constexpr int MAX_POINTS = 400;
    static void Register();
};

}  // namespace vandoria
