// The view service's render textures: a camera drawing into a texture a raw image shows.
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"

#include "core/view/ViewManager.h"

namespace vandoria {

namespace {

constexpr const char* FOLDER = "RT/";
constexpr const char* DEFAULT_DESCRIPTION = "rt_512";
constexpr int MAX_SIDE = 4096;

// The built-in render textures by name, shared like any loaded resource.
struct SharedRenderTextures {
    // The shared_ptr held here keeps a texture alive even while no camera or image uses it.
    std::map<std::string, std::shared_ptr<engine::RenderTexture>> byName;
};

SharedRenderTextures& Shared() { return engine::StaticReset::Of<SharedRenderTextures>(); }

// Camera and images must get the same texture, or the images would not show what the camera draws.
// Null images are skipped; the callers make sure that cam and target are not null.
void Show(engine::Camera* cam, const std::shared_ptr<engine::RenderTexture>& target,
          const std::vector<engine::RawImage*>& raws) {
    cam->targetTexture = target;
    for (engine::RawImage* raw : raws)
        if (raw) raw->texture = target->picture();
}

}  // namespace

// Creates a new texture on each call from a JSON description; sharing is left to the caller.
// Returns null, after logging, if the description is missing or invalid.
std::shared_ptr<engine::RenderTexture> ViewManager::NewRenderTexture(const std::string& name) {
    auto text = engine::Resources::LoadText(FOLDER + name);
    if (!text) {
        engine::Debug::LogError("<view> - Render texture missing: " + std::string(FOLDER) + name);
        return nullptr;
    }
    // With exceptions off, malformed JSON gives a discarded value that is no object, so side()
    // returns -1 and the check below refuses it.
    const nlohmann::json d = nlohmann::json::parse(text->text, nullptr, false);
    auto side = [&](const char* key) {
        const auto it = d.is_object() ? d.find(key) : d.end();
        return it != d.end() && it->is_number_integer() ? it->get<long long>() : -1LL;
    };
    // A missing depth means 24, but one that is present and not an integer becomes -1 and is
    // refused. The values stay long long until checked, so 5000000000 can't be cut down to a
    // plausible int.
    const long long w = side("width"), h = side("height"), depth = d.is_object() && d.contains("depth") ? side("depth") : 24;
    const bool depthOk = depth == 0 || depth == 16 || depth == 24 || depth == 32;
    if (w < 1 || h < 1 || w > MAX_SIDE || h > MAX_SIDE || !depthOk) {
        engine::Debug::LogError("<view> - Render texture unreadable: " + std::string(FOLDER) + name);
        return nullptr;
    }
    auto rt = std::make_shared<engine::RenderTexture>(static_cast<int>(w), static_cast<int>(h), static_cast<int>(depth));
    rt->Create();
    return rt;
}

bool ViewManager::DisplayRenderTexture(const std::string& rt, engine::Camera* cam,
                                       const std::vector<engine::RawImage*>& raws) {
    if (!cam) return false;
    // The reference points into the map, and operator[] inserts an empty entry for a new name.
    // Assigning to it stores the texture; on failure the entry is erased, so the next call tries
    // again.
    auto& shared = Shared().byName[rt];
    if (!shared) shared = NewRenderTexture(rt);
    if (!shared) {
        Shared().byName.erase(rt);
        return false;
    }
    Show(cam, shared, raws);
    return true;
}

bool ViewManager::DisplayRenderTexture(const std::string& rt, engine::Camera* cam, engine::RawImage* raw) {
    return DisplayRenderTexture(rt, cam, std::vector<engine::RawImage*>{raw});
}

// Each call makes its own texture and leaves the shared map alone, so two cameras shown this way
// never draw into the same one.
bool ViewManager::DisplayRenderTexture(engine::Camera* cam, engine::RawImage* raw) {
    if (!cam) return false;
    auto target = NewRenderTexture(DEFAULT_DESCRIPTION);
    if (!target) return false;
    Show(cam, target, {raw});
    return true;
}

}  // namespace vandoria
