/*
 * Sorts SDL events by type and passes them on as input, simulated sensor motion or application
 * state. Pointer positions are first turned from window points with y down into pixels with y up,
 * and key symbols into KeyCodes. Nothing is kept between calls here, so whatever state builds up
 * lives in the classes that are called. The result reports only changes of size or display; events
 * used as input return false.
 */
#include "engine/present/InputPump.h"

#include <SDL.h>

#include "engine/input/InputSimulator.h"
#include "engine/platform/Application.h"
#include "engine/present/SensorSimulator.h"

namespace engine {

namespace {

// Scales first, then flips, since height is already in pixels: at scale 2 and height 1200, the
// point (50, 100) becomes (100, 1000).
Vector2 ToScreen(int x, int y, float scale, int height) {
    return Vector2(static_cast<float>(x) * scale, static_cast<float>(height) - static_cast<float>(y) * scale);
}

int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

KeyCode InputPump::KeyOf(int k) {
    // The ranges count on the KeyCode letters, digits and F1 to F4 being declared in consecutive
    // ascending order: SDLK_c is SDLK_a + 2 and so gives KeyCode::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F4) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return KeyCode::None;
    }
}

bool InputPump::Handle(const SDL_Event& e, float scale, int height) {
    switch (e.type) {
        case SDL_QUIT: Application::Quit(); return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocused(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocused(false);
            return e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
                   e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED;
        case SDL_MOUSEMOTION: {
            // SDL also reports touches as made-up mouse events under this id; they are dropped so
            // that they don't act as the real mouse.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            Vector2 p = ToScreen(e.motion.x, e.motion.y, scale, height);
            InputSimulator::MoveMouse(p);
            if (e.motion.state & SDL_BUTTON_LMASK) InputSimulator::MoveFinger(0, p);
            // A displacement needs the scale and the y flip but not the height: 3 points right and
            // 5 down at scale 2 give (6, -10).
            if (e.motion.state & SDL_BUTTON_RMASK)
                SensorSimulator::Get().RightDrag(Vector2(e.motion.xrel * scale, -e.motion.yrel * scale));
            return false;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            const int b = ButtonOf(e.button.button);
            // Other buttons have no engine number and stop here, before they move the pointer.
            if (b < 0) return false;
            Vector2 p = ToScreen(e.button.x, e.button.y, scale, height);
            // The pointer moves first, so the press or release belongs to the place where it
            // happened.
            InputSimulator::MoveMouse(p);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                InputSimulator::PressMouse(b);
                if (b == 0) InputSimulator::PressFinger(0, p);
            } else {
                InputSimulator::ReleaseMouse(b);
                if (b == 0) InputSimulator::ReleaseFinger(0, p);
            }
            return false;
        }
        case SDL_MOUSEWHEEL: {
            float dy = static_cast<float>(e.wheel.y), dx = static_cast<float>(e.wheel.x);
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dx = -dx, dy = -dy;
            InputSimulator::ScrollMouse(Vector2(dx, dy));
            return false;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Held keys are not pressed again; only Backspace repeats as text here, because
            // repeated characters arrive by themselves as SDL_TEXTINPUT.
            if (e.key.repeat && e.type == SDL_KEYDOWN) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) InputSimulator::TypeText("\b");
                return false;
            }
            const KeyCode k = KeyOf(e.key.keysym.sym);
            SensorSimulator::Get().Key(k, e.type == SDL_KEYDOWN);
            if (e.type == SDL_KEYDOWN) {
                if (k != KeyCode::None) InputSimulator::PressKey(k);
                // Backspace and Return yield no SDL_TEXTINPUT, so their characters are typed here;
                // keypad Enter maps to Return and types a newline too.
                if (k == KeyCode::Backspace) InputSimulator::TypeText("\b");
                if (k == KeyCode::Return) InputSimulator::TypeText("\n");
            } else if (k != KeyCode::None) {
                InputSimulator::ReleaseKey(k);
            }
            return false;
        }
        case SDL_TEXTINPUT: InputSimulator::TypeText(e.text.text); return false;
        default: return false;
    }
}

}  // namespace engine
