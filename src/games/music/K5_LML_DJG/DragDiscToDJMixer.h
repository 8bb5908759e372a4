#pragma once
// A record button of the DJ game: a press makes a disc that follows the finger, shrinking
// and leaning back as it comes over the mixer's top; a release on the mixer table calls the
// button's one callback (right or wrong), anywhere else the disc just vanishes.
#include <functional>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "games/music/K5_LML_DJG/MusicGenreOption.h"

namespace vandoria {

class K5_LML_DJG;
class BarMessageCompanion;

class DragDiscToDJMixer : public engine::Behaviour {
public:
    using Answer = std::function<void(DragDiscToDJMixer*)>;

    static inline const engine::Vector3 DISC_OVER_MIXER_SCALE{0.25f, 0.25f, 0.25f};
    static inline const engine::Vector3 DISC_DRAG_SCALE{0.1f, 0.1f, 0.1f};
    static inline const engine::Vector3 DISC_OVER_MIXER_ROTATION{85.0f, 0.0f, 0.0f};
    static inline const engine::Vector3 DISC_DRAG_ROTATION{0.0f, 0.0f, 0.0f};
    static constexpr float SECONDS_TO_ANIMATE_DISC = 0.25f;
    static constexpr float OVER_MIXER_Z = -1.2f;
    static constexpr float DRAG_Z = -3.5f;

    engine::Ref<K5_LML_DJG> mainScript;
    MusicGenreOption musicGenreOption;
    MusicalStudyCaseType musicStudyType = MusicalStudyCaseType::GENRE;
    Answer onCorrectAnswer, onWrongAnswer;                                    // exactly one is set
    std::vector<engine::Ref<DragDiscToDJMixer>>* allButtonOptions = nullptr;  // the game's list
    engine::MaterialPtr discMaterial;
    engine::Ref<engine::Transform> leftDiscPosition, rightDiscPosition;
    engine::Ref<BarMessageCompanion> barMessageCompanion;
    // From the template.
    engine::Ref<engine::GraphicRaycaster> canvas;
    engine::Ref<engine::RectTransform> MixerTableUISpace, MixerTop;
    float fadeTiming = 0.25f;
    float discZPos = DRAG_Z;
    bool disc_over_mixer_top = false;
    engine::Ref<engine::GameObject> discInstance;
    // Taken when the button starts.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Camera> mainCamera;
    engine::ObjectTemplatePtr discTemplate;
    bool touchable = false;  // presses are taken only while set (by the game)

    // Called before the first update: its image, the camera and the disc template.
    void Start() override;
    // Called when destroyed: a disc still there shrinks away.
    void OnDestroy() override;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    bool IsCorrectAnswer(const engine::PointerEventData& e);
    void ValidateIfOverTheMixer(const engine::PointerEventData& e);
    void ShowMusicGenreMessage();
    void FadeOutButtons();
    void FadeInButtons();
    void FadeOut();
    void FadeIn();
    void SetButtonValues(BarMessageCompanion* bar, std::vector<engine::Ref<DragDiscToDJMixer>>* buttons);
    void ActivateDrag();
    void DeactivateDrag();

    engine::Routine SetDiscScaleAndRotation(engine::Vector3 scale, engine::Vector3 rotation);
    engine::Routine DiscZPos(float z);
    engine::Routine PutDiscToPlay();

private:
    void DragStep(engine::Vector2 at);
    bool HitsOnCanvas(engine::Vector2 at, const engine::RectTransform* target) const;
    engine::Routine Fade(float to);
    engine::Coroutine fade_, shape_, depth_;
    bool pressed_ = false;
};

}  // namespace vandoria
