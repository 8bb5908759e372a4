#pragma once
// What the hint system asks of the world built above the companion. The world's manager
// sets `world` when it wakes and clears it when it goes; every call does nothing while it
// is empty.
// The world's tiles carry the small source interfaces below beside their own component, so
// the gathering finds them on the tagged objects.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace vandoria {

// On a portal tile (TilePortal).
class HintPortalSource {
public:
    virtual ~HintPortalSource() = default;
    virtual bool haveActivity() const = 0;
    // The destination activity code; "MYACTIVITYID" and "MYGAMEID" when it has none.
    virtual std::string siteToGo() const = 0;
    virtual bool played() const = 0;
    virtual bool isActivity() const = 0;
};

// On an effector or teleporter tile (TileEffector): the value name of its effector
// ("land_effector_jumper" ...).
class HintEffectorSource {
public:
    virtual ~HintEffectorSource() = default;
    virtual std::string effectorName() const = 0;
};

// On a world attraction (TileHint): the value name of its hint ("hint_naturalist_eggs" ...).
class HintNameSource {
public:
    virtual ~HintNameSource() = default;
    virtual std::string hintName() const = 0;
};

// The world manager and its resources (WorldManager, HandlerResources).
class HintWorldLink {
public:
    virtual ~HintWorldLink() = default;
    // Every land, tile and portal is built.
    virtual bool worldCreated() const = 0;
    // The portal tiles in list order, each a component implementing HintPortalSource; a
    // destroyed tile reads as null.
    virtual std::vector<engine::Ref<engine::Component>> portals() const { return {}; }
    // Plays the coin-collected sound.
    virtual void PlayCoinSound() {}
    // The world's pictures; an empty list takes the built-in ones of "Companion/Hints/".
    virtual std::vector<engine::TexturePtr> textureHints() const { return {}; }
    virtual std::vector<engine::TexturePtr> texturePortals() const { return {}; }
    virtual std::vector<engine::TexturePtr> textureEffectors() const { return {}; }
};

struct HintWorldLinks {
    struct State {
        HintWorldLink* world = nullptr;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline HintWorldLink*& world = state().world;
};

}  // namespace vandoria
