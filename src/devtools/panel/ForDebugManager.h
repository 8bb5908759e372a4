#pragma once
// The developer panel: a scrolling list with one button per activity of the built-in bundle
// index, grouped by intelligence, then the free games and the stories; a press launches it
// through the Loader. Scene settings also offer a bundle download test, a finish-screen
// preview and a forced start of one activity.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include "core/bundles/BundleObject.h"
#include "devtools/panel/ForDebugButton.h"

namespace vandoria {

class ForDebugManager : public engine::Behaviour {
public:
    static inline const std::string SCENE_NAME = "ForDebug";
    // Preference: the list's vertical scroll position.
    static inline const std::string DEBUG_VIEW_POS = "debug_view_pos";
    // The finish preview's activity when FORCE_DEBUG_SCENE is empty.
    static inline const std::string CONGRATS_DEFAULT = "PK3_GME_SPI";
    static constexpr float SCROLL_SENSITIVITY = 100.0f;
    // Each button grows the list by this height.
    static constexpr float BUTTON_STEP = 105.0f;

    // The scene's settings, copied into the panel when its scene is built.
    struct Settings {
        bool clearCache = false;
        std::string FORCE_DEBUG_SCENE;
        bool CongratsView = false;
        bool addStories = true;
        bool onlyStories = false;
        bool testBundles = false;
    };
    struct State {
        ForDebugManager* instance = nullptr;
        Settings sceneSettings;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The panel on screen, set when it wakes.
    static inline ForDebugManager*& instance = state().instance;
    static inline Settings& sceneSettings = state().sceneSettings;

    static std::string ActivitiesHeader(const std::string& group) {
        return "____ DOWNLOAD " + group + " ACTIVITIES ____";
    }
    static inline const std::string GAMES_HEADER = "___ DOWNLOAD GAMES ____";
    // The headers' face, so they read as headers among the white rows.
    static inline const engine::Color HEADER_COLOR = engine::Color::FromBytes(200, 212, 230);

    bool clearCache = false;
    std::string FORCE_DEBUG_SCENE;
    bool CongratsView = false;
    std::vector<std::shared_ptr<BundleObject>> allAssetBundles;
    std::vector<std::string> allStories{"K_INTER_My_Pink_Skateboard", "K_INTRA_A_Day_Of_Bad_Mood",
                                        "K_MUS_First_Instrument",     "K_NAT_Extinction_Dinosaurs",
                                        "K_VIS_Trembling_Girl",       "PK_KIN_First_Olympics",
                                        "PK_LIN_First_Day_School",    "PK_MAT_Numbers_Cookies"};
    // The scrolled content that receives the buttons, and the button template.
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<ForDebugButton> button;
    bool addStories = true;
    bool onlyStories = false;
    bool testBundles = false;
    // Activity code -> intelligence key, for every activity but the free games.
    std::map<std::string, std::string> sortedScenes;
    // Each bundle description with its group ("GME" for a free game).
    std::vector<std::pair<std::shared_ptr<BundleObject>, std::string>> bundleObjectList;
    // Free game code -> "GAMES".
    std::map<std::string, std::string> asortedGames;
    // sortedScenes sorted by group.
    std::vector<std::pair<std::string, std::string>> buttonList;
    // The download test's rows, one per bundle description reached.
    std::vector<engine::Ref<ForDebugButton>> rows;

    // Called when the panel wakes: it becomes the instance; the scroll area (its first
    // child) scrolls 100 units a notch.
    void Awake() override;
    // Called before the first update: the finish preview, or the list.
    void Start() override;
    // Called at every physics step once the list is shown: its scroll position is stored.
    void FixedUpdate() override;
    // Called after each frame's routines: the world's top bar and the activity's exit are
    // kept hidden.
    void LateUpdate() override;
    void OnDestroy() override;

    // Forced start: the Loader with FORCE_DEBUG_SCENE, false. Otherwise the index sorted
    // into free games and activities by intelligence, true.
    bool Init();
    // The buttons of the list, as addStories, onlyStories and testBundles ask.
    void CreateButtons();
    // A copy of the template under the viewport, which grows by BUTTON_STEP.
    ForDebugButton* AddButton(const std::string& t, bool story, const std::string& downloadGroup, bool separatorOnly);
    // Downloads each bundle description in turn through the bundle manager, one row each:
    // its "Progress" fill follows the download, then "Correct" or a red bar and "Bad".
    engine::Routine TestBundles();
    // The finish screen with made-up results, on a stand-in child with id 1.
    void ShowCongratsView();
    // The list's scroll area.
    engine::ScrollRect* scroll() const;

private:
    engine::Routine StartRoutine();
    void RestoreScrollPosition();
    bool positionRestored_ = false;
};

}  // namespace vandoria
