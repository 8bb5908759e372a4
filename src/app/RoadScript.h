#pragma once
// A driven run's script: one step per line, played in order against the running game.
//
//   # a comment; blank lines are skipped
//   (seconds are the game's: a long frame counts at most the engine's cap, a third of one)
//   wait 1.5                     play on for 1.5 s
//   timeout 20                   how long later expectations and object taps may wait (10 s)
//   tap 0.5 0.9                  a finger at a screen fraction (x from the left, y from the top)
//   tap ViewEntry/ButtonLogin    ... at the middle of an object's screen rectangle (its name,
//                                or the end of its path), once it is there to be tapped
//   drag 0.8 0.5 0.2 0.5 [0.3]   a finger drawn between two fractions (over 0.3 s); more pairs
//                                make a path the finger follows at an even speed
//   drag 0.2 0.5 0.3 0.5 1 hold  ... and the finger stays down at the end (shots see it held)
//   release                      the held finger is let go where it is
//   type ana@mail.com            typed text
//   key Return                   a key pressed and let go (Return, Backspace, Escape, Tab,
//                                Space, Delete, the arrows, A..Z, 0..9)
//   shot menu.png                the frame as a PNG in the shots folder
//   expect scene MenuHouses      the active scene is this one
//   expect text Sign up visible  a drawn text line holds it, not covered, on the screen
//   expect log <world> - AWAKE   some log line of the run holds it
//   expect centre L1/LTB4        the middle of the screen lies on the middle part of an object
//                                of that name (the follow camera's companion stands on it)
//   quit                         ends the run (as does the end of the script)
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace vandoria {

struct RoadStep {
    enum class Kind {
        Wait,
        Timeout,
        TapAt,
        TapObject,
        Drag,
        Type,
        Key,
        Shot,
        ExpectScene,
        ExpectText,
        ExpectLog,
        ExpectCentre,
        Release,
        Quit
    };
    Kind kind = Kind::Wait;
    int line = 0;          // in the script, from 1
    float seconds = 0.0f;  // wait, timeout, drag length
    engine::Vector2 from, to;
    std::vector<engine::Vector2> points;  // a drag's path, from `from` to `to`
    bool hold = false;                    // a drag's finger stays down at its end
    std::string text;                     // object path, typed text, file, scene, text or log line
    engine::KeyCode key = engine::KeyCode::None;
};

class RoadScript {
public:
    // The steps of a script, or nothing with "line N: why" in `error`.
    static std::optional<std::vector<RoadStep>> Parse(const std::string& text, std::string* error = nullptr);
    // Where a drag's finger is at `t` (0 to 1) of its time, at an even speed along its path.
    static engine::Vector2 PointAlong(const RoadStep& step, float t);
    static std::optional<engine::KeyCode> KeyNamed(const std::string& name);
    // The step as its line reads (for messages).
    static std::string Describe(const RoadStep& step);
};

}  // namespace vandoria
