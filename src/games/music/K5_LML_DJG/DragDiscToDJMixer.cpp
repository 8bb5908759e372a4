/*
 * Turns a press on a button into a disc that follows the pointer, and judges where it is let go.
 * OnPointerDown makes the disc, DragStep places it for the press and each move, and OnPointerUp
 * either sends it to a plate or destroys it. Separate coroutine handles for the button's fade, the
 * disc's pose and its depth let one restart without stopping the others. The game fills in the
 * callbacks, plates and button list, and must call ActivateDrag before a press counts.
 */
#include "games/music/K5_LML_DJG/DragDiscToDJMixer.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/base/BarMessageCompanion.h"
#include "core/data/DataManager.h"
#include "games/music/K5_LML_DJG/DJDisc.h"
#include "games/music/K5_LML_DJG/K5_LML_DJG.h"

namespace vandoria {

ENGINE_COPYABLE(DragDiscToDJMixer);

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
namespace Wait = engine::Wait;

void DragDiscToDJMixer::Start() {
    image = GetComponent<engine::Image>();
    mainCamera = engine::Camera::main();
    if (mainScript && !discTemplate) discTemplate = mainScript->vfs.Get<engine::ObjectTemplate>("music_dj_disc");
}

void DragDiscToDJMixer::OnDestroy() {
    if (!discInstance) return;
    // The shrink runs as a coroutine on the disc, so it goes on after this button is gone. An
    // inactive disc is destroyed at once instead.
    if (auto* disc = discInstance->GetComponent<DJDisc>(); disc && discInstance->activeInHierarchy())
        disc->Destroy();
    else
        engine::Destroy(discInstance.get());
}

void DragDiscToDJMixer::OnPointerDown(engine::PointerEventData& e) {
    // A disc still held here blocks a new press, so after a right answer the button makes no
    // second one.
    if (!touchable || pressed_ || discInstance) return;
    pressed_ = true;
    if (mainScript && mainScript->handHint) mainScript->handHint->HideHand();
    FadeOutButtons();
    ShowMusicGenreMessage();
    if (discTemplate) {
        discInstance = engine::ObjectTemplates::Instantiate(*discTemplate);
    } else {
        discInstance = engine::GameObject::Create("music_dj_disc");  // a missing template: an empty disc
    }
    discInstance->name = "music_dj_disc";
    if (discMaterial)
        for (auto* r : discInstance->GetComponentsInChildren<engine::Renderer>()) {
            if (r->gameObject()->name != "vinyl") continue;  // the label keeps its own colour
            r->sharedMaterials = {discMaterial};
        }
    if (!discInstance->GetComponent<DJDisc>()) discInstance->AddComponent<DJDisc>();
    // Off while dragged, so that Update does not turn the disc against the pose set below;
    // PutDiscToPlay switches it on.
    discInstance->GetComponent<DJDisc>()->SetEnabled(false);
    discInstance->transform()->localScale = DISC_DRAG_SCALE;
    discInstance->transform()->localRotation = Quaternion::Euler(DISC_DRAG_ROTATION);
    discZPos = DRAG_Z;
    disc_over_mixer_top = false;
    DragStep(e.position);
}

void DragDiscToDJMixer::OnDrag(engine::PointerEventData& e) {
    if (pressed_) DragStep(e.position);
}

void DragDiscToDJMixer::OnPointerUp(engine::PointerEventData& e) {
    if (!pressed_) return;
    pressed_ = false;
    if (barMessageCompanion) barMessageCompanion->Hide();
    if (IsCorrectAnswer(e) && discInstance) {
        // The release is tested on the table, not on the mixer's top, so the disc may still have
        // its drag pose and is brought to the mixer pose here.
        StopCoroutine(shape_);
        shape_ = StartCoroutine(SetDiscScaleAndRotation(DISC_OVER_MIXER_SCALE, DISC_OVER_MIXER_ROTATION));
        StartCoroutine(PutDiscToPlay());
        return;
    }
    // A wrong answer and a miss end alike: the disc goes, and the cleared reference lets the
    // button be pressed again.
    if (discInstance) engine::Destroy(discInstance.get());
    discInstance = nullptr;
    FadeInButtons();
}

void DragDiscToDJMixer::DragStep(Vector2 at) {
    if (!discInstance) return;
    engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
    if (camera) {
        // ScreenToWorldPoint takes the distance from the camera as z. With a camera at z -10, the
        // disc is 6.5 away while dragged (-3.5) and 8.8 away over the mixer (-1.2).
        const float depth = discZPos - camera->transform()->position().z;
        Vector3 p = camera->ScreenToWorldPoint(Vector3(at.x, at.y, depth));
        // The lift uses the flag from the step before, since the new test comes last.
        if (disc_over_mixer_top) p.y += 0.2f;
        discInstance->transform()->SetPosition(p);
    }
    engine::PointerEventData step;
    step.position = at;
    ValidateIfOverTheMixer(step);
}

// Looks through the whole hit list, so a graphic lying over the target does not hide it. The hit
// must be the target's own object; a child does not count.
bool DragDiscToDJMixer::HitsOnCanvas(Vector2 at, const engine::RectTransform* target) const {
    if (!canvas || !target) return false;
    std::vector<engine::RaycastResult> hits;
    canvas->Raycast(at, hits);
    for (const auto& hit : hits)
        if (hit.gameObject && hit.gameObject.get() == target->gameObject()) return true;
    return false;
}

void DragDiscToDJMixer::ValidateIfOverTheMixer(const engine::PointerEventData& e) {
    disc_over_mixer_top = HitsOnCanvas(e.position, MixerTop.get());
    // The pose restarts on each step from wherever the disc is now, the depth only if it has not
    // reached its goal. DiscZPos changes just the number; the next DragStep moves the disc to it.
    StopCoroutine(shape_);
    const float z = disc_over_mixer_top ? OVER_MIXER_Z : DRAG_Z;
    if (disc_over_mixer_top)
        shape_ = StartCoroutine(SetDiscScaleAndRotation(DISC_OVER_MIXER_SCALE, DISC_OVER_MIXER_ROTATION));
    else
        shape_ = StartCoroutine(SetDiscScaleAndRotation(DISC_DRAG_SCALE, DISC_DRAG_ROTATION));
    if (discZPos != z) {
        StopCoroutine(depth_);
        depth_ = StartCoroutine(DiscZPos(z));
    }
}

// Not a plain test: a release on the table runs the button's callback, and so counts as an answer.
// The right callback is looked at first, so its presence decides the verdict.
bool DragDiscToDJMixer::IsCorrectAnswer(const engine::PointerEventData& e) {
    if (!HitsOnCanvas(e.position, MixerTableUISpace.get())) return false;
    if (onCorrectAnswer) {
        onCorrectAnswer(this);
        // After the answer was recorded for the asked entry: the party plays this one.
        if (mainScript) mainScript->currentOption = musicGenreOption;
        return true;
    }
    if (onWrongAnswer) onWrongAnswer(this);
    return false;
}

void DragDiscToDJMixer::ShowMusicGenreMessage() {
    if (musicStudyType != MusicalStudyCaseType::GENRE || !barMessageCompanion) return;
    barMessageCompanion->ShowMessage(DataManager::GetTextNameCharacter(musicGenreOption.genreNameId),
                                     mainScript ? mainScript->NameClip(musicGenreOption) : nullptr);
}

void DragDiscToDJMixer::FadeOutButtons() {
    if (!allButtonOptions) return;
    for (auto& b : *allButtonOptions)
        if (b) b->FadeOut();
}

void DragDiscToDJMixer::FadeInButtons() {
    if (!allButtonOptions) return;
    for (auto& b : *allButtonOptions)
        if (b) b->FadeIn();
}

void DragDiscToDJMixer::FadeOut() {
    StopCoroutine(fade_);
    fade_ = StartCoroutine(Fade(0.0f));
}

void DragDiscToDJMixer::FadeIn() {
    StopCoroutine(fade_);
    fade_ = StartCoroutine(Fade(1.0f));
}

// The targets used are 0 and 1, where the clamp makes the last step land exactly and the loop end.
// With fadeTiming 0.25 and 0.05 s a frame, alpha moves by 0.2, so about five frames; a fadeTiming
// of zero or less takes one.
engine::Routine DragDiscToDJMixer::Fade(float to) {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) co_return;
    const float sign = to > group->alpha ? 1.0f : -1.0f;
    while (sign > 0.0f ? group->alpha < to : group->alpha > to) {
        const float step = fadeTiming > 0.0f ? engine::Time::deltaTime() / fadeTiming : 1.0f;
        group->alpha = engine::Mathf::Clamp01(group->alpha + sign * step);
        co_await Wait::Frame();
    }
}

void DragDiscToDJMixer::SetButtonValues(BarMessageCompanion* bar,
                                        std::vector<engine::Ref<DragDiscToDJMixer>>* buttons) {
    barMessageCompanion = bar;
    allButtonOptions = buttons;
}

void DragDiscToDJMixer::ActivateDrag() {
    touchable = true;
    if (auto* i = GetComponent<engine::Image>()) i->raycastTarget = true;
}

void DragDiscToDJMixer::DeactivateDrag() {
    touchable = false;
    if (auto* i = GetComponent<engine::Image>()) i->raycastTarget = false;
}

engine::Routine DragDiscToDJMixer::SetDiscScaleAndRotation(Vector3 scale, Vector3 rotation) {
    if (!discInstance) co_return;
    const Vector3 fromScale = discInstance->transform()->localScale;
    const Quaternion fromRotation = discInstance->transform()->localRotation;
    const Quaternion toRotation = Quaternion::Euler(rotation);
    float u = 0.0f;
    while (discInstance && u < 1.0f) {
        u = engine::Mathf::Clamp01(u + engine::Time::deltaTime() / SECONDS_TO_ANIMATE_DISC);
        discInstance->transform()->localScale = fromScale + (scale - fromScale) * u;
        discInstance->transform()->localRotation = Quaternion::Slerp(fromRotation, toRotation, u);
        co_await Wait::Frame();
    }
}

engine::Routine DragDiscToDJMixer::DiscZPos(float z) {
    const float from = discZPos;
    float u = 0.0f;
    while (discInstance && u < 1.0f) {
        u = engine::Mathf::Clamp01(u + engine::Time::deltaTime() / SECONDS_TO_ANIMATE_DISC);
        discZPos = from + (z - from) * u;
        co_await Wait::Frame();
    }
}

// Picks the nearer plate, the left one on a tie; with one plate set it is that one, with none the
// disc stays put. The slide runs beside the pose change started in OnPointerUp.
engine::Routine DragDiscToDJMixer::PutDiscToPlay() {
    if (!discInstance) co_return;
    StopCoroutine(depth_);
    const Vector3 from = discInstance->transform()->position();
    Vector3 to = from;
    if (leftDiscPosition) to = leftDiscPosition->position();
    if (rightDiscPosition && (!leftDiscPosition || Vector3::Distance(from, rightDiscPosition->position()) <
                                                       Vector3::Distance(from, leftDiscPosition->position())))
        to = rightDiscPosition->position();
    if (auto* disc = discInstance->GetComponent<DJDisc>()) disc->SetEnabled(true);
    float u = 0.0f;
    while (discInstance && u < 1.0f) {
        u = engine::Mathf::Clamp01(u + engine::Time::deltaTime() / SECONDS_TO_ANIMATE_DISC);
        discInstance->transform()->SetPosition(from + (to - from) * u);
        co_await Wait::Frame();
    }
}

}  // namespace vandoria
