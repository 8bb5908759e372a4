#pragma once
// The ants and the values: ants walk their paths to the anthill, each carrying a leaf with a
// value word. The child pulls the leaves with bad words off the ants; good words that reach
// the anthill raise the level's slider, bad ones lower it. Three levels, each with more
// paths and faster ants; the third ends with the congratulation and the finish view.
// A plain scene component reached through `instance`, voiced by the Companion_System_Common
// on its own object. The ants, leaves and paths are ANV_Ant, ANV_Leaf and ANV_Paths.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Slider.h"

#include "companion/game/Companion_System_Common.h"
#include "companion/game/VFSClipLocator.h"
#include "util/assets/VFS.h"

namespace vandoria {

class AnimateScaleUpDown;
class ANV_Ant;
class ANV_Paths;

class S1G7_LIE_ANV : public engine::Behaviour {
public:
    enum class cards { UAC_IEVP = 0, UAC_IEVN = 1 };
    static constexpr const char* CODE = "S1G7_LIE_ANV";
    static constexpr const char* GOOD_CARD = "UAC_IEVP";
    static constexpr const char* BAD_CARD = "UAC_IEVN";
    static constexpr int POOL_SIZE = 50;
    static constexpr const char* ANT_NAME = "little_ant";
    static constexpr const char* INTRO = "companion_intro_ants_community";
    static constexpr const char* INSTRUCTIONS = "companion_instructions_ants";
    static constexpr const char* WRONG_PICK = "companion_wrong_pick_ants";
    static inline const std::string ANT_TEMPLATE = "prefabs/animal_ant_animation";
    static inline const std::string ENVIRONMENT_TEMPLATE = "prefabs/ant_environment";
    static inline const std::string MUSIC = "sounds/Background Sound/POL-chubby-cat-short";

    static inline S1G7_LIE_ANV* instance = nullptr;

    engine::Ref<engine::AudioSource> audioSource;  // the spoken words
    int currentLevel = 1;
    engine::Ref<engine::AudioSource> BGM;
    engine::Ref<engine::Slider> antSlider;
    engine::Texture2DPtr onGoal, onGoalOk, onGoalWrong;
    engine::Ref<AnimateScaleUpDown> animSadFace, animHappyFace;
    float antSpawnTime = 2.5f;
    float antSpeed = 0.5f;
    engine::Ref<ANV_Paths> anvPaths;
    std::vector<engine::Ref<ANV_Ant>> antPooling;
    std::vector<engine::AudioClipPtr> audioList;      // "lose", "success"
    std::vector<engine::AudioClipPtr> audioListGame;  // "ant_move", "ant_stand"
    engine::Ref<Companion_System_Common> anvNuvix;
    bool phaseCompleted = false;
    VFS vfs;
    engine::Ref<engine::AudioSource> correctSound, wrongSound;

    // Called when created: becomes the running game.
    void Awake() override;
    // Called before the first frame: starts the set-up routine.
    void Start() override;
    // Every frame: the level-completion test.
    void Update() override;
    void OnDestroy() override;

    // The set-up: locator, templates, pool, host, instructions, then the game.
    engine::Routine StartSequence();
    void StartGame();
    // Sends one inactive ant walking each cycle, then waits antSpawnTime.
    engine::Routine AntSpawner();
    // Stops the routines, raises the level, lays out its slider and speed and sets every ant
    // up again, then spawns anew.
    void NextLevel();
    // The spoken word `audio` (a word id without "value_"), unless a word is playing.
    void PlayAudio(const std::string& audio);
    void PlayAudio(const engine::AudioClipPtr& audio);
    engine::Routine AnimFaceSad();
    engine::Routine AnimFaceHappy();
    void DoFaceSad();
    void DoFaceHappy();
    // Moves the slider by `delta`, within its range.
    void MoveSlider(float delta);

private:
    void CreatePool(const engine::ObjectTemplatePtr& ant, const engine::ObjectTemplatePtr& environment);
    std::shared_ptr<VFSClipLocator> clipLocator_;
};

}  // namespace vandoria
