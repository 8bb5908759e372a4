#pragma once
// The device's picture gallery: a screenshot saved under a file name in an album. The
// executable sets a saver that writes the last drawn frame; without one (tests, headless
// runs) each request is only recorded.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Gallery {
public:
    struct Request {
        std::string file;   // without extension
        std::string album;  // folder of the gallery
        std::string type;   // "png"
    };
    // Writes the picture of a request; false when it could not.
    using Saver = std::function<bool(const Request&)>;

    // Saves the whole screen as `file`.`type` in `album`. False, with an error line, for a
    // name or album that is empty or holds a path separator or "..", or when the saver fails.
    // Every accepted request is recorded, saved or not.
    static bool SaveScreenshot(const std::string& file, const std::string& album, const std::string& type);
    static void SetSaver(Saver saver);
    static const std::vector<Request>& requests();
    // A plain name: not empty, no separators, not "." or "..".
    static bool PlainName(const std::string& name);
};

}  // namespace engine
