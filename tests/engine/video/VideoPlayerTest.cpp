/*
 * Checks how clip descriptions are parsed and loaded, and how a player prepares, plays, pauses,
 * loops, fails and shows a clip's pictures. A clip is either built in memory or read from JSON
 * below the resource root, then given to the fixture's player. Play starts the preparation by
 * itself, and playback begins once that is done. Time moves on by counted frames of fixed length,
 * so the tests can look just before and just after a limit.
 */
#include "engine/video/VideoPlayer.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A power of two, so sums of frames are exact in floating point and 16 frames are exactly 0.25 s.
constexpr float kDt = 1.0f / 64.0f;

// Builds the clip directly, without Parse and its range checks. It sets no frames folder, so a
// player has no picture to show for it.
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

    // `why` is a part of the message, not the whole of it.
    struct Row {
        const char* text;
        const char* why;
    };
    // Valid JSON whose padding alone has the greatest allowed size, so the rest takes it over. The
    // row keeps a pointer into this string, which must outlive the table.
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
        {R"({"format":1,"length":1,"width":1,"height":1,"frames":3})", "frames is not a text"},
        {R"({"format":1,"length":1,"width":1,"height":1,"frames":"../secret"})", "not a resource folder"},
        {R"({"format":1,"length":1,"width":1,"height":1,"frames":"/etc"})", "not a resource folder"},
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
    // Play on an unprepared clip starts the preparation and is remembered: playback begins later
    // without a second call.
    player_->Play();
    EXPECT_TRUE(player_->isPreparing());
    EXPECT_FALSE(player_->isPlaying());
    Frames(16, kDt);  // 0.25 s
    EXPECT_TRUE(player_->isPrepared());
    ASSERT_TRUE(player_->texture());
    EXPECT_EQ(player_->texture()->width(), 90);
    EXPECT_TRUE(player_->isPlaying());
    // Play time counts from the end of the preparation: 2 s are 128 frames, so the clip still
    // plays after 127 and ends on the next one, with the time resting at its length.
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
    // 63 frames are just under the timeout of 1 s; the 64th reaches it.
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
    // Paused frames add nothing: the time stays at 32 / 64 = 0.5.
    Frames(32, kDt);
    EXPECT_DOUBLE_EQ(player_->time(), 0.5);
    player_->Play();
    // 48 frames add 0.75 s, giving 1.25. The loop takes off the length of 1 and carries the
    // remaining 0.25 over, with one end reported.
    Frames(48, kDt);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_NEAR(player_->time(), 0.25, 1e-9);
    // Deactivating the object stops playback and drops the preparation at once, without a frame.
    player_->gameObject()->SetActive(false);
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_FALSE(player_->isPrepared());
}

TEST_F(VideoPlayerTest, LoadsABuiltInClip) {
    std::filesystem::create_directories(data.path() + "/res/Videos");
    // Each stream is a temporary that closes at the end of its statement, so the file is on disk
    // before the clip is loaded.
    std::ofstream(data.path() + "/res/Videos/short.json") << R"({"format":1,"length":3,"width":16,"height":9})";
    std::ofstream(data.path() + "/res/Videos/broken.json") << R"({"format":1})";
    // One byte over the size limit.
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

// A clip with a frames folder plays its pictures into frame() at its frame rate; a damaged
// frame keeps the last good picture, and a clip without frames has none.
TEST_F(VideoPlayerTest, PlaysItsFramesIntoTheFramePicture) {
    const std::string folder = data.path() + "/res/Videos/frames";
    std::filesystem::create_directories(folder);
    const Color colours[] = {Color::red(), Color::green(), Color::blue()};
    for (int i = 0; i < 3; ++i) {
        Texture2D t(4, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) t.SetPixel(x, y, colours[i]);
        std::ofstream(folder + "/frame_00" + std::to_string(i) + ".png", std::ios::binary) << t.EncodeToPNG();
    }
    std::ofstream(folder + "/frame_003.png") << "not a picture";
    // 2 s at 2 pictures a second are four pictures, numbers 0 to 3, and each is up for 0.5 s or 32
    // frames. The last one is the damaged file.
    std::ofstream(data.path() + "/res/Videos/clip.json")
        << R"({"format":1,"length":2,"width":4,"height":2,"frameRate":2,"frames":"Videos/frames"})";
    Resources::SetRoot(data.path() + "/res");
    player_->clip = LoadVideoClip("Videos/clip");
    ASSERT_TRUE(player_->clip);
    EXPECT_FALSE(player_->frame()) << "nothing before it is prepared";
    player_->Play();
    Frames(1, kDt);
    ASSERT_TRUE(player_->frame());
    EXPECT_EQ(player_->frame()->GetPixel(1, 1), Color::red()) << "the first frame once prepared";
    const int applied = player_->frame()->applyCount();
    // 31 frames since Play, or about 0.48 s. Two more make 33, past the change at 32.
    Frames(30, kDt);  // just under 0.5 s
    EXPECT_EQ(player_->frameIndex(), 0);
    EXPECT_EQ(player_->frame()->applyCount(), applied) << "decoded only when the frame changes";
    Frames(2, kDt);
    EXPECT_EQ(player_->frameIndex(), 1);
    EXPECT_EQ(player_->frame()->GetPixel(1, 1), Color::green());
    Frames(32, kDt);
    EXPECT_EQ(player_->frame()->GetPixel(1, 1), Color::blue());
    Frames(32, kDt);
    EXPECT_EQ(player_->frameIndex(), 3);
    EXPECT_EQ(player_->frame()->GetPixel(1, 1), Color::blue()) << "the damaged frame keeps the last picture";
    // 137 frames in total, past the clip's end at 128.
    Frames(40, kDt);
    EXPECT_FALSE(player_->isPlaying());

    player_->clip = Clip(1.0, 0.0);
    player_->Play();
    // The player still held the last clip's picture; starting a clip without frames clears it.
    Frames(1, kDt);
    EXPECT_FALSE(player_->frame()) << "a clip without frames";
}

// The intro clips that ship have frames of their size, light enough to ship.
TEST_F(VideoPlayerTest, TheBuiltInIntroClipsHaveTheirFrames) {
    std::uintmax_t bytes = 0;
    for (const char* name :
         {"vandoria_opening_landscape_01", "vandoria_opening_tablet_01", "vandoria_opening_smartphone_01",
          "vandoria_features_tablet_01", "vandoria_features_smartphone_01"}) {
        SCOPED_TRACE(name);
        auto clip = LoadVideoClip(std::string("Videos Intro/") + name);
        ASSERT_TRUE(clip);
        EXPECT_LE(clip->frameRate, 12.0);
        EXPECT_LE(std::max(clip->width, clip->height), 640);
        // One file for each picture: length times rate, give or take one for rounding.
        const auto frames = Resources::List(clip->frames);
        EXPECT_NEAR(static_cast<double>(frames.size()), clip->length * clip->frameRate, 1.0);
        player_->clip = clip;
        player_->Play();
        // The clip must be prepared and have its first picture within 0.25 s.
        Frames(16, kDt);
        ASSERT_TRUE(player_->frame());
        EXPECT_EQ(player_->frame()->width(), clip->width);
    }
    for (const auto& e : std::filesystem::recursive_directory_iterator(Resources::root() + "/Videos Intro"))
        if (e.is_regular_file()) bytes += e.file_size();
    EXPECT_LT(bytes, 10u << 20) << "every intro frame together under 10 MB";
}

}  // namespace
