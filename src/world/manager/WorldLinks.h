#pragma once
// What the world asks of pieces built elsewhere (follow camera, hint system, day and night,
// coins and eggs in lands, passport arrival). Each is implemented next to its component and
// found among the loaded objects; when none is there the call does nothing.
#include "engine/scene/GameObject.h"

#include "companion/camera/WorldCameraLink.h"  // the follow camera
#include "companion/citizens/TimeOfTheDay.h"
#include "core/PassportHandlerInfo.h"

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
    // The part of the day the climate shows.
    virtual TimeOfTheDay timeOfTheDay() const { return TimeOfTheDay::NONE; }
    // Restores the ambient light recorded at start.
    virtual void SetInitialRenderSettings() {}
};

// Coins lying in the world's lands.
class WorldCoinsLink {
public:
    virtual ~WorldCoinsLink() = default;
    virtual void ReviewCoinsInWorld() = 0;
    virtual void PersistCurrentCoinsInWorld() = 0;
};

// Seasonal events (SpecialEventsManager).
class SeasonLink {
public:
    virtual ~SeasonLink() = default;
    virtual bool InSeason() const = 0;
    virtual bool IsEaster() const = 0;
    virtual void ReviewEggsInWorld() = 0;
};

// The end of a passport journey into this world.
class PassportArrivalLink {
public:
    virtual ~PassportArrivalLink() = default;
    virtual void ArrivedInPortalNewWorld() = 0;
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
