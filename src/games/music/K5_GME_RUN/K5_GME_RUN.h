#pragma once
// The notes runner, a free music game: the companion runs on an endless road of ten pieces
// coming towards it and changes between two lanes by swipes (or the arrow and A / D keys).
// Each piece carries one note of a song, spelt in 3D letters, and often an obstacle; a note
// met plays on an instrument and scores a point, an obstacle loses, the song's last note
// wins and pays the score. Kick and clap alternate as pieces go round, keeping the beat.
// `variant` runs the pieces as the catalogue's other runner does: slow, its own song speed,
// no attempts.
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "activity/base/LearningActivity.h"
#include "companion/game/Companion_System_Common.h"
#include "companion/game/VFSClipLocator.h"
#include "ui/hints/UIHandMove.h"
#include "util/assets/VFS.h"

namespace vandoria {

class RUN_Notes;
class RUN_Obstacles;
class RUN_Chunk;
class RUN_Companion;

class K5_GME_RUN : public LearningActivity {
public:
    static constexpr const char* CODE = "K5_GME_RUN";
    static constexpr const char* CARD = "UAC_OTLN";
    static constexpr const char* INTRO = "companion_intro_play_musicals_notes";
    static constexpr const char* AVOID = "companion_play_avoid_red_obstacle";
    static constexpr const char* COMPLETED = "companion_great_completed_melody";
    static constexpr const char* ROAD_PIECE_FLOOR = "MusicalRoadChunk";
    static constexpr int roadSize = 10;
    enum class GAME_STATUS { waiting = 0, playing = 1, win = 2, lose = 3 };
    enum class cards { UAC_OTLN = 0 };

    // The last caught note, kept while the application runs.
    struct State {
        std::string lastNote = "C";
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::string& lastNote = state().lastNote;
    static inline K5_GME_RUN* instance = nullptr;

    bool variant = false;
    int score = 0;
    GAME_STATUS gameStatus = GAME_STATUS::waiting;
    float speed = 14.0f;
    float chunkSizeZ = 20.0f;
    float sideStepSize = 1.0f;
    bool useSongSpeed = false;
    engine::Vector3 moveVector{0.0f, 0.0f, -1.0f};
    int firstNoteAtPosition = 0;
    engine::Ref<engine::GameObject> lastChunk;
    int beatCounter = 0;
    std::vector<engine::Color> chunkColors;
    std::vector<engine::Color> borderColors;
    std::vector<engine::Ref<engine::MeshRenderer>> bordersMeshes;
    engine::Color bordersLerpedColor = engine::Color::white();
    float lerpSpeedColor = 1.0f;
    int aColor = 0, bColor = 1;
    float tColor = 0.0f;
    bool addingColor = true;
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::Text> playText, scoreText;
    engine::Ref<UIHandMove> secondHandHint;
    engine::Ref<engine::Transform> transformMusicFX;
    engine::Ref<engine::ParticleSystem> particleMusicFX;
    std::vector<engine::AudioClipPtr> audioList;
    engine::AudioClipPtr beatKick, beatClap;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<RUN_Notes> runNotes;
    engine::Ref<RUN_Obstacles> runObstacles;
    engine::Ref<Companion_System_Common> runNuvix;
    engine::Ref<RUN_Companion> runCompanion;
    std::vector<engine::Ref<engine::GameObject>> roadPieces;
    VFS vfs;

    // Called when the object is created: the running game.
    void Awake() override;
    void OnDestroy() override;
    // Called before the first update: the start sequence.
    void Start() override;
    // Frame: the score, the road and its speed while playing, the borders' glide.
    void Update() override;

    // The play button.
    void StartGame();
    // A piece behind the road goes to its front with the beat and its next note.
    void DestroyChunk(engine::GameObject* piece);
    void GameWin();
    void GameOver();
    void PlayAudio(const std::string& name);
    void PlayAudio(const engine::AudioClipPtr& clip);

private:
    void BorderColorHandler();
    engine::Routine StartRoutine();
    engine::Routine WinRoutine();
    engine::Routine HintLater(float seconds);
    std::shared_ptr<VFSClipLocator> clipLocator_;
};

}  // namespace vandoria
