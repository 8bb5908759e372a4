/*
 * Finds asset files by paths relative to one root folder and loads text, audio clips and models
 * from them. Each load first goes through Resolve, which turns a path with the wrong letter case
 * or no extension into the name of a real file, or into nothing. Model loads are also noted on the
 * current player, failures included, and ModelRequests hands out that log. The root override is
 * one string for the whole process, not a value per player.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/render/Model.h"
#include "engine/scene/Player.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
std::string& RootOverride() {
    // A function-local static is built on first use, so it is ready whatever order the globals of
    // different files start in.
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

// The first source that is set wins: the override, a non-empty environment variable, the folder
// compiled in, then a folder relative to the working directory. It is worked out anew on each
// call, so a change counts from the next lookup.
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
    // The service is fetched only so that it exists: its destructor does the reset. With no
    // current player this call attaches none.
    if (Player* p = Player::TryCurrent()) p->Service<RootOverrideReset>();
}

namespace {

// The entry of `dir` named `name` ignoring ASCII case (exact case first, then the first in
// name order); empty when there is none. `stem` compares names without their extension.
fs::path FindEntry(const fs::path& dir, const std::string& name, bool stem, bool wantDir) {
    // With the error code, a folder that cannot be opened gives an iterator already at its end, so
    // the result is empty.
    std::error_code ec;
    const std::string want = Ascii::ToLower(name);
    fs::path exact, folded;
    for (auto& e : fs::directory_iterator(dir, ec)) {
        if (wantDir ? !e.is_directory(ec) : !e.is_regular_file(ec)) continue;
        const std::string n = stem ? e.path().stem().string() : e.path().filename().string();
        if (n == name) {
            // Directory order is unspecified, so the smallest path is kept to give the same answer
            // each time: with "a.png" and "a.wav" both matching the stem "a", "a.png" wins.
            if (exact.empty() || e.path() < exact) exact = e.path();
        } else if (Ascii::ToLower(n) == want) {
            if (folded.empty() || e.path() < folded) folded = e.path();
        }
    }
    return exact.empty() ? folded : exact;
}

}  // namespace

std::optional<std::string> Resources::Resolve(const std::string& path) {
    // The test is on the plain text, so a name such as "a..b" is refused as well as a step to the
    // parent folder.
    if (path.empty() || path.find("..") != std::string::npos) return std::nullopt;
    fs::path full = fs::path(root()) / path;
    std::error_code ec;
    if (fs::is_regular_file(full, ec)) return full.string();
    // Folders are matched ignoring case when the exact one is missing ("sounds/" for
    // "Sounds/"); the file has the same name, or the same name with any extension.
    fs::path dir = fs::path(root());
    const fs::path relative = fs::path(path).parent_path();
    // For "sounds/ui/click" with "Sounds/UI/click.wav" on a disk that tells case apart, dir grows
    // to "Sounds", then "Sounds/UI", and the stem search below finds the file.
    for (const auto& part : relative) {
        const std::string name = part.string();
        if (name.empty() || name == ".") continue;
        if (fs::is_directory(dir / part, ec)) {
            dir /= part;
            continue;
        }
        fs::path found = FindEntry(dir, name, false, true);
        if (found.empty()) return std::nullopt;
        // The search goes on in this folder alone; if the file is missing there, a sibling
        // differing only in case is not tried.
        dir = found;
    }
    const std::string file = fs::path(path).filename().string();
    if (fs::is_regular_file(dir / file, ec)) return (dir / file).string();
    // The stem search serves paths without an extension. A path that has one, such as "Click.WAV",
    // normally fails it and is then matched as a whole name against "click.wav".
    fs::path found = FindEntry(dir, file, true, false);
    if (found.empty()) found = FindEntry(dir, file, false, false);
    if (found.empty()) return std::nullopt;
    return found.string();
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return nullptr;
    auto contents = ReadFile(*file);
    if (!contents) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    // The name comes from the path asked for, not the file found: "hello" that resolved to
    // "hello.txt" stays "hello".
    asset->name = fs::path(path).filename().string();
    asset->text = std::move(*contents);
    return asset;
}

// Gives paths without extensions, in a form Resolve accepts, for the files directly in the folder.
// Two files that differ only in extension give the same path twice. The folder itself is not
// looked up through FindEntry, so its case must suit the file system.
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
    // Noted after the load, so `found` means the model was read, not merely that its file exists.
    NoteModel(path, model != nullptr);
    return model;
}

// Returns a reference into the player's log, so a later LoadModel may invalidate iterators held on
// it. The static empty list gives the reference something lasting to name when there is no player.
const std::vector<ResourceRequest>& ModelRequests() {
    static const std::vector<ResourceRequest> none;
    Player* p = Player::TryCurrent();
    return p ? p->Service<ModelRequestLog>().requests : none;
}

}  // namespace engine
