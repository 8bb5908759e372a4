#pragma once
// What the effect behaviours need from above util: a random strong colour (the view
// service's colour table) and the served asset bundles. The application sets them
// (src/app/Wiring.cpp); unset, there is no bundle manager and the colour is white.
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"

#include "util/assets/VFS.h"

namespace vandoria {

class EffectSources {
public:
    struct State {
        std::function<engine::Color()> randomStrongColor;
        std::function<bool()> bundleManagerExists;
        // The asset of `kind` named `name` in bundle `bundle`; empty when there is none.
        std::function<VFS::AssetRef(VFS::Kind kind, const std::string& bundle, const std::string& name)> bundleAsset;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::function<engine::Color()>& randomStrongColor = state().randomStrongColor;
    static inline std::function<bool()>& bundleManagerExists = state().bundleManagerExists;
    static inline std::function<VFS::AssetRef(VFS::Kind, const std::string&, const std::string&)>& bundleAsset =
        state().bundleAsset;

    // The source's colour, white without one.
    static engine::Color RandomStrongColor() {
        return randomStrongColor ? randomStrongColor() : engine::Color::white();
    }
    static bool BundleManagerExists() { return bundleManagerExists && bundleManagerExists(); }
    // The bundle's asset as a T (AudioClip, Material...); null without a manager or asset.
    template <class T>
    static std::shared_ptr<T> BundleAsset(VFS::Kind kind, const std::string& bundle, const std::string& name) {
        if (!BundleManagerExists() || !bundleAsset) return nullptr;
        const VFS::AssetRef found = bundleAsset(kind, bundle, name);
        if (auto* p = std::get_if<std::shared_ptr<T>>(&found)) return *p;
        return nullptr;
    }
};

}  // namespace vandoria
