#pragma once
// The builders of the letter-monster game's object templates: the monster (its picture, a
// 2D collider on its own object, the mouth point, the bubble and crumb emitters, the hint
// bubble at the end of its joint chain, its voice and animator) and the cookies (picture
// on a spinner, the 3D letter label, a 2D collider and the drag component, off until the
// cookie has grown).
namespace vandoria {

struct MacTemplates {
    static constexpr const char* MONSTER = "letters/mac_monster";
    static constexpr const char* COOKIE = "letters/mac_cookie";
    // Where the monster's picture and collider sit on its object, and their size.
    static constexpr float BODY_Y = 1.3f;
    static constexpr float BODY_RADIUS = 1.1f;
    static constexpr float MOUTH_Y = 1.25f;
    static constexpr float COOKIE_RADIUS = 0.32f;

    static void Register();
};

}  // namespace vandoria
