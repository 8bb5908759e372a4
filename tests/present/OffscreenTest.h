#pragma once
// A test drawing on the GL renderer offscreen (Mesa's software rasteriser): the screen at the
// offscreen's size, a main camera at `eye` looking along +Z and clearing to black, and Shot()
// drawing one frame and reading it back (kept as "<name>.png" in $VANDORIA_KEEP_FRAME if set).
// A test skips when no offscreen context opens.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/present/FrameCapture.h"
#include "engine/present/gl/GlOffscreen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

namespace presenttest {

class OffscreenTest : public testsupport::EngineTest {
protected:
    OffscreenTest(int width, int height, engine::Vector3 eye = engine::Vector3(0, 0, -10)) {
        using namespace engine;
        Screen::SetResolution(width, height);
        std::string why;
        offscreen = GlOffscreen::Open(width, height, {}, &why);
        EXPECT_NE(offscreen, nullptr) << why;
        GameObject* go = GameObject::Create("cam");
        go->tag = "MainCamera";
        go->transform()->SetPosition(eye);
        camera = go->AddComponent<Camera>();
        camera->clearFlags = Camera::ClearFlags::SolidColor;
        camera->backgroundColor = Color::black();
    }
    engine::Texture2D Shot(const std::string& name) {
        Frames(1);
        offscreen->DrawScene();
        engine::Texture2D t = offscreen->Read();
        if (const char* keep = std::getenv("VANDORIA_KEEP_FRAME"))
            engine::FrameCapture::SavePng(t, std::string(keep) + "/" + name + ".png");
        return t;
    }

    std::unique_ptr<engine::GlOffscreen> offscreen;
    engine::Camera* camera = nullptr;
};

}  // namespace presenttest
