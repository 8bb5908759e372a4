#pragma once
// The albatross flock, a free game: the child drags the leading bird of a flock over the sea;
// the others follow in a line. Clouds with faces and value words drift towards the flock:
// flying into a good value raises the level's slider and the score, a bad one lowers them.
// A full slider ends the level; three levels of 3, 5 and 7 birds end with the companion's
// congratulation and the host's finish view, paying the score as coins.
#include <array>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include "companion/game/Companion_System_Common.h"
#include "companion/game/VFSClipLocator.h"
#include "util/assets/VFS.h"

namespace vandoria {

class ALB_bird;
class ALB_Face;
class ALB_Enviro;

class S2G9_GME_ALB : public engine::Behaviour {
public:
    enum class cards { UAC_IPPRL = 0, UAC_IPNRL = 1 };
    enum class GAME_STATUS { INIT = 0, PLAYING = 1, END = 2 };
    struct Word {
        std::string key;
        std::string face;
    };
    struct Level {
        int birds;
        float speed, zAdjust, touchSize, viewHeight;
        int sliderMax, sliderStart;
    };

    static constexpr const char* CODE = "S2G9_GME_ALB";
    static constexpr const char* GOOD_CARD = "UAC_IPPRL";
    static constexpr const char* BAD_CARD = "UAC_IPNRL";
    static constexpr const char* INTRO = "companion_intro_albatross";
    static constexpr const char* INSTRUCTIONS = "companion_instructions_albatross";
    static constexpr const char* WRONG_PICK = "companion_wrong_pick_albatross";
    static constexpr const char* CALL = "seagulls-albatross-noise-sound";
    static constexpr const char* WIND = "wind-on-beach-sound-effect";
    static inline S2G9_GME_ALB* instance = nullptr;

    GAME_STATUS gameStatus = GAME_STATUS::INIT;
    int currentLevel = 1;
    float globalSpeed = 5.0f;
    int score = 0;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::Slider> birdSlider;
    engine::Ref<engine::Camera> camTouch, camView;
    std::vector<engine::Color> goodColors, badColors;
    std::vector<Word> goodWords, badWords;
    std::vector<engine::Texture2DPtr> faceTextures;
    std::vector<engine::AudioClipPtr> audioList;
    engine::Ref<Companion_System_Common> anvNuvix;
    engine::Ref<ALB_Enviro> albEnviro;
    bool isTouchingLeader = false;
    std::vector<engine::Ref<ALB_bird>> birdList;
    std::vector<engine::Ref<ALB_Face>> faceList;
    float birdPosY = 20.0f;
    engine::Ref<engine::Transform> birdLeader;
    int currentfaceIndex = 0;
    float zAdjust = 3.0f;
    float randomSoundAlbatrossTime = 0.0f;
    engine::Ref<engine::AudioSource> m_audioEffects, m_audioVoices, m_audioMusic;
    engine::AudioClipPtr audioCorrect, audioWrong;
    VFS vfs;
    float randSec = 3.0f;
    // Test switch: above 0, each level's slider starts this far below its end.
    int debugSliderToGo = 0;

    static const std::array<Level, 3> LEVELS;
    static const std::array<std::vector<engine::Vector2>, 3> POSITIONS;

    S2G9_GME_ALB();
    // Called when created: the instance, the banner white, its companion service and
    // scenery, the slider hidden.
    void Awake() override;
    // Set-up when the scene starts: content, birds, faces, scenery, host, sounds.
    void Start() override;
    // Every frame while playing: the score shown, the albatross call, the level's end.
    void Update() override;
    void OnDestroy() override;

    // Bound to the play button.
    void StartGame();
    void NewGame();
    void DisablePooling();

    void PlayOnce(const std::string& name);
    void PlayCorrect();
    void PlayWrong();
    void SetCorrectConcept(const std::string& card, const std::string& conceptSlug);
    void SetWrongConcept(const std::string& card, const std::string& conceptSlug);

private:
    engine::Routine StartGameCR();
    engine::Routine SpawnFaces();
    engine::Routine EndCinematic();
    engine::Coroutine spawner_;
    std::shared_ptr<VFSClipLocator> clipLocator_;
};

}  // namespace vandoria
