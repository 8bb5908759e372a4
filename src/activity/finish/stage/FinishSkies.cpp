/*
 * Turns the JSON text of the sky resource into gradients for the finish stage. Load fetches the
 * text and hands it to Parse, which checks size and structure and reads the skies one by one
 * through ReadSky. Reading is all or nothing: the first bad sky rejects the whole list, and its
 * reason travels back through the error string to Load's log.
 */
#include "activity/finish/stage/FinishSkies.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

#include "util/json/JsonLimits.h"

namespace vandoria {

using Gradient = ActivityCompletedController::ActivityCompletedGradient;

namespace {

// Returns false so that a check can report and leave in one statement. A null error just drops the
// reason.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool ReadColor(const nlohmann::json& node, engine::Color& out) {
    // The type is tested first because get<std::string>() throws on a JSON value that is not a
    // string.
    return node.is_string() && engine::Color::TryParseHtmlString(node.get<std::string>(), out);
}

bool ReadSky(const nlohmann::json& node, Gradient& sky, std::string* error) {
    if (!node.is_object()) return Fail(error, "a sky is not an object");
    const auto keys = node.find("keys");
    if (keys == node.end() || !keys->is_array()) return Fail(error, "a sky without keys");
    // The numbers in the message are written out, so they must be changed together with MAX_KEYS.
    if (keys->size() < 2 || keys->size() > FinishSkies::MAX_KEYS) return Fail(error, "a sky needs 2 to 8 keys");
    float last = 0.0f;
    for (const nlohmann::json& k : *keys) {
        if (!k.is_object()) return Fail(error, "a key is not an object");
        const auto time = k.find("time");
        const auto color = k.find("color");
        if (time == k.end() || !time->is_number() || color == k.end()) return Fail(error, "a key needs time and color");
        const double t = time->get<double>();
        // Times of 0, 0.5 and 1 pass, while 0.5 followed by 0.4 is refused.
        if (!(t >= 0.0 && t <= 1.0) || t < last) return Fail(error, "key times must rise within 0..1");
        engine::ColorGradient::Key key;
        key.time = static_cast<float>(t);
        if (!ReadColor(*color, key.color)) return Fail(error, "unreadable key colour");
        last = key.time;
        // Keys are added as they are read, so a failure further on leaves the sky half filled;
        // Parse then discards it.
        sky.gradient.keys.push_back(key);
    }
    const auto ground = node.find("ground");
    if (ground == node.end() || !ReadColor(*ground, sky.groundColor)) return Fail(error, "unreadable ground colour");
    return true;
}

}  // namespace

std::optional<std::vector<Gradient>> FinishSkies::Parse(const std::string& text, std::string* error) {
    JsonLimits limits;
    limits.maxBytes = MAX_BYTES;
    // The text is checked against the limits before the parser builds anything from it.
    if (auto why = JsonLimits::CheckText(text, limits)) {
        Fail(error, *why);
        return std::nullopt;
    }
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // catches.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Fail(error, "not a JSON object");
        return std::nullopt;
    }
    const auto skies = root.find("skies");
    if (skies == root.end() || !skies->is_array() || skies->empty() || skies->size() > MAX_SKIES) {
        Fail(error, "\"skies\" must list 1 to 32 skies");
        return std::nullopt;
    }
    std::vector<Gradient> out;
    for (const nlohmann::json& node : *skies) {
        Gradient sky;
        if (!ReadSky(node, sky, error)) return std::nullopt;
        out.push_back(std::move(sky));
    }
    return out;
}

// Both failures are logged and give an empty list, which the controller's Awake accepts by leaving
// its sky alone.
std::vector<Gradient> FinishSkies::Load() {
    auto asset = engine::Resources::LoadText(RESOURCE);
    if (!asset) {
        engine::Debug::LogError(std::string("<activity> - skies not found: ") + RESOURCE);
        return {};
    }
    std::string error;
    auto skies = Parse(asset->text, &error);
    if (!skies) {
        engine::Debug::LogError(std::string("<activity> - skies unreadable: ") + error);
        return {};
    }
    return *skies;
}

}  // namespace vandoria
