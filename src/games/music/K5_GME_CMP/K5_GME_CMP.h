#pragma once
// The step sequencer, a free game: the child drags instrument icons from a panel of 14 onto
// a board of 16 steps by 4 rows, plays the loop at 155 steps a minute with arrows marking
// the step that sounds, moves icons between places, throws them into the recycle bin and
// clears the board after a confirmation. No rounds and no finish screen: it lasts until the
// child leaves by the host's exit button. The first icon placed from the panel in a run of
// the application records the card "UAC_CCMP" once.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"

#include "activity/base/LearningActivity.h"
#include "companion/game/Companion_System_Common.h"
#include "companion/game/VFSClipLocator.h"
#include "util/assets/VFS.h"

namespace vandoria {

class CMP_ContainerScroller;
class CMP_PatternInstrument;

class K5_GME_CMP : public LearningActivity {
public:
    enum class cards { UAC_CCMP = 0 };

    static constexpr const char* CODE = "K5_GME_CMP";
    static constexpr const char* CARD = "UAC_CCMP";
    static constexpr int STEPS = 16;
    static constexpr int ROWS = 4;
    static constexpr const char* INTRO = "companion_intro_lest_compose_circle";
    static constexpr const char* TIME_TO_COMPOSE = "companion_its_time_to_compose";
    static constexpr const char* TIME_TO_COMPOSE_MUSIC = "companion_its_time_to_compose_music";
    static constexpr const char* DRAG_ELEMENTS = "companion_drag_elements_to_circles";
    // The instruments' short names in table order; instrument n is "icons_compositor_atlas_<n>".
    static inline const std::array<const char*, 14> INSTRUMENTS{"afro",      "dj",   "drum",     "guitar",  "hat",
                                                                "highheels", "leaf", "lighting", "maracas", "radio",
                                                                "rainbow",   "rock", "trumpet",  "violin"};
    static std::string InstrumentName(int index);

    static inline K5_GME_CMP* instance = nullptr;
    // Set by the first placement from the panel; kept while the application runs.
    struct State {
        bool played = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline bool& played = state().played;

    std::array<std::array<std::string, ROWS>, STEPS> musicPatternBoard{};
    std::array<std::array<engine::Ref<engine::Image>, ROWS>, STEPS> circles{};
    std::array<std::array<engine::Ref<CMP_PatternInstrument>, ROWS>, STEPS> patternInstruments{};
    std::map<std::string, engine::AudioClipPtr> soundsInstruments;
    std::vector<engine::Texture2DPtr> spritesInstruments;  // the icons in table order
    int songCurPos = 0;
    float BPM = 155.0f;
    std::vector<engine::Ref<engine::Transform>> dots;
    bool instructionsMode = true;
    float instrumentVerticalSpacing = 80.5f;
    engine::Vector2 scaleOnDrop{0.9f, 0.9f};
    engine::Color circleInitialColor{0.98f, 0.85f, 1.0f, 1.0f};
    engine::AudioClipPtr binOver, binDrop;
    VFS vfs;
    engine::ObjectTemplatePtr pInstrument, notePlace, instrumentPattern;

    // Scene.
    engine::Ref<engine::RectTransform> containerNotes, containerChildNotes, containerInstruments, DragArea;
    engine::Ref<engine::GridLayoutGroup> m_gridLayoutGroup;
    engine::Ref<engine::GameObject> recicleBin, leftIndicator, bottomIndicator;
    engine::Ref<engine::Transform> arrowIndicatorLeft, arrowIndicatorBottom;
    engine::Ref<engine::Button> pauseButton, playButton, restartButton;
    engine::Ref<engine::CanvasGroup> cgWindowsContainer;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<Companion_System_Common> companion;
    // The side the board is laid for (landscape or square turn it); cells are sized to fit.
    engine::Ref<engine::RectTransform> boardArea;
    // The panel's scroller, set up once the panel is made.
    engine::Ref<CMP_ContainerScroller> scroller;

    // Called when the scene object is created: the instance, the banner white, pause button
    // and bin hidden, the companion service and the audio source fetched.
    void Awake() override;
    // Called before the first update: the start sequence (it replaces the base's).
    void Start() override;
    // Each frame: the board's turn and scale for the orientation.
    void Update() override;
    void OnDestroy() override;

    void PlaySound(const std::string& soundName);
    bool CanPutInPattern(const std::string& patternName) const;
    void SetPatternIcon(engine::Vector2 position, const std::string& instrumentName, const std::string& patternName,
                        CMP_PatternInstrument* isOnPattern);
    void ClearPatternIcon(const std::string& patternName);
    void PlaySong();
    void PauseSong();
    void DisplayWindowsConfirmation();
    void HideWindowsConfirmation();
    void ResetSong();
    void PlayAudio(const engine::AudioClipPtr& clip);
    // The loop: the arrows on the step, its instruments sounded, the next step after 60 / BPM s.
    engine::Routine PlaySongCR();
    bool SongPlaying() const { return songRoutine_.IsRunning(); }
    // The first-placement record of a panel release that placed `buttonName`.
    void RecordFirstPlacement(const std::string& buttonName);
    // Calls the game method named `methodName` (the table of CMP_SprButton); false for a
    // name it does not know.
    bool CallMethod(const std::string& methodName);
    // "i:j" split into step and row; false unless exactly two in-range decimal parts.
    static bool SplitPattern(const std::string& patternName, int& step, int& row);

private:
    engine::Routine StartSequence();
    engine::Routine Instructions();
    void SizeBoard();
    void PlaceIndicators();
    void FitToPlace(engine::GameObject* icon, int step, int row) const;
    engine::Coroutine songRoutine_;
    std::shared_ptr<VFSClipLocator> clipLocator_;
    int lastOrientation_ = -1;
};

}  // namespace vandoria
