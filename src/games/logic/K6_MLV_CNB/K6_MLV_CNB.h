#pragma once
// Number cells: numbered cells drift over the field; the child drags one onto another and
// they merge into their sum. A merge that makes the target wins the round, one past it
// bursts into small cells and counts as wrong. Four levels of two targets each.
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "activity/base/LearningActivity.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/assets/VFS.h"

namespace vandoria {

namespace Cells {
class CollisionDetector;
class DragObject;
}  // namespace Cells

class K6_MLV_CNB : public LearningActivity {
public:
    static constexpr const char* CODE = "K6_MLV_CNB";
    static constexpr const char* CARD = "UAC_CNPS";
    static constexpr const char* CELL = "Prefabs/cell";
    static constexpr const char* PARTICLES = "Prefabs/ParticlesBackgroundBig";
    static constexpr const char* INTRO = "companion_intro_help_me_add_cells_set";
    static constexpr const char* CREATE_NUMBER = "companion_create_the_number";

    std::vector<std::vector<int>> levels;
    int optionsPerLevel = 2;
    int targetValue = 5;
    int levelId = 0, opId = 0;
    bool levComp = false;
    engine::Ref<Cells::DragObject> dragging;
    bool dragged = false;
    bool mixingCells = false;
    engine::Vector2 RotationSpeedLimits{-45.0f, 45.0f};

    // Scene.
    engine::Ref<engine::GameObject> CellsContainer;
    engine::Ref<engine::GameObject> cameraObj;
    engine::Ref<engine::GameObject> handHint1, handHint2;
    engine::Ref<engine::AudioSource> rightAudio, wrongAudio, audioSource;
    engine::Ref<UICompanionMessage> banner;

    // Loaded at start.
    VFS vfs;
    engine::ObjectTemplatePtr MetaBallPrefab;
    engine::AudioClipPtr createNumberClip, introClip;
    std::vector<engine::AudioClipPtr> numberClips;

    K6_MLV_CNB();

    // Called when created: the banner.
    void Awake() override;
    // Called when the scene starts: the host, the locator, the clips, the timer, the intro.
    void Start() override;
    // Every frame: a cell has been held once the game has a held cell.
    void Update() override;

    engine::Routine PlayIntro();
    // The next target, or the finish view after the last level.
    void NewOption();
    engine::Routine NextNumber();
    engine::Routine EndNumber();
    // The hands show dragging cell a onto cell b until a cell is first held.
    engine::Routine ShowHint(engine::Ref<engine::Transform> a, engine::Ref<engine::Transform> b);
    // Cells summing to n, each of 1 to rmax, at random points of the view (at src's place
    // when given).
    void Spawn(int n, int rmax, engine::Transform* src = nullptr);
    // Every cell and plus sign taken off the field.
    void CleanCells();

    // A cell shows the target: the round is won (once per target).
    void OnNumberCompleted();
    // A merge went past the target: a wrong attempt, and the cell bursts.
    void IncorrectSum(Cells::CollisionDetector* bubble);
    // New cells when the live ones can no longer make the target.
    void AmountCheck();

    // The live cells (not removed), in container order.
    std::vector<Cells::CollisionDetector*> LiveCells() const;

private:
    std::string CardOf(int target) const { return CARD + std::to_string(target); }
    float Play(engine::AudioSource* source, const engine::AudioClipPtr& clip, const std::string& what);
};

}  // namespace vandoria
