/*
 * Handles an icon already on the board: dragging it to another place, dropping it in the bin, and
 * bouncing on the beat. A press frees the icon's cell in the game's board, contacts record what it
 * passes over, and the release either destroys it or registers it again in a cell. The last
 * accepted place is kept apart from the last touched one, so a refused drop has somewhere to
 * return to.
 */
#include "games/music/K5_GME_CMP/CMP_PatternInstrument.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

#include "core/view/ViewManager.h"
#include "games/music/K5_GME_CMP/CMP_ButtonInstrument.h"
#include "games/music/K5_GME_CMP/K5_GME_CMP.h"

namespace vandoria {

ENGINE_COPYABLE(CMP_PatternInstrument);

using engine::Vector2;
using engine::Vector3;

void CMP_PatternInstrument::Awake() {
    // An image assigned beforehand is kept; otherwise the first child must be the picture.
    if (!spriteRenderer && transform()->childCount() > 0)
        spriteRenderer = transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
}

void CMP_PatternInstrument::Init(const engine::Texture2DPtr& image, Vector2 position, const std::string& name) {
    if (spriteRenderer) {
        spriteRenderer->sprite = image ? engine::Sprite::Create(image) : nullptr;
        spriteRenderer->preserveAspect = true;
        if (auto* frame = dynamic_cast<engine::RectTransform*>(spriteRenderer->transform())) {
            const bool portraitOrSquare =
                ViewManager::instance && ViewManager::instance->GetOrientation() != ORIENTATION_SCREEN::landscape;
            // The picture is inset by 5 on each side or grows by 5 beyond it: in a 100 wide icon
            // it is 90 wide in portrait or square and 110 in landscape, which is also the case
            // without a view manager.
            const float inset = portraitOrSquare ? 5.0f : -5.0f;
            frame->SetOffsetMin(Vector2(inset, inset));
            frame->SetOffsetMax(Vector2(-inset, -inset));
        }
    }
    transform()->SetPosition(Vector3(position.x, position.y, -1.0f));
    // The starting place is the first one a refused drop goes back to.
    lastPatternName = name;
    lastPosition = Vector3(position.x, position.y, -1.0f);
}

void CMP_PatternInstrument::AnimationEffect() {
    ++animationsPlayed;
    engine::Transform* t = spriteRenderer ? spriteRenderer->transform() : transform();
    engine::Tween::Kill(t, false);
    // Back to full size before the new bounce: one cut off at 1.1 would otherwise become the next
    // one's resting size. The two loops go to 1.25 and back in 0.24 seconds.
    t->localScale = Vector3(1, 1, 1);
    engine::Tween::Scale(t, 1.25f, 0.12f)->SetLoops(2, engine::LoopType::Yoyo)->SetEase(engine::Ease::OutSine);
}

void CMP_PatternInstrument::OnPointerDown(engine::PointerEventData&) {
    K5_GME_CMP* game = K5_GME_CMP::instance;
    if (!game || game->instructionsMode) return;
    AnimationEffect();
    mouseDown = true;
    startPos = transform()->position();
    startMousePos = engine::Input::mousePosition();
    // Frees the cell at once, so the icon may be dropped on its own place again.
    game->ClearPatternIcon(patternName);
    if (game->recicleBin) game->recicleBin->SetActive(true);
    transform()->localScale = Vector3(1, 1, 1);  // depth 1: a flat scale leaves no inverse for hit tests
}

void CMP_PatternInstrument::StopBin() {
    if (binTween_) binTween_->Kill();
    binTween_ = nullptr;
    K5_GME_CMP* game = K5_GME_CMP::instance;
    if (game && game->recicleBin) game->recicleBin->transform()->localScale = Vector3(1, 1, 1);
}

void CMP_PatternInstrument::Update() {
    if (mouseDown) transform()->SetPosition(startPos + (engine::Input::mousePosition() - startMousePos));
    const bool overBin = mouseDown && droppedIntoRecicleBin;
    if (spriteRenderer)
        spriteRenderer->color = overBin ? engine::Color(1, 0, 0, 150.0f / 255.0f) : engine::Color::white();
    K5_GME_CMP* game = K5_GME_CMP::instance;
    // `animatedBin` lets the endless pulse and its sound start once per visit to the bin, not on
    // each frame.
    if (overBin && !animatedBin) {
        animatedBin = true;
        if (game && game->recicleBin) {
            engine::Transform* bin = game->recicleBin->transform();
            binTween_ = engine::Tween::Scale(bin, 1.5f, 0.5f)
                            ->SetLoops(-1, engine::LoopType::Yoyo)
                            ->SetEase(engine::Ease::OutSine);
            game->PlayAudio(game->binOver);
        }
    } else if (!droppedIntoRecicleBin && animatedBin) {
        animatedBin = false;
        StopBin();
    }
}

void CMP_PatternInstrument::OnTriggerEnter2D(engine::Collider2D& other) {
    // Another instrument passing over it is no place: taking its name would leave this
    // icon's cell filled when the icon moves away.
    if (other.GetComponent<CMP_PatternInstrument>() || other.GetComponent<CMP_ButtonInstrument>()) return;
    // Touching a note place after the bin also clears the flag, even before the bin's exit is
    // reported.
    droppedIntoRecicleBin = other.gameObject()->name == BIN;
    patternPosition = other.transform()->position();
    patternName = other.gameObject()->name;
}

void CMP_PatternInstrument::OnTriggerExit2D(engine::Collider2D& other) {
    // Leaving a note place changes nothing, so its name and position still count at the release.
    if (other.gameObject()->name == BIN) droppedIntoRecicleBin = false;
}

void CMP_PatternInstrument::OnPointerUp(engine::PointerEventData&) {
    K5_GME_CMP* game = K5_GME_CMP::instance;
    if (!game || game->instructionsMode || !mouseDown) return;
    // The cell was already freed by the press, so the board needs no further change when the icon
    // goes.
    if (droppedIntoRecicleBin) {
        StopBin();
        game->PlayAudio(game->binDrop);
        Destroy(gameObject());
        return;
    }
    if (game->recicleBin) game->recicleBin->SetActive(false);
    mouseDown = false;
    Vector3 at;
    // The bin's name and names without a cell are refused here, as are cells already filled.
    if (game->CanPutInPattern(patternName)) {
        patternPosition.z = -1.0f;
        at = patternPosition;
        lastPatternName = patternName;
        lastPosition = patternPosition;
    } else {
        at = lastPosition;
        // The name must return with the position, as the next press frees the cell it names.
        patternName = lastPatternName;
    }
    transform()->SetPosition(at);
    // Passing this icon makes the game register it in the cell instead of creating another.
    game->SetPatternIcon(Vector2(at.x, at.y), gameObject()->name, patternName, this);
    transform()->localScale = Vector3(game->scaleOnDrop.x, game->scaleOnDrop.y, 1.0f);
}

void CMP_PatternInstrument::OnDestroy() {
    // The pulse runs on the bin, not on this icon, so it would outlive the icon if not ended here.
    if (binTween_) binTween_->Kill();
}

}  // namespace vandoria
