#pragma once
// Pixel checks of PresentScene as drawn, shared by the offscreen and the window tests.
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "present/PresentScene.h"

namespace presenttest {

inline ::testing::AssertionResult Near(const engine::Texture2D& t, int x, int y, engine::Color want,
                                       float tolerance = 0.08f) {
    engine::Color c = t.GetPixel(x, y);
    if (std::fabs(c.r - want.r) <= tolerance && std::fabs(c.g - want.g) <= tolerance &&
        std::fabs(c.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << c.r << ", " << c.g << ", " << c.b
                                         << "), expected (" << want.r << ", " << want.g << ", " << want.b << ")";
}

// Pixels of dark ink (text drawn black) in [x0, x1) x [y0, y1).
inline int Ink(const engine::Texture2D& t, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            engine::Color c = t.GetPixel(x, y);
            if (c.r + c.g + c.b < 0.9f) ++n;
        }
    return n;
}

// The main colours of the scene where they should be.
inline void ExpectScenePixels(const engine::Texture2D& t, const engine::Color& background) {
    using engine::Color;
    ASSERT_EQ(t.width(), PresentScene::kWidth);
    ASSERT_EQ(t.height(), PresentScene::kHeight);
    EXPECT_TRUE(Near(t, 40, 200, Color::red())) << "coloured image";
    EXPECT_TRUE(Near(t, 90, 200, Color::green())) << "sprite, left half";
    EXPECT_TRUE(Near(t, 110, 200, Color::blue())) << "sprite, right half";
    EXPECT_TRUE(Near(t, 40, 140, Color(0.5f, 0.5f, 0.5f), 0.03f)) << "white at half alpha over black";
    EXPECT_TRUE(Near(t, 85, 140, Color::gray())) << "scroll viewport";
    EXPECT_TRUE(Near(t, 100, 140, Color::yellow())) << "scroll child inside the viewport";
    EXPECT_TRUE(Near(t, 155, 140, background)) << "scroll child outside the viewport is clipped";
    EXPECT_TRUE(Near(t, 196, 48, background)) << "between the boxes";

    // The boxes, shaded but each in its own colour, left to right.
    struct Box {
        int x;
        int channel;
    };
    for (Box b : {Box{88, 0}, Box{160, 1}, Box{232, 2}}) {
        Color c = t.GetPixel(b.x, 48);
        float ch[3] = {c.r, c.g, c.b};
        EXPECT_GT(ch[b.channel], 0.5f) << "box at x " << b.x;
        for (int k = 0; k < 3; ++k) {
            if (k != b.channel) {
                EXPECT_LT(ch[k], 0.2f) << "box at x " << b.x;
            }
        }
    }

    // Ink inside each text's rectangle (latin: 205..255 x 190..210) and none just outside.
    EXPECT_GT(Ink(t, 205, 190, 255, 210), 20) << "latin text";
    EXPECT_GT(Ink(t, 200, 150, 260, 170), 20) << "arabic text";
    EXPECT_EQ(Ink(t, 170, 212, 290, 230), 0) << "above the latin text";
    EXPECT_EQ(Ink(t, 170, 172, 290, 187), 0) << "between the texts";
}

}  // namespace presenttest
