/*
 * Feeds hand-made SDL events to InputPump::Handle and reads the result back from the engine's
 * Input and Application state, with no window open. Handle also takes the display scale and the
 * screen height in pixels, which it needs to turn SDL's y-down window points into y-up screen
 * pixels. Input is checked after Frames(1), which moves handled events into the frame's state,
 * whereas a quit request shows at once.
 */
#include "engine/present/InputPump.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/platform/Application.h"

#include "support/UITestSupport.h"

namespace {

using namespace engine;

// Synthetic window events, as SDL delivers them (window points, y down).
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
    // SDL_Event is a union, so type decides which member is read; the zeroed rest leaves fields
    // such as the window id at 0.
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
// Sets the key code alone; scancode and modifiers stay 0, so the pump has to work from the key
// code.
SDL_Event Key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
}

class InputPumpTest : public uitest::UITest {};

TEST_F(InputPumpTest, ClickInTheWindowReachesAButton) {
    Canvas* canvas = uitest::MakeCanvas();
    // Centred at (100, 500) and 80 x 40 in size, so it covers x 60 to 140 and y 480 to 520.
    Button* b = uitest::MakeButton("ok", canvas->transform(), {100, 500}, {80, 40});
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Frames(1);

    // Window point (50, 50) on a 2x display: pixel (100, 100) from the top of 600.
    InputPump::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 50), 2.0f, 600);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    // The y axis is flipped after scaling: 600 - 50 * 2 = 500.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 500));
    EXPECT_TRUE(Input::GetMouseButton(0));
    InputPump::Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 50), 2.0f, 600);
    Frames(1);
    // The click counts on release, once the frame after the button-up has run.
    EXPECT_EQ(clicks, 1);

    // A click beside it, and the right button over it, do nothing.
    InputPump::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 150, 50), 2.0f, 600);
    // (150, 50) scales to (300, 500), level with the button but well past its right edge at 140.
    Frames(1);
    InputPump::Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 150, 50), 2.0f, 600);
    Frames(1);
    InputPump::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 50), 2.0f, 600);
    Frames(1);
    // The right button is mouse button 1 to the engine and makes no touch; the left one also acts
    // as touch 0.
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 0);
    InputPump::Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 50, 50), 2.0f, 600);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputPumpTest, DragMovesTouchZeroAndTheWheelScrolls) {
    InputPump::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), 1.0f, 600);
    // Lets the touch begin in a frame of its own, so that the motion below is reported as Moved.
    Frames(1);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 30;
    move.motion.y = 20;
    // Motion events carry the mask of held buttons; this one marks the move as a drag.
    move.motion.state = SDL_BUTTON_LMASK;
    InputPump::Handle(move, 1.0f, 600);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    InputPump::Handle(wheel, 1.0f, 600);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 580));
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 580, 0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -2));
}

TEST_F(InputPumpTest, KeysTextAndClosing) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Android's back key shares Escape with the real one, and a key without a counterpart gives
    // None.
    for (Case c :
         {Case{SDLK_a, KeyCode::A}, Case{SDLK_w, KeyCode::W}, Case{SDLK_d, KeyCode::D}, Case{SDLK_UP, KeyCode::UpArrow},
          Case{SDLK_LEFT, KeyCode::LeftArrow}, Case{SDLK_7, KeyCode::Alpha7}, Case{SDLK_ESCAPE, KeyCode::Escape},
          Case{SDLK_AC_BACK, KeyCode::Escape}, Case{SDLK_F2, KeyCode::F2}, Case{SDLK_CAPSLOCK, KeyCode::None}})
        EXPECT_EQ(InputPump::KeyOf(c.sdl), c.key) << SDL_GetKeyName(c.sdl);

    InputPump::Handle(Key(SDL_KEYDOWN, SDLK_RIGHT), 1.0f, 600);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "\xd8\xa8", sizeof(text.text.text));
    InputPump::Handle(text, 1.0f, 600);
    // SDL sends no text event for backspace, so the pump itself adds \b to the input string, in
    // order after the two-byte letter.
    InputPump::Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE), 1.0f, 600);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightArrow));
    EXPECT_EQ(Input::inputString(), "\xd8\xa8\b");
    InputPump::Handle(Key(SDL_KEYUP, SDLK_RIGHT), 1.0f, 600);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::RightArrow));

    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // True tells the caller that the window's size changed.
    EXPECT_TRUE(InputPump::Handle(resize, 1.0f, 600));
    EXPECT_FALSE(Application::quitRequested());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    InputPump::Handle(close, 1.0f, 600);
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
