/*
 * Assembles the scene of a vowel tracing game around an object that stays inactive while it is
 * being wired. Build in the header calls Begin, adds the game component and then calls Finish, and
 * this order matters because Finish activates the object. MakeWordBar builds the bar that the game
 * later shows, scales and speaks through.
 */
#include "games/letters/common/VowelScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "games/letters/common/TracingScene.h"
#include "games/letters/common/VowelTracingGame.h"
#include "util/scene/PartsTemplate.h"
#include "widgets/background/TracingBackgroundAnimator.h"

namespace vandoria {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// Fills the caller's scene, which Finish needs afterwards, and returns the object that is to carry
// the game.
engine::GameObject* VowelScene::Begin(const char* code, TracingScene& scene) {
    PartsTemplate::Register();
    scene = TracingScene::Build(false);
    RectTransform* own = RectTransform::CreateFilling(code, scene.parts.canvasRect.get(), Vector2(0, 0), Vector2(1, 1));
    own->gameObject()->SetActive(false);  // its references first, then its creation step
    return own->gameObject();
}

// Sets the references first and activates the object last, so the game finds its round parts,
// tracing widget and word bar in place when it starts up.
void VowelScene::Finish(const TracingScene& scene, VowelTracingGame& game) {
    scene.AttachRound(game);
    scene.AttachTracing(game, static_cast<int>(TracingBackgroundAnimator::TYPE::Letters));

    // The word bar under the figure.
    const WordBar bar = MakeWordBar(scene.parts.canvasRect.get(), Vector2(600, 150), 1.15f);
    game.canvasWordContainer = bar.group;
    game.animWord = bar.anim;
    game.worldBar = bar.word;
    game.gameObject()->SetActive(true);
}

VowelScene::WordBar VowelScene::MakeWordBar(engine::Transform* canvas, Vector2 size, float grow) {
    RectTransform* bar = RectTransform::Create("WordBar", canvas);
    bar->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    bar->SetSizeDelta(size);
    auto* pill = bar->gameObject()->AddComponent<engine::Image>();
    pill->color = Color(1, 1, 1, 0.92f);
    // The pill and its texts take no touches, so the bar does not get in the way of what lies
    // beneath it.
    pill->raycastTarget = false;
    auto* group = bar->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* anim = bar->gameObject()->AddComponent<AnimateScaleUpDown>();
    // Only the target is stored here; the bar grows when the game calls SetAnimToTarget.
    anim->scaleSizeTarget = grow;
    auto* word = bar->gameObject()->AddComponent<WorldByLetter>();
    word->wordContainer = bar;
    word->animWorlContainer = anim;
    auto* voice = bar->gameObject()->AddComponent<engine::AudioSource>();
    // The clip is assigned in each round and PlayWorld starts it, so nothing should sound on
    // activation.
    voice->playOnAwake = false;
    word->source = voice;
    RectTransform* tile = RectTransform::Create("Letter", bar);
    tile->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    auto* letter = tile->gameObject()->AddComponent<engine::Text>();
    letter->fontStyle = engine::FontStyle::Bold;
    letter->alignment = engine::TextAnchor::MiddleCenter;
    letter->resizeTextForBestFit = true;
    letter->resizeTextMaxSize = 120;
    letter->color = Color(0.23f, 0.23f, 0.29f, 1.0f);
    letter->raycastTarget = false;
    // Left inactive, so this tile is not drawn itself while the word component keeps its
    // reference.
    tile->gameObject()->SetActive(false);
    word->letter = letter;
    // Spans the whole pill, unlike the tile, which is anchored to the left edge.
    RectTransform* arab = RectTransform::CreateFilling("arab", bar, Vector2(0, 0), Vector2(1, 1));
    auto* arabText = arab->gameObject()->AddComponent<engine::Text>();
    arabText->alignment = engine::TextAnchor::MiddleCenter;
    arabText->color = letter->color;
    arabText->raycastTarget = false;
    word->uiArabText = arabText;
    return {group, anim, word};
}

}  // namespace vandoria
