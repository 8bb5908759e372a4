#pragma once
#include "companion/game/ClipLocator.h"
#include "util/assets/VFS.h"

namespace vandoria {

// The companion's clip finder over a game's asset locator, which it does not own.
class VFSClipLocator : public ClipLocator {
public:
    explicit VFSClipLocator(VFS& vfs) : vfs_(&vfs) {}
    engine::AudioClipPtr GetAudioClip(const std::string& name, bool hideErrors) override {
        return vfs_->Get<engine::AudioClip>(name, true, hideErrors);
    }

private:
    VFS* vfs_;
};

}  // namespace vandoria
