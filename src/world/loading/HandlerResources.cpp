/*
 * Loads the world's shared assets from resources and hands them out by name. Awake claims the
 * single instance and, if readyTilesOptions is set, fills the two static catalogues, which belong
 * to the class and not to one instance. LoadTemplates sorts tile templates into the per-kind lists
 * that TemplatesOf looks up, and LoadPortalIcons turns pictures into the materials that
 * GetMaterialPortalIcon searches. Bad JSON is logged and reported as false, while a picture that
 * cannot be read is skipped without a message.
 */
#include "world/loading/HandlerResources.h"

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ObjectCopy.h"

#include "util/json/JsonLimits.h"
#include "world/loading/WorldAssistant.h"

namespace vandoria {

ENGINE_COPYABLE(HandlerResources);

using engine::Debug;

namespace {

// Reads a JSON resource into out through the TryParseJson overload for T. An empty text counts as
// missing. Callers should pass a fresh object and use it only on true, since nothing here restores
// out after a failed parse.
template <class T>
bool LoadJsonResource(const std::string& path, T& out) {
    auto text = engine::Resources::LoadText(path);
    if (!text || text->text.empty()) {
        Debug::LogError("<resources> - Missing resource " + path);
        return false;
    }
    std::string error;
    if (!TryParseJson(text->text, out, &error)) {
        Debug::LogError("<resources> - Unreadable resource " + path + ": " + error);
        return false;
    }
    return true;
}

}  // namespace

void HandlerResources::Awake() {
    ClaimInstance();
    LoadTilesOptionsIndex();
}

void HandlerResources::LoadTilesOptionsIndex() {
    if (!readyTilesOptions) return;
    Debug::LogError("<resources> - LoadTilesOptionsIndex()");
    LoadCatalogues(WorldAssistant::PATH_TILES_OPTIONS, WorldAssistant::PATH_TILES_OPTIONS_DECORATIONS);
}

bool HandlerResources::LoadCatalogues(const std::string& tilesPath, const std::string& decorationPath) {
    bool ok = true;
    // Parsed into a local first, so a failed load leaves whatever catalogue was already there
    // untouched. The second catalogue is still tried when the first fails, and the result is true
    // only if both loaded.
    TilesOptions t;
    if (LoadJsonResource(tilesPath, t))
        tiles = std::move(t);
    else
        ok = false;
    TilesOptionsDecoration d;
    if (LoadJsonResource(decorationPath, d))
        tilesDecoration = std::move(d);
    else
        ok = false;
    return ok;
}

engine::MaterialPtr HandlerResources::GetMaterialPortalIcon(const std::string& name) const {
    // Both placeholder codes share the sand clock picture; other names are looked up as they are.
    const std::string wanted = (name == "MYGAMEID" || name == "MYACTIVITYID") ? "clock_sand" : name;
    // The first material with the exact name wins, so of two icons with one name the later is
    // never returned. Null when there is none, which the caller has to expect.
    for (const auto& m : iconsPortals)
        if (m && m->name == wanted) return m;
    return nullptr;
}

void HandlerResources::PlayEffect(EFFECT effect) {
    if (!audio1) return;
    // A value outside the enum changes no clip, so the source would replay the one it had.
    switch (effect) {
        case EFFECT::Jumper: audio1->clip = effectJumper; break;
        case EFFECT::Transporter: audio1->clip = effectTransporter; break;
        case EFFECT::Customizer: audio1->clip = effectCustomizer; break;
        case EFFECT::Portal: audio1->clip = effectPortal; break;
        case EFFECT::Coin: audio1->clip = effectCoin; break;
    }
    audio1->Stop();
    audio1->Play();
}

// The table holds addresses of this instance's members, so it is built on each call, and the
// pointer returned is valid only as long as this object. Names match exactly and in case. These
// are list names: the list is called "portals", while the "kind" field inside a template says
// "portal" or "book".
HandlerResources::Templates* HandlerResources::TemplatesOf(const std::string& kind) {
    const std::pair<const char*, Templates*> table[] = {{"basic", &basic},
                                                        {"corner", &corner},
                                                        {"bridge", &bridge},
                                                        {"staircase", &staircase},
                                                        {"earth", &earth},
                                                        {"portals", &portals},
                                                        {"water", &water},
                                                        {"vehicle", &vehicle},
                                                        {"house", &house},
                                                        {"effector", &effector},
                                                        {"linguistic", &linguistic},
                                                        {"logical", &logical},
                                                        {"kinesthetic", &kinesthetic},
                                                        {"musical", &musical},
                                                        {"naturalist", &naturalist},
                                                        {"visual", &visual},
                                                        {"intrapersonal", &intrapersonal},
                                                        {"interpersonal", &interpersonal}};
    for (const auto& [name, list] : table)
        if (kind == name) return list;
    return nullptr;
}

bool HandlerResources::LoadTemplates(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text || text->text.empty()) {
        Debug::LogError("<resources> - Missing tile templates " + path);
        return false;
    }
    // The limits are checked on the raw text, before the parser builds anything from it.
    if (auto reason = JsonLimits::CheckText(text->text)) {
        Debug::LogError("<resources> - Unreadable tile templates " + path + ": " + *reason);
        return false;
    }
    // With exceptions turned off, a syntax error gives a discarded value; that is not an object
    // either, so the one test below covers both cases.
    auto j = nlohmann::json::parse(text->text, nullptr, false);
    if (!j.is_object()) {
        Debug::LogError("<resources> - Unreadable tile templates " + path);
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        Templates* list = TemplatesOf(it.key());
        if (!list || !it->is_array()) {
            Debug::LogError("<resources> - Unknown template kind " + it.key());
            // One unknown kind does not stop the load: the other lists are still filled and the
            // result stays true.
            continue;
        }
        for (const auto& entry : *it) {
            // An entry without a string name is skipped silently, as templates are identified by
            // name.
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
            // The whole entry is kept as the template's data, so the builder can read fields this
            // loader knows nothing about. Entries are appended, so loading the same resource twice
            // doubles them.
            list->push_back(std::make_shared<engine::ObjectTemplate>(
                engine::ObjectTemplate{entry["name"].get<std::string>(), entry}));
        }
    }
    return true;
}

void HandlerResources::LoadTextures(const std::string& folder, std::vector<engine::TexturePtr>& into) {
    for (const std::string& resource : engine::Resources::List(folder)) {
        auto file = engine::Resources::Resolve(resource);
        // The extension is taken from the resolved file, as the resource name need not carry one.
        // The comparison is exact, so ".PNG" is passed over.
        if (!file || std::filesystem::path(*file).extension() != ".png") continue;
        auto png = engine::ReadFile(*file);
        auto texture = std::make_shared<engine::Texture2D>();
        if (!png || !texture->LoadImage(*png)) continue;
        // Only the last part of the resource path is kept: "icons/clock_sand" becomes
        // "clock_sand". LoadPortalIcons passes this name on to the material, so it has to equal
        // the code later asked for.
        texture->name = std::filesystem::path(resource).filename().string();
        into.push_back(std::move(texture));
    }
}

void HandlerResources::LoadPortalIcons(const std::string& folder) {
    std::vector<engine::TexturePtr> pictures;
    LoadTextures(folder, pictures);
    // Adds to iconsPortals without clearing it, so several folders can be loaded one after
    // another.
    for (auto& texture : pictures) {
        auto m = std::make_shared<engine::Material>(texture->name, "Unlit");
        m->SetMainTexture(texture);
        m->renderQueue = 3000;  // the picture's transparent corners show what is behind
        iconsPortals.push_back(std::move(m));
    }
}

}  // namespace vandoria
