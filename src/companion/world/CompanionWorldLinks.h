#pragma once
// What the world companion asks of the world scene that is built above it. The world's
// manager sets `world` when it wakes and clears it when it goes; the hint system sets
// `hints` likewise. Every call does nothing while the matching pointer is empty.
#include <string>

#include "engine/core/StaticReset.h"

#include "companion/citizens/TimeOfTheDay.h"

namespace engine {
class GameObject;
}

namespace vandoria {

// The world manager and its loader (WorldManager, LoadWord).
class CompanionWorldLink {
public:
    virtual ~CompanionWorldLink() = default;
    // Every land of the world file is built.
    virtual bool worldCreated() const = 0;
    // The navigation meshes are baked.
    virtual bool navMeshesCreated() const = 0;
    // A developer world is forced by the loader (debugLoadWorld is not None).
    virtual bool debugWorldForced() const { return false; }
    // Citizens may speak.
    virtual void SetEnableVoices(bool /*enable*/) {}
    virtual bool enableVoices() const { return true; }
    // The id of the world on show ("PK_LIN_World"); empty before one is read.
    virtual std::string worldId() const { return {}; }
    // The climate's part of the day; NONE without a climate.
    virtual TimeOfTheDay timeOfTheDay() const { return TimeOfTheDay::NONE; }
    // Refreshes the day-part lighting (ClimateController.Refresh).
    virtual void RefreshClimate() {}
};

// The world's hint system (HintSystemManager).
class HintSystemLink {
public:
    virtual ~HintSystemLink() = default;
    virtual bool HasActiveHint() const = 0;
    // Starts the camera tour to the active hint.
    virtual void ShowHintLocation() = 0;
};

struct CompanionWorldLinks {
    struct State {
        CompanionWorldLink* world = nullptr;
        HintSystemLink* hints = nullptr;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline CompanionWorldLink*& world = state().world;
    static inline HintSystemLink*& hints = state().hints;
};

}  // namespace vandoria
