#pragma once
// What the view service asks of components that other subsystems own. Each component
// implements the interface next to its engine base class; the view service finds it on its
// scene references (top bar, banners, passport grid, maintenance window) or in the loaded
// scenes (world manager, asset-bundle manager) and does nothing when none is there.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "core/PassportHandlerInfo.h"

namespace engine {
class CanvasGroup;
}

namespace vandoria {

// The top bar (UIMain).
class TopBarLink {
public:
    virtual ~TopBarLink() = default;
    virtual void PlaySoundBackground() = 0;
    virtual void StopSoundBackground() = 0;
    // Hides the skip-tutorial button (btSkipTutorial).
    virtual void HideSkipTutorialButton() {}
};

// The companion and citizen banners (UICompanionMessage, UINPCMessage).
class MessageBannerLink {
public:
    virtual ~MessageBannerLink() = default;
    // A message is on screen.
    virtual bool IsShowingMessage() const = 0;
    virtual void HideMessageNow() = 0;
};

// The passport window's grid (UIPassportGrid).
class PassportGridLink {
public:
    virtual ~PassportGridLink() = default;
    virtual void SetUIParameterPassport() = 0;
    virtual void BuildGridGames() = 0;
    virtual void BuildGridStories() = 0;
    virtual bool createdActivitiesGrid() const = 0;
    virtual bool createdStoriesGrid() const = 0;
    // The last open tab was the stories tab.
    virtual bool lastTabIsStories() const = 0;
    // Closes the window and throws both grids away, so the next opening builds them afresh.
    virtual void HideWindowsPassport() {}
};

// The maintenance window's own layout (UIWindowsMaintenance.SetSizeUI).
class MaintenanceLayoutLink {
public:
    virtual ~MaintenanceLayoutLink() = default;
    virtual void SetSizeUI() = 0;
};

// The world scene's manager (WorldManager).
class WorldManagerLink {
public:
    virtual ~WorldManagerLink() = default;
    virtual void SetNeedRefreshWorld() = 0;
    virtual void SetEnableVoices(bool enable) = 0;
    // A played passport book was touched: the travel view, then the journey to its portal
    // (`activity`: an activity's portal, else a story's).
    virtual void OpenPassportPortal(const PassportHandlerInfo& /*info*/, bool /*activity*/) {}
    // The world tutorial's book: the travel view in activity mode.
    virtual void OpenPassportOnboarding(const PassportHandlerInfo& /*info*/) {}
};

// The asset-bundle manager (ABManager).
class AssetBundleManagerLink {
public:
    virtual ~AssetBundleManagerLink() = default;
    // Frees the loaded content.
    virtual void Free() = 0;
};

// The parents' screen-time window (UIWindowsTimeLimitAdvice).
class TimeLimitWindowLink {
public:
    virtual ~TimeLimitWindowLink() = default;
    // Lays the window out and fades it in over the houses menu.
    virtual void ShowWindowsTimeLimit() = 0;
    // Hides the window at once.
    virtual void HideWindowsTimeLimit() {}
};

// The parents' country window (UIWindowsCountrySelector).
class CountrySelectorLink {
public:
    virtual ~CountrySelectorLink() = default;
    // Sizes the window and fills its list for the current language.
    virtual void SetSizeUI() = 0;
    virtual void SetInfo() = 0;
    // The window's visibility and input.
    virtual engine::CanvasGroup* CountrySelectorGroup() const = 0;
};

// The pet view screen (UIPetView) and the pet scene's manager (PetsManager), as the active
// pet's change from the pet view refreshes them.
class PetViewLink {
public:
    virtual ~PetViewLink() = default;
    // The pet selector's check marks follow the active pet.
    virtual void RefreshCheckmarksPetSelected() = 0;
    // The avatar selector shows the active pet's picture.
    virtual void ShowAvatarPetSelected() = 0;
    // The pet `petID` is placed in the scene in place of the one shown.
    virtual void InstantiatePet(const std::string& petID) = 0;
};

// The seasonal events (SpecialEventsManager), kept on the data store's object
// (DataManager::specialEvents): the top bar's season button and the season decorations
// follow them.
class SeasonEventsLink {
public:
    virtual ~SeasonEventsLink() = default;
    // Easter or Christmas is on.
    virtual bool InSeason() const = 0;
    virtual bool IsEaster() const = 0;
    virtual bool IsXmas() const = 0;
};

// The interface on the component a reference points at, or null.
template <class Link>
Link* LinkOf(const engine::Ref<engine::Component>& ref) {
    return dynamic_cast<Link*>(ref.get());
}

}  // namespace vandoria
