#pragma once
// The resource holder kept across scene changes: tile templates by kind, the two tile
// catalogues, the portal icon materials, the hint pictures and the shared effect sounds.
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Singleton.h"

#include "world/file/TilesOptions.h"

namespace vandoria {

class HandlerResources : public engine::PersistentSingleton<HandlerResources> {
public:
    enum class EFFECT : int { Jumper = 0, Transporter = 1, Customizer = 2, Portal = 3, Coin = 4 };
    using Templates = std::vector<engine::ObjectTemplatePtr>;

    std::vector<engine::TexturePtr> texturePortals;
    std::vector<engine::TexturePtr> textureEffectors;
    std::vector<engine::TexturePtr> textureHints;
    std::vector<engine::MaterialPtr> iconsPortals;
    Templates basic, corner, bridge, staircase, earth, portals, water, vehicle, house, effector;
    Templates linguistic, logical, kinesthetic, musical, naturalist, visual, intrapersonal, interpersonal;

    struct State {
        std::optional<TilesOptions> tiles;
        std::optional<TilesOptionsDecoration> tilesDecoration;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The catalogues, shared by every scene once loaded.
    static inline std::optional<TilesOptions>& tiles = state().tiles;
    static inline std::optional<TilesOptionsDecoration>& tilesDecoration = state().tilesDecoration;

    bool readyTilesOptions = false;  // load the catalogues when waking
    engine::Ref<engine::AudioSource> audio1;
    engine::AudioClipPtr effectJumper, effectTransporter, effectCustomizer, effectPortal, effectCoin;

    void Awake() override;
    void OnDestroy() override { ReleaseInstance(); }

    // With readyTilesOptions: logs and loads both catalogues.
    void LoadTilesOptionsIndex();
    // Loads both catalogues from their resources; false (logged) for a catalogue that is
    // missing or unreadable, which is then left unloaded.
    static bool LoadCatalogues(const std::string& tilesPath, const std::string& decorationPath);

    // The portal icon of an activity code; the placeholders read as "clock_sand".
    engine::MaterialPtr GetMaterialPortalIcon(const std::string& name) const;
    // Plays a shared effect on audio1, cutting the one before.
    void PlayEffect(EFFECT effect);

    // Fills the template lists from a JSON resource {"<kind>": [{"name", ...}], ...}; false
    // (logged) when it is missing or unreadable.
    bool LoadTemplates(const std::string& path);
    // Makes one material per PNG of the folder, named after the file, with it as picture.
    void LoadPortalIcons(const std::string& folder);
    // Appends the PNGs of a folder to `into`, each named after its file.
    static void LoadTextures(const std::string& folder, std::vector<engine::TexturePtr>& into);
    // The template list of a kind name ("basic", "linguistic"...), or null.
    Templates* TemplatesOf(const std::string& kind);
};

}  // namespace vandoria
