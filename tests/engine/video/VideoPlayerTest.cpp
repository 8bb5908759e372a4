#include "engine/video/VideoPlayer.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 64.0f;

std::shared_ptr<const VideoClip> Clip(double length, double prepare) {
    VideoClip c;
    c.name = "clip";
    c.length = length;
    c.width = 90;
    c.height = 160;
    c.prepareSeconds = prepare;
    return std::make_shared<const VideoClip>(c);
}

TEST(VideoClipTest, ReadsWithinBounds) {
    auto clip = VideoClip::Parse("intro", R"({"format":1,"length":12.5,"width":1080,"height":1920,"frameRate":25})");
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->length, 12.5);
    EXPECT_EQ(clip->width, 1080);
    EXPECT_DOUBLE_EQ(clip->frameRate, 25.0);
    EXPECT_DOUBLE_EQ(clip->prepareSeconds, 0.0);

    struct Row {
        const char* text;
        const char* why;
    };
    const std::string tooLong =
        R"({"format":1,"length":1,"width":1,"height":1,"pad":")" + std::string(VideoClip::MAX_FILE_BYTES, 'x') + "\"}";
    const Row rows[] = {
        {"", "is not a JSON object"},
        {"[1]", "is not a JSON object"},
        {R"({"length":1,"width":1,"height":1})", "missing format"},
        {R"({"format":2,"length":1,"width":1,"height":1})", "format out of range"},
        {R"({"format":1,"length":0,"width":1,"height":1})", "length out of range"},
        {R"({"format":1,"length":1e9,"width":1,"height":1})", "length out of range"},
        {R"({"format":1,"length":"3","width":1,"height":1})", "length is not a number"},
        {R"({"format":1,"length":1,"width":99999,"height":1})", "width out of range"},
        {R"({"format":1,"length":1,"width":1,"height":1,"prepareSeconds":-1})", "prepareSeconds out of range"},
        {R"({"format":1,"length":1,"width":1,"height":1,"x":[[1]]})", "nested too deep"},
        {tooLong.c_str(), "too long"},
    };
    for (const Row& row : rows) {
        std::string error;
        EXPECT_FALSE(VideoClip::Parse("c", row.text, &error)) << row.text;
        EXPECT_NE(error.find(row.why), std::string::npos) << error;
    }
}

class VideoPlayerTest : public testsupport::EngineTest {
protected:
    VideoPlayer* player_ = GameObject::Create("video")->AddComponent<VideoPlayer>();
};

TEST_F(VideoPlayerTest, PreparesAsynchronouslyThenPlaysForTheClipsLength) {
    player_->clip = Clip(2.0, 0.25);
    int ends = 0;
    player_->loopPointReached.AddListener([&](VideoPlayer&) { ++ends; });
    player_->Play();
    EXPECT_TRUE(player_->isPreparing());
    EXPECT_FALSE(player_->isPlaying());
    Frames(16, kDt);  // 0.25 s
    EXPECT_TRUE(player_->isPrepared());
    ASSERT_TRUE(player_->texture());
    EXPECT_EQ(player_->texture()->width(), 90);
    EXPECT_TRUE(player_->isPlaying());
    Frames(127, kDt);
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_EQ(ends, 0);
    Frames(1, kDt);
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(player_->time(), 2.0);
}

TEST_F(VideoPlayerTest, APreparationThatNeverEndsTimesOut) {
    player_->clip = Clip(2.0, VideoClip::MAX_PREPARE);
    player_->prepareTimeout = 1.0f;
    std::string reported;
    player_->errorReceived.AddListener([&](VideoPlayer&, const std::string& e) { reported = e; });
    player_->Prepare();
    Frames(63, kDt);
    EXPECT_TRUE(player_->isPreparing());
    Frames(1, kDt);
    EXPECT_FALSE(player_->isPreparing());
    EXPECT_TRUE(player_->hasError());
    EXPECT_EQ(reported, "prepare timed out");

    // Without a clip the error comes at once.
    player_->clip = nullptr;
    player_->Play();
    EXPECT_EQ(player_->error(), "no clip to prepare");
    EXPECT_FALSE(player_->isPlaying());
}

TEST_F(VideoPlayerTest, PauseHoldsTimeAndLoopingStartsAgain) {
    player_->clip = Clip(1.0, 0.0);
    player_->isLooping = true;
    int ends = 0;
    player_->loopPointReached.AddListener([&](VideoPlayer&) { ++ends; });
    player_->Play();
    Frames(32, kDt);
    player_->Pause();
    Frames(32, kDt);
    EXPECT_DOUBLE_EQ(player_->time(), 0.5);
    player_->Play();
    Frames(48, kDt);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_NEAR(player_->time(), 0.25, 1e-9);
    player_->gameObject()->SetActive(false);
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_FALSE(player_->isPrepared());
}

TEST_F(VideoPlayerTest, LoadsABuiltInClip) {
    std::filesystem::create_directories(data.path() + "/res/Videos");
    std::ofstream(data.path() + "/res/Videos/short.json") << R"({"format":1,"length":3,"width":16,"height":9})";
    std::ofstream(data.path() + "/res/Videos/broken.json") << R"({"format":1})";
    std::ofstream(data.path() + "/res/Videos/huge.json") << std::string(VideoClip::MAX_FILE_BYTES + 1, ' ');
    Resources::SetRoot(data.path() + "/res");
    auto clip = LoadVideoClip("Videos/short");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "short");
    EXPECT_DOUBLE_EQ(clip->length, 3.0);
    EXPECT_FALSE(LoadVideoClip("Videos/broken"));
    EXPECT_FALSE(LoadVideoClip("Videos/none"));
    EXPECT_FALSE(LoadVideoClip("Videos/huge"));
}

}  // namespace
