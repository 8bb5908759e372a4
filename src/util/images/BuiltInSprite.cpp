/*
 * Loads picture resources as sprites and logs each load request. Load resolves the path, decodes
 * the file and attaches a border that fits; Apply uses it to fill an image. The borders come from
 * one metadata file, read at the first lookup and cached beside the request log in a state held by
 * StaticReset.
 */
#include "util/images/BuiltInSprite.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/FileIO.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Image.h"

namespace vandoria::BuiltInSprite {

namespace {

// The metadata file is small; anything much larger is not ours.
constexpr std::size_t MAX_BORDERS_BYTES = 1 << 20;

struct State {
    std::vector<Request> requests;
    bool bordersRead = false;
    std::string bordersRoot;  // the resources folder the borders were read from
    std::map<std::string, engine::Vector4> borders;
};

State& state() { return engine::StaticReset::Of<State>(); }

void ReadBorders(State& s) {
    const std::string root = engine::Resources::root();
    // The cache belongs to one resources folder; when the root changes, the borders are read
    // again.
    if (s.bordersRead && s.bordersRoot == root) return;
    // Set before the file is read, so a missing or damaged file is not tried again at every
    // lookup.
    s.bordersRead = true;
    s.bordersRoot = root;
    s.borders.clear();
    auto asset = engine::Resources::LoadText(BORDERS_FILE);
    if (!asset || asset->text.size() > MAX_BORDERS_BYTES) return;
    const auto json = nlohmann::json::parse(asset->text, nullptr, false);
    // The contains test must come before the lookup, because operator[] on a const object requires
    // the key to exist.
    if (json.is_discarded() || !json.is_object() || !json.contains("borders") || !json["borders"].is_object()) return;
    for (const auto& [path, entry] : json["borders"].items()) {
        if (!entry.is_array() || entry.size() != 4) continue;
        engine::Vector4 b;
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            // Once a value fails, ok stays false and the later reads are skipped; is_number goes
            // first because get throws on another type. [8, 8, 8, "x"] drops the whole entry, and
            // the other entries are still read.
            ok = ok && entry[i].is_number() && entry[i].get<double>() >= 0 && entry[i].get<double>() <= 4096;
            if (ok) b[i] = entry[i].get<float>();
        }
        if (ok) s.borders[path] = b;
    }
}

}  // namespace

engine::SpritePtr Load(const std::string& path) {
    auto& requests = state().requests;
    // Logged as not found up front, so each early return below leaves the right record. Nothing
    // before the update of found adds another request, so back() is still this one.
    requests.push_back({path, false});
    const auto file = engine::Resources::Resolve(path);
    if (!file) return nullptr;
    const auto bytes = engine::ReadFile(*file);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>();
    if (!texture->LoadImage(*bytes)) return nullptr;
    const auto slash = path.find_last_of('/');
    texture->name = slash == std::string::npos ? path : path.substr(slash + 1);
    requests.back().found = true;
    engine::SpritePtr sprite = engine::Sprite::Create(texture);
    // A panel's nine-slice border goes with its picture, so a sliced image keeps its corners.
    // One that does not fit the picture is left out.
    if (const auto b = Border(path); b && b->x + b->z <= texture->width() && b->y + b->w <= texture->height())
        sprite->border = *b;
    return sprite;
}

bool Apply(engine::Image* image, const std::string& path) {
    if (!image) return false;
    engine::SpritePtr sprite = Load(path);
    if (!sprite) return false;
    image->sprite = sprite;
    // Without a border the image keeps the type it already had.
    if (Border(path)) image->type = engine::Image::Type::Sliced;
    return true;
}

std::optional<engine::Vector4> Border(const std::string& path) {
    State& s = state();
    ReadBorders(s);
    auto it = s.borders.find(path);
    if (it == s.borders.end()) return std::nullopt;
    return it->second;
}

const std::vector<Request>& Requests() { return state().requests; }

}  // namespace vandoria::BuiltInSprite
