#pragma once
// The tilt maze, a free game: a square board with a generated maze lies before the child;
// tilting the device turns gravity, and the ball must roll from the start gap in the outer
// wall to the goal beyond the end gap without falling into a hole or off the board. Four
// levels of two mazes. A plain scene component that calls the activity host itself.
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"

#include "games/visual/K6_GME_LBR/MazeGenerator.h"
#include "ui/hints/UIHintVR.h"
#include "util/assets/VFS.h"

namespace vandoria {

class K6_GME_LBR : public engine::Behaviour {
public:
    static constexpr const char* CODE = "K6_GME_LBR";
    static constexpr const char* CARD = "UAC_MAZ";
    static constexpr const char* CONCEPT = "completed_maze";
    static constexpr int LEVELS = 4;
    static constexpr int MAZES = 8;

    struct Level {
        int R = 6;
        int nh = 2;
    };
    std::vector<Level> levels{{6, 2}, {8, 3}, {12, 5}, {16, 7}};

    int levelId = 0;
    int stepId = 0;
    float S = 5.0f;
    int R = 6;
    int numHoles = 3;
    float whiteHoleProbability = 0.1f;
    bool paused = true;
    bool newWaze = true;
    float nextRandomInst = 1.0f;
    std::vector<engine::Color> bg_colors;
    int bg_color_id = 0;
    MazeGenerator generator;
    std::vector<engine::Ref<engine::GameObject>> oo;
    engine::Ref<engine::GameObject> sphere;
    engine::Ref<engine::GameObject> goal;

    // Templates.
    engine::ObjectTemplatePtr startTemplate, endTemplate, floorTemplate, holeTemplate, sphereTemplate;
    std::vector<engine::ObjectTemplatePtr> obstaclesPerLevel;
    engine::ObjectTemplatePtr obstacle;
    engine::AudioClipPtr introClip, failClip;
    std::vector<engine::AudioClipPtr> randomIntruction;

    // Scene.
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> tapper;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<UIHintVR> uiHintVR;
    engine::Color winColor{0.3f, 0.9f, 0.45f, 1.0f};
    engine::Ref<engine::AudioSource> audioSource, winAudio, failAudio;
    VFS vfs;

    // Called when created: the screen kept on.
    void Awake() override;
    // Called before the first frame: host, colours, locator, clips, templates, first board.
    void Start() override;
    // Every frame while playing: instructions, gravity from the device, the off-board test.
    void Update() override;

    // The play button.
    void StartGame();
    // Builds the board of the current level; `starting` holds the ball until Play.
    void Reset(bool starting);
    void PlaceObject(engine::GameObject* o, MazeGenerator::Cell cell, float h, float scale);
    // The board-local position of a cell at height offset `h` (cells).
    engine::Vector3 CellPosition(MazeGenerator::Cell cell, float h) const;
    void NewLevel();
    void YouLoose();
    // The gravity of an accelerometer reading (flat: (0, -1 g, 0); never upward).
    static engine::Vector3 GravityOf(const engine::Vector3& acceleration);

    engine::Routine WinSeq();
    engine::Routine FallHole(MazeGenerator::Cell cell);
    engine::Routine LooseSeq();
    engine::Routine Shake();

    // Routines running now of the win or loss sequences.
    int sequences() const { return sequences_; }

private:
    void Say(const engine::AudioClipPtr& clip, const std::string& text, float extra, bool companionText);
    engine::Rigidbody* Body() const;
    void PutBall();
    int sequences_ = 0;
};

}  // namespace vandoria
