#pragma once
// The asset locator a screen builds when it starts: an ordered list of locations and one
// switch saying whether they are paths inside the downloaded bundles (through
// `bundleSource`, which the application sets) or folders of the built-in resources.
//
//   VFS vfs;
//   vfs.AddLocation("AssetBundle/PK3_MLN_SN10/");
//   vfs.AddLocation("AssetBundle/Numbers/Sounds/ES/");
//   engine::AudioClipPtr clip = vfs.Get<engine::AudioClip>("seven");
//
// A location is joined in front of the name as it is, with no separator added.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace vandoria {

class VFS {
public:
    // Every kind of asset a locator serves.
    enum class Kind {
        AudioClip,
        ObjectTemplate,
        Sprite,
        Texture2D,
        Texture,
        Material,
        Shader,
        AnimatorController,
        Model
    };
    using AssetRef = std::variant<std::monostate, engine::AudioClipPtr, engine::ObjectTemplatePtr, engine::SpritePtr,
                                  engine::Texture2DPtr, engine::TexturePtr, engine::MaterialPtr, engine::ShaderPtr,
                                  engine::AnimatorControllerPtr, std::shared_ptr<engine::Model>>;

    struct State {
        // The asset of `kind` the bundle manager serves at `path`; empty when it has none or
        // when there is no manager.
        std::function<AssetRef(Kind kind, const std::string& path)> bundleSource;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::function<AssetRef(Kind, const std::string&)>& bundleSource = state().bundleSource;

    AssetRef defaultAsset;                        // returned when nothing else is found, if of the kind asked
    std::vector<std::string> domain;              // the locations, in search order
    std::vector<engine::AssetBundlePtr> bundles;  // searched after the locations
    bool useAB = false;                           // locations are paths in the served bundles

    template <class... L>
    requires(std::is_convertible_v<L, std::string>&&...) explicit VFS(L&&... locations) {
        (AddLocation(std::forward<L>(locations)), ...);
    }

    void AddLocation(const std::string& s) { domain.push_back(s); }
    void AddAssetBundle(const engine::AssetBundlePtr& s) { bundles.push_back(s); }

    // The asset `name` of kind T: the locations in order, then the added bundles, then the
    // default asset; null when none has it. `le` takes no part; `hideErrors` keeps the
    // built-in miss report out of the log.
    template <class T>
    auto Get(const std::string& name, bool le = true, bool hideErrors = false) {
        (void)le;
        using Ptr = std::variant_alternative_t<Index<T>(), AssetRef>;
        AssetRef found = Find(KindOf<T>(), name, hideErrors);
        if (auto* p = std::get_if<Ptr>(&found)) return *p;
        return Ptr();
    }

    // The miss report of the built-in search: heading and one line per searched path.
    std::string MissReport(const std::string& name) const;

private:
    template <class T>
    static constexpr Kind KindOf() {
        using U = std::remove_const_t<T>;
        if constexpr (std::is_same_v<U, engine::AudioClip>)
            return Kind::AudioClip;
        else if constexpr (std::is_same_v<U, engine::ObjectTemplate>)
            return Kind::ObjectTemplate;
        else if constexpr (std::is_same_v<U, engine::Sprite>)
            return Kind::Sprite;
        else if constexpr (std::is_same_v<U, engine::Texture2D>)
            return Kind::Texture2D;
        else if constexpr (std::is_same_v<U, engine::Texture>)
            return Kind::Texture;
        else if constexpr (std::is_same_v<U, engine::Material>)
            return Kind::Material;
        else if constexpr (std::is_same_v<U, engine::Shader>)
            return Kind::Shader;
        else if constexpr (std::is_same_v<U, engine::AnimatorController>)
            return Kind::AnimatorController;
        else if constexpr (std::is_same_v<U, engine::Model>)
            return Kind::Model;
        else
            static_assert(sizeof(T) == 0, "not a kind of asset the locator serves");
    }
    template <class T>
    static constexpr size_t Index() {
        return static_cast<size_t>(KindOf<T>()) + 1;
    }

    AssetRef Find(Kind kind, const std::string& name, bool hideErrors) const;
    // The default asset when it is of `kind` (a 2D texture is a texture).
    AssetRef DefaultOf(Kind kind) const;
};

}  // namespace vandoria
