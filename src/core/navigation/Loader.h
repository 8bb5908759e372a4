#pragma once
// The component of the scene "Loader": every change of scene passes through it. It either
// loads ViewManager::newScene asynchronously behind the bar (95 % + 5 % of the load), or has
// the asset-bundle manager fetch the content set named after the target (an activity code
// when ViewManager::needSynch is set, or any target while the stored house is the musical
// one) and then loads the scene of that name. The exit button cancels a download and goes
// back to the world.
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/math/ColorGradient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

#include "core/navigation/BarSynchronization.h"

namespace vandoria {

class Loader : public engine::Behaviour {
public:
    // The stored house index of the musical house, whose scenes all need their content set.
    static constexpr int MUSICAL_HOUSE_INDEX = 5;
    // The bar's share of a scene change: the download, then the scene load.
    struct State {
        float DOWNLOAD_FILLING_PERCENTAGE = 95.0f;
        float ASYNC_SCENE_LOAD_FILLING_PERCENTAGE = 5.0f;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    static inline float& DOWNLOAD_FILLING_PERCENTAGE = state().DOWNLOAD_FILLING_PERCENTAGE;
    static inline float& ASYNC_SCENE_LOAD_FILLING_PERCENTAGE = state().ASYNC_SCENE_LOAD_FILLING_PERCENTAGE;

    engine::Ref<engine::Text> percentageText;
    engine::Color percentajeText50Plus = engine::Color::white();  // label colour once loaded
    engine::ColorGradient percentageGradient;                     // label colour on the way
    engine::Ref<BarSynchronization> barProgress;
    engine::Ref<engine::Text> message;           // optional
    engine::Ref<engine::GameObject> exitButton;  // shown only during bundle downloads
    engine::Coroutine sloC;                      // the running download routine

    // Called before the first frame; the scene's asset-bundle manager is awake by then.
    void Start() override;

    engine::Routine LoadScene(std::string s);
    engine::Routine LoadSceneAsync(std::string levelName);
    engine::Routine SyncAndLoadScene(std::string levelName);
    // The exit button: cancels the download and returns to the world scene.
    void CancelDownload();

private:
    // Where to go when `failed` cannot be loaded: the world, else the menu, else the main scene.
    static std::string WayBack(const std::string& failed);
    // Loads `scene`, or logs it and goes back (WayBack) when the build has no such scene.
    static void LoadOrGoBack(const std::string& scene);
    void ShowPercentage(float value);
    void SaveAccountWhenLeavingWorld();
};

}  // namespace vandoria
