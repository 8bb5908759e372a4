#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace testsupport {

// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A player with a fresh data folder, frame time 1/64 s. Tests drive it with Tick/RunFor.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    // Replaces the player (same data folder): a restart of the game.
    void Restart();
    void Frames(int n, float dt = 1.0f / 64.0f);

    TempDir data;
    std::unique_ptr<engine::Player> player;
};

}  // namespace testsupport
