/*
 * Looks an asset up by kind and name and returns it in a variant whose empty alternative means a
 * miss. Get, in the header, calls Find, which joins each location to the name and asks either the
 * bundle source or the built-in loaders. The added bundles come next, under the bare name, and the
 * default asset last. The first hit ends the search, so the order of the locations and bundles
 * decides which asset wins. The loaders turn null pointers into the empty alternative, which is
 * what lets the search go on.
 */
#include "util/assets/VFS.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"

#include "util/json/JsonLimits.h"

namespace vandoria {

namespace {

// "Sounds/ES/seven" gives "seven", and a path without a slash comes back whole.
std::string LastPart(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A built-in JSON resource, parsed within the bounds for outside data; discarded when
// missing or not JSON.
nlohmann::json BuiltInJson(const std::string& path, std::string* text = nullptr) {
    auto asset = engine::Resources::LoadText(path);
    if (!asset || JsonLimits::CheckText(asset->text)) return nlohmann::json(nlohmann::json::value_t::discarded);
    // Copied before parsing, so the text is filled even when it proves not to be JSON; callers
    // test the returned value first.
    if (text) *text = asset->text;
    // The false turns exceptions off: malformed text yields a discarded value instead of a throw.
    return nlohmann::json::parse(asset->text, nullptr, false);
}

// Null when the path does not resolve, the file cannot be read or its bytes do not decode as an
// image.
engine::Texture2DPtr BuiltInTexture(const std::string& path) {
    const auto file = engine::Resources::Resolve(path);
    if (!file) return nullptr;
    const auto bytes = engine::ReadFile(*file);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>();
    if (!texture->LoadImage(*bytes)) return nullptr;
    texture->name = LastPart(path);
    return texture;
}

// Takes three or four numbers; alpha stays 1 when left out, so [1, 0.5, 0] reads as (1, 0.5, 0,
// 1).
bool ReadColor(const nlohmann::json& v, engine::Color& out) {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        c[i] = v[i].get<float>();
    }
    // Written only once every component has passed, so a refused array leaves the caller's colour
    // as it was.
    out = engine::Color(c[0], c[1], c[2], c[3]);
    return true;
}

// A material resource: {"name", "shader", "colors": {"_Color": [r, g, b, a]}, "floats": {...}}.
engine::MaterialPtr BuiltInMaterial(const std::string& path) {
    const nlohmann::json doc = BuiltInJson(path);
    if (!doc.is_object()) return nullptr;
    // A missing key and a value that is not a string both give the fallback.
    auto text = [&](const char* key, const std::string& fallback) {
        auto it = doc.find(key);
        return it != doc.end() && it->is_string() ? it->get<std::string>() : fallback;
    };
    auto material = std::make_shared<engine::Material>(text("name", LastPart(path)), text("shader", "Standard"));
    if (auto colors = doc.find("colors"); colors != doc.end() && colors->is_object()) {
        for (const auto& [property, value] : colors->items()) {
            engine::Color c;
            // A malformed entry is skipped alone; the rest of the material still loads.
            if (ReadColor(value, c)) material->SetColor(property, c);
        }
    }
    if (auto floats = doc.find("floats"); floats != doc.end() && floats->is_object()) {
        for (const auto& [property, value] : floats->items())
            if (value.is_number()) material->SetFloat(property, value.get<float>());
    }
    return material;
}

// A template resource is a JSON file (".prefab.json" first, as in the bundles); without one,
// a builder registered under the path makes the object.
engine::ObjectTemplatePtr BuiltInTemplate(const std::string& path) {
    nlohmann::json doc = BuiltInJson(path + ".prefab");
    if (doc.is_discarded()) doc = BuiltInJson(path);
    if (!doc.is_discarded())
        return std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{LastPart(path), doc});
    // Reached only when neither path gave JSON, so a file wins over a builder registered under the
    // same path.
    if (!engine::ObjectTemplates::Has(path)) return nullptr;
    // The document made here only names the path: "Props/ball" gives a template called "ball"
    // holding {"prefab": "Props/ball"}.
    return std::make_shared<engine::ObjectTemplate>(
        engine::ObjectTemplate{LastPart(path), nlohmann::json{{"prefab", path}}});
}

// Each pointer is tested before it goes into the variant, since a null one stored there would
// count as found and stop the search. A failed case breaks out to the empty return.
VFS::AssetRef BuiltIn(VFS::Kind kind, const std::string& path) {
    switch (kind) {
        case VFS::Kind::AudioClip:
            if (auto clip = engine::LoadAudioClip(path)) return clip;
            break;
        case VFS::Kind::ObjectTemplate:
            if (auto t = BuiltInTemplate(path)) return t;
            break;
        case VFS::Kind::Sprite:
            if (auto texture = BuiltInTexture(path)) return engine::Sprite::Create(texture);
            break;
        case VFS::Kind::Texture2D:
            if (auto texture = BuiltInTexture(path)) return texture;
            break;
        case VFS::Kind::Texture:
            // Converted to the base pointer on purpose: returned as it is, it would land in the
            // Texture2D alternative, and a Get for Texture, which reads only its own alternative,
            // would give null.
            if (auto texture = BuiltInTexture(path)) return engine::TexturePtr(texture);
            break;
        case VFS::Kind::Material:
            if (auto material = BuiltInMaterial(path)) return material;
            break;
        case VFS::Kind::Shader: {
            std::string text;
            // The parsed value serves only as a gate for size limits and shape; the loader is then
            // given the raw text.
            if (BuiltInJson(path, &text).is_object())
                if (auto shader = engine::Shader::FromJson(text, LastPart(path))) return shader;
            break;
        }
        case VFS::Kind::AnimatorController: {
            std::string text;
            if (BuiltInJson(path, &text).is_object())
                if (auto controller = engine::AnimatorController::FromJson(text)) return controller;
            break;
        }
        case VFS::Kind::Model:
            // Looked for first, so a location without it logs nothing.
            if (engine::Resources::Resolve(path))
                if (auto model = engine::LoadModel(path)) return model;
            break;
    }
    return {};
}

// Same contract as the built-in lookup: a null from the bundle becomes the empty result.
VFS::AssetRef FromBundle(VFS::Kind kind, engine::AssetBundle& bundle, const std::string& name) {
    switch (kind) {
        case VFS::Kind::AudioClip:
            if (auto a = bundle.LoadAsset<engine::AudioClip>(name)) return a;
            break;
        case VFS::Kind::ObjectTemplate:
            if (auto a = bundle.LoadAsset<engine::ObjectTemplate>(name)) return a;
            break;
        case VFS::Kind::Sprite:
            if (auto a = bundle.LoadAsset<engine::Sprite>(name)) return a;
            break;
        case VFS::Kind::Texture2D:
            if (auto a = bundle.LoadAsset<engine::Texture2D>(name)) return a;
            break;
        case VFS::Kind::Texture:
            // Loaded as a 2D texture, then stored under the base type for the same reason as in
            // the built-in case.
            if (auto a = bundle.LoadAsset<engine::Texture2D>(name)) return engine::TexturePtr(a);
            break;
        case VFS::Kind::Model:
            if (auto a = bundle.LoadAsset<engine::Model>(name)) return a;
            break;
        default: break;  // bundles carry no materials, shaders or controllers
    }
    return {};
}

// Tests for the empty alternative only; a null pointer held in another alternative is not empty.
bool Empty(const VFS::AssetRef& a) { return std::holds_alternative<std::monostate>(a); }

}  // namespace

// With locations "A/" and "B/" and the name "seven", the heading says 2 domains and the lines are
// "A/seven" and "B/seven".
std::string VFS::MissReport(const std::string& name) const {
    std::string report = "<VFS> Error [" + name + "] not found at domains " + std::to_string(domain.size()) + "\n";
    for (const auto& location : domain) report += location + name + "\n";
    return report;
}

VFS::AssetRef VFS::DefaultOf(Kind kind) const {
    if (Empty(defaultAsset)) return {};
    // The variant lists its pointers in the order of Kind, after the empty alternative, hence the
    // 1: Sprite is 2 and sits at index 3. Kind and AssetRef must be changed together.
    if (static_cast<size_t>(kind) + 1 == defaultAsset.index()) return defaultAsset;
    // A default 2D texture sits at index 4 while Texture asks for 5, so it misses the test above
    // and is rewrapped here as its base type.
    if (kind == Kind::Texture)
        if (auto* t = std::get_if<engine::Texture2DPtr>(&defaultAsset)) return engine::TexturePtr(*t);
    return {};
}

// The mode picks how locations are read; the added bundles and the default asset follow in both
// modes.
VFS::AssetRef VFS::Find(Kind kind, const std::string& name, bool hideErrors) const {
    if (useAB) {
        // Bundle mode never falls back to the built-in resources and reports nothing here.
        if (bundleSource) {
            for (const auto& location : domain) {
                AssetRef found = bundleSource(kind, location + name);
                if (!Empty(found)) return found;
            }
        }
    } else {
        for (const auto& location : domain) {
            AssetRef found = BuiltIn(kind, location + name);
            if (!Empty(found)) return found;
        }
        // Covers the locations only and is logged before the added bundles and the default are
        // tried, so a call that logs it may still return an asset.
        if (!hideErrors) engine::Debug::LogError(MissReport(name));
    }
    for (const auto& bundle : bundles) {
        if (!bundle) continue;
        engine::Debug::Log("Trying assset bundle " + bundle->name);
        // Bundles are asked for the bare name, without a location in front.
        AssetRef found = FromBundle(kind, *bundle, name);
        if (!Empty(found)) return found;
    }
    return DefaultOf(kind);
}

}  // namespace vandoria
