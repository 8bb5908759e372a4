/*
 * Turns the locator's kind into the matching typed look-up of ABManager. That look-up matches the
 * end of the lower-cased path and passes over entries that do not convert to the type asked for,
 * so a sprite and a sound in different folders may share a name. Every miss ends in the one empty
 * result.
 */
#include "core/bundles/BundleAssets.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include "core/bundles/ABManager.h"

namespace vandoria {

VFS::AssetRef BundleAsset(VFS::Kind kind, const std::string& path) {
    ABManager* manager = ABManager::instance;
    if (!manager) return {};
    switch (kind) {
        case VFS::Kind::AudioClip:
            if (auto a = manager->GetAsset<engine::AudioClip>(path)) return a;
            break;
        case VFS::Kind::ObjectTemplate:
            if (auto a = manager->GetAsset<engine::ObjectTemplate>(path)) return a;
            break;
        case VFS::Kind::Sprite:
            if (auto a = manager->GetAsset<engine::Sprite>(path)) return a;
            break;
        case VFS::Kind::Texture2D:
            if (auto a = manager->GetAsset<engine::Texture2D>(path)) return a;
            break;
        case VFS::Kind::Texture:
            // The look-up is made for Texture2D, then converted to the TexturePtr handed out for
            // this kind.
            if (auto a = manager->GetAsset<engine::Texture2D>(path)) return engine::TexturePtr(a);
            break;
        case VFS::Kind::Model:
            if (auto a = manager->GetAsset<engine::Model>(path)) return a;
            break;
        default: break;
    }
    return {};
}

}  // namespace vandoria
