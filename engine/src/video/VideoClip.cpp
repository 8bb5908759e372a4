/*
 * Turns a small JSON file into a shared, constant VideoClip. LoadVideoClip checks the file's size,
 * reads its text and passes it to Parse, which checks length and nesting before the JSON parser
 * runs and then tests each member's range. Parse hands back the reason for a failure through
 * error, and LoadVideoClip logs it and returns null.
 */
#include "engine/video/VideoClip.h"

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

// Deepest bracket nesting outside strings (a clip file is one flat object).
int Depth(std::string_view text) {
    // An object holding an array gives 2, whereas brackets inside a string value leave the result
    // at 1. The escape flag keeps an escaped quote from ending the string early.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            // Unbalanced text can take this below zero; the JSON parser rejects such text later.
            --depth;
        }
    }
    return deepest;
}

// Returns false so that a check can report and leave in one statement; error may be null.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// A number member within [low, high]; `fallback` when absent and optional.
bool Number(const nlohmann::json& j, const char* key, double low, double high, bool optional, double& out,
            std::string* error) {
    auto it = j.find(key);
    // An absent optional member succeeds without touching out, so the value the caller put there
    // stays as the default.
    if (it == j.end()) return optional || Fail(error, std::string("missing ") + key);
    if (!it->is_number()) return Fail(error, std::string(key) + " is not a number");
    const double v = it->get<double>();
    // The finite test is needed because NaN compares false with both limits and would otherwise
    // pass.
    if (!std::isfinite(v) || v < low || v > high) return Fail(error, std::string(key) + " out of range");
    out = v;
    return true;
}

}  // namespace

std::optional<VideoClip> VideoClip::Parse(std::string name, std::string_view text, std::string* error) {
    // The comma runs Fail for its message and then yields the empty optional as the result.
    if (text.size() > MAX_FILE_BYTES) return Fail(error, "clip file too long"), std::nullopt;
    if (Depth(text) > 1) return Fail(error, "clip file nested too deep"), std::nullopt;
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value, tested
    // on the next line.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Fail(error, "clip file is not a JSON object"), std::nullopt;
    VideoClip clip;
    clip.name = std::move(name);
    double format = 0, width = 0, height = 0;
    // The chain stops at the first member that fails, so error names that one. The first four are
    // required, the last two optional.
    if (!Number(j, "format", 1, 1, false, format, error) ||
        !Number(j, "length", 0.001, MAX_LENGTH, false, clip.length, error) ||
        !Number(j, "width", 1, MAX_SIDE, false, width, error) ||
        !Number(j, "height", 1, MAX_SIDE, false, height, error) ||
        !Number(j, "frameRate", 1, MAX_FRAME_RATE, true, clip.frameRate, error) ||
        !Number(j, "prepareSeconds", 0, MAX_PREPARE, true, clip.prepareSeconds, error))
        return std::nullopt;
    // The cast drops a fraction, so 640.9 becomes 640; the lower limit of 1 keeps the result from
    // reaching zero.
    clip.width = static_cast<int>(width);
    clip.height = static_cast<int>(height);
    if (auto it = j.find("frames"); it != j.end()) {
        if (!it->is_string()) return Fail(error, "frames is not a text"), std::nullopt;
        clip.frames = it->get<std::string>();
        // The folder must be a relative path without any double dot. An empty text is refused too,
        // so a clip without pictures leaves the member out.
        if (clip.frames.empty() || clip.frames.size() > 256 || clip.frames.find("..") != std::string::npos ||
            clip.frames.front() == '/')
            return Fail(error, "frames is not a resource folder"), std::nullopt;
    }
    return clip;
}

VideoClipPtr LoadVideoClip(const std::string& path) {
    // Sized before it is read: a clip file is small.
    std::error_code ec;
    const auto file = Resources::Resolve(path);
    // When the size can't be read, file_size returns the largest value and sets ec. The order
    // matters: ec is tested after the call, and the failure then falls through to LoadText instead
    // of being reported as too long.
    if (file && std::filesystem::file_size(*file, ec) > VideoClip::MAX_FILE_BYTES && !ec) {
        Debug::LogWarning("<video> clip unreadable: " + path + " (clip file too long)");
        return nullptr;
    }
    auto asset = Resources::LoadText(path);
    if (!asset) {
        Debug::LogWarning("<video> clip not found: " + path);
        return nullptr;
    }
    std::string error;
    auto clip = VideoClip::Parse(asset->name, asset->text, &error);
    if (!clip) {
        Debug::LogWarning("<video> clip unreadable: " + path + " (" + error + ")");
        return nullptr;
    }
    return std::make_shared<const VideoClip>(std::move(*clip));
}

}  // namespace engine
