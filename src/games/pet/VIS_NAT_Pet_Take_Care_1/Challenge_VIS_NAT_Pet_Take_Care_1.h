#pragma once
// Care at the vet: a lifelike dog or cat on the vet's table with lines from five body parts
// (ears, eyes, mouth, paws, fur) to five name labels. Each of five rounds the companion names
// one part and the child drags its name from a shuffled row onto that part's label. A right
// drop shows the part up close and the companion tells how to look after it; after the
// fifth part the host's finish view closes the visit. No attempts are recorded.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"

#include "games/pet/common/PetRealisticDragPoints.h"
#include "games/pet/common/PetAssets.h"

namespace vandoria {

class PetRealistic;
class Companion_System_Common;
class AudioPlayer;
class EyeLook;
class Speak;
class UniversalDragNDrop;

class Challenge_VIS_NAT_Pet_Take_Care_1 : public engine::Behaviour {
public:
    static constexpr const char* CODE = "VIS_NAT_Pet_Take_Care_1";
    static constexpr int ROUNDS = 5;
    enum class ActivitySlug { VIS_NAT_Pet_Take_Care_1 = 0 };
    using PetRealisticPoint = PetRealisticDragPoints::PetRealisticPoint;

    static inline Challenge_VIS_NAT_Pet_Take_Care_1* instance = nullptr;
    static const std::vector<std::string>& PetNames();

    ActivitySlug slug = ActivitySlug::VIS_NAT_Pet_Take_Care_1;
    int phase = 0;  // rounds completed
    std::vector<std::string> pets;
    engine::Ref<engine::GameObject> obj3d;
    engine::Ref<PetRealistic> obj3dPet;
    engine::Ref<PetRealisticDragPoints> obj3dPetParts;
    engine::Ref<engine::GameObject> world;
    PetRealisticPoint currentPoint;
    std::vector<engine::Ref<UniversalDragNDrop>> options;
    engine::Vector3 companionInWorldStartPosition;
    float blockSize = 0.0f, heightCanvas = 0.0f;
    float alternateLook = 0.0f;
    PetAssets vfs, soundsVfs;

    // Scene.
    engine::Ref<engine::CanvasGroup> cgActivity;
    engine::Ref<engine::Transform> container3d;
    engine::Ref<engine::Transform> companion3dPosition;
    engine::Ref<engine::GridLayoutGroup> glgDropOptions, glgDragOptions;
    // Make a label under a grid: its text first, then two marks hidden after a right drop.
    std::function<engine::GameObject*(engine::Transform* grid)> prefabDrop, prefabDrag;
    engine::Ref<engine::Transform> lineTargets;  // 3D stand-ins of the drop labels the lines end at
    engine::Vector3 zoomNear, zoomFar;  // camera positions
    engine::Vector3 lookAt;             // the point the scene camera faces
    int everythingMask = ~0;
    engine::Ref<engine::Camera> zoomPetCam;
    engine::Ref<engine::RectTransform> zoomPetRaw;
    engine::Ref<engine::GameObject> companion;
    std::vector<engine::Ref<EyeLook>> companionEyes;
    engine::Ref<engine::AudioSource> aEnv, sounds;
    engine::Ref<engine::GameObject> camera3D;
    engine::Ref<Companion_System_Common> companionSystem;
    engine::Ref<AudioPlayer> audioPlayer;
    engine::Ref<Speak> speaker;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void StartActivity();
    void ActivatePetParts();
    void OnCorrect(engine::Transform* t);
    void ClearGame();
    void PlayCongratsSound();
    void OnIncorrect(const std::string& id);
    static void SetGoState(engine::CanvasGroup* cg, bool active, bool animated);
    // The round is waiting for a drop (the panel shown and usable).
    bool Playing() const;

private:
    engine::Routine StartRoutine();
    engine::Routine StartGame(float startDelay);
    engine::Routine OnCorrectCR(engine::Ref<engine::Transform> tr);
    engine::Routine MoveCompanion(engine::Vector3 to, float seconds, bool easeIn, float delay);
    engine::Routine MoveCamera(engine::Vector3 to, float seconds, bool thenActivate);
    engine::Routine Slide(float fromY, float toY, float seconds, bool easeOut);
    engine::Routine Fade(engine::Ref<engine::CanvasGroup> cg, float to);
    float Say(const std::string& clipName);
    engine::GameObject* MakeLabel(engine::Transform* grid, const std::string& name, bool drag);
    void Banner(const std::string& text, float hideAfter);

    int moveToken_ = 0, cameraToken_ = 0;
};

}  // namespace vandoria
