#pragma once
// The start-up synchronisation of a logged-in account with network: the season file, then
// the offline logs (or the item catalogue), the parent with its children, and every child's
// progress in both of the parent's languages, strictly one request at a time; then the
// houses menu. Every way the road can stop ends in a visible state: the menu on the stored
// data, or a window (no connection, expired session, maintenance).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "core/navigation/SeasonData.h"

namespace vandoria {

class SyncRoad {
public:
    // How the road ended.
    enum class End { Menu, NoConnection, ExpiredSession, Maintenance };

    // The asset host ($VANDORIA_ASSETS_URL) + "Resources/InfoJSON/zuka_season_file.json".
    static std::string DefaultUrlSeason();

    struct State {
        std::string urlSeason = DefaultUrlSeason();
        // The seasonal-events service: applies the season list (set where it is wired).
        std::function<void(const std::vector<Season>&)> applySeasons;
        int childrenCount = 0;
        int childReadyPrimaryKey = 0;
        int childReadySecondaryKey = 0;
        bool donePrimaryLang = false;
        bool doneSecondaryLang = false;
        std::string isocode;
        bool running = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::string& urlSeason = state().urlSeason;
    static inline std::function<void(const std::vector<Season>&)>& applySeasons = state().applySeasons;

    // Starts the road on `owner` (the data store in the game); `done` gets its end after
    // the visible state was set. False while a road runs.
    static bool Start(engine::Behaviour& owner, std::function<void(End)> done = {});

    // The parent's language codes in upper case; "ES" and "EN" without one.
    static std::string GetIsoCodePrimaryLanguage();
    static std::string GetIsoCodeSecondaryLanguage();

    // The stored season file exists.
    static bool ExistSeasonFile();
    // Applies the stored season file (an empty list without one, not applied).
    static void LoadSeasonData();
    // Downloads the season file; a text that does not read as a season file is not stored.
    static engine::Routine DownloadAndSaveSeasonData();

private:
    static engine::Routine Road(engine::Behaviour* owner, std::function<void(End)> done);
    static void Show(End end);
};

}  // namespace vandoria
