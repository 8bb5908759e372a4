#include "engine/assets/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/render/Model.h"
#include "engine/scene/Player.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
std::string& RootOverride() {
    static std::string r;
    return r;
}

// The models asked for, kept by the player.
struct ModelRequestLog : PlayerService {
    std::vector<ResourceRequest> requests;
};

void NoteModel(const std::string& path, bool found) {
    if (Player* p = Player::TryCurrent()) p->Service<ModelRequestLog>().requests.push_back({path, found});
}

// Clears the folder override when the player that set it ends.
struct RootOverrideReset : PlayerService {
    ~RootOverrideReset() override { RootOverride().clear(); }
};
}  // namespace

std::string Resources::root() {
    if (!RootOverride().empty()) return RootOverride();
    if (const char* env = std::getenv("VANDORIA_RESOURCES"); env && *env) return env;
#ifdef VANDORIA_RESOURCES_DIR
    return VANDORIA_RESOURCES_DIR;
#else
    return "resources";
#endif
}

void Resources::SetRoot(const std::string& path) {
    RootOverride() = path;
    if (Player* p = Player::TryCurrent()) p->Service<RootOverrideReset>();
}

std::optional<std::string> Resources::Resolve(const std::string& path) {
    if (path.empty() || path.find("..") != std::string::npos) return std::nullopt;
    fs::path full = fs::path(root()) / path;
    std::error_code ec;
    if (fs::is_regular_file(full, ec)) return full.string();
    fs::path dir = full.parent_path();
    std::string stem = full.filename().string();
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    // Same name with any extension; the first in name order, so the pick is stable.
    std::optional<std::string> best;
    for (auto& e : fs::directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        if (e.path().stem().string() != stem) continue;
        if (!best || e.path().string() < *best) best = e.path().string();
    }
    return best;
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return nullptr;
    auto contents = ReadFile(*file);
    if (!contents) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->name = fs::path(path).filename().string();
    asset->text = std::move(*contents);
    return asset;
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path dir = fs::path(root()) / folder;
    if (folder.find("..") != std::string::npos || !fs::is_directory(dir, ec)) return out;
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file()) out.push_back((fs::path(folder) / e.path().stem()).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

AudioClipPtr LoadAudioClip(const std::string& path) {
    auto file = Resources::Resolve(path);
    if (!file) return nullptr;
    auto bytes = ReadFile(*file);
    if (!bytes) return nullptr;
    return DecodeAudioClip(fs::path(path).filename().string(), *bytes);
}

std::shared_ptr<Model> LoadModel(const std::string& path) {
    auto file = Resources::Resolve(path);
    if (!file) {
        NoteModel(path, false);
        Debug::LogError("[resources] no model " + path);
        return nullptr;
    }
    std::string error;
    auto model = Model::LoadFile(*file, &error);
    if (!model) Debug::LogError("[resources] the model " + path + " cannot be read: " + error);
    NoteModel(path, model != nullptr);
    return model;
}

const std::vector<ResourceRequest>& ModelRequests() {
    static const std::vector<ResourceRequest> none;
    Player* p = Player::TryCurrent();
    return p ? p->Service<ModelRequestLog>().requests : none;
}

}  // namespace engine
