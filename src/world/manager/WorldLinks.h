#pragma once
// What the world asks of pieces built elsewhere (follow camera, hint system, day and night,
// coins and eggs in lands, passport arrival). Each is implemented next to its component and
// found among the loaded objects; when none is there the call does nothing.
#include "engine/scene/GameObject.h"

#include "companion/camera/WorldCameraLink.h"  // the follow camera
#include "companion/citizens/TimeOfTheDay.h"
#include "core/PassportHandlerInfo.h"
#include "world/lands/EggsInWorld.h"

namespace vandoria {

// The world's hint system (HintSystemManager).
class WorldHintsLink {
public:
    virtual ~WorldHintsLink() = default;
    virtual void Init() = 0;
    virtual void HideAll() = 0;
};

// Day and night (ClimateController).
class ClimateLink {
public:
    virtual ~ClimateLink() = default;
    virtual void Refresh() = 0;
    virtual bool IsNightHour() const = 0;
    // Restores the ambient light recorded at start.
    virtual void SetInitialRenderSettings() {}
};

// Seasonal events (SpecialEventsManager): when eggs are made, and their saved round.
class SeasonLink {
public:
    virtual ~SeasonLink() = default;
    virtual bool InSeason() const = 0;
    virtual bool IsEaster() const = 0;
    // Decides how eggs start on this visit (sets the flags below).
    virtual void ReviewEggsInWorld() = 0;
    virtual bool runGenerationEggs() const { return false; }
    virtual bool generateEggsByNew() const { return false; }
    virtual bool generateEggsByFile() const { return false; }
    // Seconds left of a restored egg round.
    virtual int timeRestEggs() const { return 0; }
    // The restored record; none without one.
    virtual const EggsInWorld* eggsInWorld() const { return nullptr; }
    // Records now as the egg round's start.
    virtual void GetTimeBeginGeneration() {}
    // Gives a new egg one of the season's egg materials.
    virtual void SetMaterialEgg(engine::GameObject* /*egg*/) {}
    // Saves, per land of the running world, the eggs still lying there.
    virtual void PersistCurrentEggsInWorld() {}
};

// The passport's travel view (UIPassportConsumed), made from the template
// PASSPORT_TRAVEL_VIEW for each travel.
class PassportTravelViewLink {
public:
    static constexpr const char* PASSPORT_TRAVEL_VIEW = "PassportTravelView";
    virtual ~PassportTravelViewLink() = default;
    // Fills the page for the book and starts the opening.
    virtual void SetBookMode(const PassportHandlerInfo& info, bool activity) = 0;
};

// The first loaded component with the interface, or null.
template <class Link>
Link* FindWorldLink() {
    return engine::FindObjectOfType<Link>();
}

}  // namespace vandoria
