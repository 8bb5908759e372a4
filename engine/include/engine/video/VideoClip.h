#pragma once
// A video clip as a resource: a small JSON file that describes the clip (its length, frame
// size and rate, and how long a decoder takes to prepare it). The engine plays it as state
// and timing; the presenter may draw a plain frame for it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct VideoClip {
    // Bounds a clip file is read within.
    static constexpr std::size_t MAX_FILE_BYTES = 16 * 1024;
    static constexpr double MAX_LENGTH = 3600.0;  // seconds
    static constexpr int MAX_SIDE = 8192;         // pixels
    static constexpr double MAX_FRAME_RATE = 240.0;
    static constexpr double MAX_PREPARE = 60.0;  // seconds

    std::string name;
    double length = 0.0;  // seconds, > 0
    int width = 0;
    int height = 0;
    double frameRate = 30.0;
    double prepareSeconds = 0.0;  // game time from Prepare to prepared
    // Its pictures: the resource folder of its frames, PNG files of width x height named in
    // playing order ("frame_000", "frame_001"...); empty for a clip of state and timing only.
    std::string frames;

    // The clip of a JSON text {"format":1,"length":s,"width":w,"height":h,"frameRate":f,
    // "prepareSeconds":p,"frames":"folder"} (frameRate, prepareSeconds and frames optional; a
    // frames folder is a resource path without ".."); none, with the reason in
    // `error`, when the text is too long, not that object, or a value is out of range.
    static std::optional<VideoClip> Parse(std::string name, std::string_view text, std::string* error = nullptr);
};

using VideoClipPtr = std::shared_ptr<const VideoClip>;

// A built-in clip by resource path without extension ("Videos Intro/opening"); null
// (logged) when missing or unreadable.
VideoClipPtr LoadVideoClip(const std::string& path);

}  // namespace engine
