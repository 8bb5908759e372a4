/*
 * Puts the letter-filling scene together in code, in an order the game depends on. Parts makes the
 * standard parts, the camera setup and an inactive holder; the header's Build adds the game to
 * that holder, and Attach fills in the game's references to the tray, shadows, hand and widget.
 * Activate then switches the holder on, so the game's creation step finds those references set.
 */
#include "games/letters/common/FillLetterScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/letters/common/FillLetterTemplates.h"
#include "games/letters/common/LetterFillingGame.h"
#include "games/letters/common/LetterRoundUi.h"
#include "util/images/BuiltInSprite.h"
#include "widgets/fillletter/FillLetterWithElementsDynamic.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// A point of the canvas over a world point, anchored where the camera shows it.
RectTransform* Over(const std::string& name, engine::Transform* canvas, engine::Camera* camera, Vector3 world) {
    // The viewport point is computed once, at build time, so the camera must already be in
    // position. Without a camera the point is the middle of the canvas.
    RectTransform* rt = RectTransform::Create(name, canvas);
    const Vector3 v = camera ? camera->WorldToViewportPoint(world) : Vector3(0.5f, 0.5f, 0);
    // Equal minimum and maximum anchors pin the point to a fraction of the canvas: a viewport
    // point of (0.5, 0.2) stays there at any canvas size.
    rt->SetAnchors(Vector2(v.x, v.y), Vector2(v.x, v.y));
    rt->SetAnchoredPosition(Vector2(0, 0));
    rt->SetSizeDelta(Vector2(10, 10));
    return rt;
}

}  // namespace

FillLetterScene FillLetterScene::Parts(const std::string& code) {
    FillLetterTemplates::Register();
    FillLetterScene s;
    s.parts = ActivitySceneBuilder::Build();
    engine::Camera* main = s.parts.camera.get();
    main->clearFlags = engine::Camera::ClearFlags::SolidColor;
    main->backgroundColor = Color(0.95f, 0.93f, 0.84f, 1.0f);
    // Set before Attach runs, which projects the hand's two targets through this camera.
    main->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto* music = main->gameObject()->AddComponent<engine::AudioSource>();  // the background sound
    music->loop = true;
    music->volume = 0.4f;
    s.holder = GameObject::Create(code);
    s.holder->SetActive(false);  // its references first, then its creation step
    return s;
}

// The holder is still inactive here, so references can be set in stages.
LetterFillingGame* FillLetterScene::Attach(LetterFillingGame* g) {
    engine::Transform* canvas = parts.canvasRect.get();
    engine::Camera* camera = parts.camera.get();
    g->Use(parts);
    ActivitySceneBuilder::Attach(*g, parts);
    g->fillLetterWithElementsDynamic = holder->AddComponent<FillLetterWithElementsDynamic>();
    g->world = GameObject::Create("World");

    // The tray: six slots along the bottom, a shadow under each; the brush's slot hidden.
    GameObject* tray = GameObject::Create("ElementsToDrag");
    auto* elements = tray->AddComponent<ElementsToDrag>();
    g->elementsToDrag = elements;
    for (int i = 0; i < LetterFillingGame::SLOTS; ++i) {
        // Centres the row on x = 0: with six slots and a spacing of 2.5 the positions run from
        // -6.25 to 6.25.
        const float x = (i - (LetterFillingGame::SLOTS - 1) / 2.0f) * SLOT_SPACING;
        GameObject* slot = GameObject::Create("Slot" + std::to_string(i + 1), tray->transform());
        slot->transform()->SetPosition(Vector3(x, TRAY_Y, 0));
        g->elementsToFillSpaces[static_cast<size_t>(i)] = slot->transform();
        // The shadow is not a child of its slot, so hiding the slot leaves it visible; the last
        // one is switched off separately below.
        GameObject* shadow = GameObject::Create("Shadow" + std::to_string(i + 1));
        shadow->transform()->SetPosition(Vector3(x, TRAY_Y - 0.75f, 0.02f));
        auto* sprite = shadow->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = BuiltInSprite::Load("AssetBundle/Elements/Sprites/element_shadow");
        sprite->color = Color(1, 1, 1, 0.125f);
        g->elementsShadows[static_cast<size_t>(i)] = shadow->transform();
        if (i == LetterFillingGame::SLOTS - 1) {
            elements->sixthElement = slot;
            slot->SetActive(false);
            shadow->SetActive(false);
        }
    }

    // The hint hand drags from the first slot to the letter.
    if (engine::Ref<UIHandMove> hand = parts.handHint) {
        // The hand goes from the first slot's place, (-6.25, -3.7), to the letter's middle, (0,
        // 0.6).
        hand->interaction = UIHandMove::MODE_INTERACTION::DRAG;
        hand->firstTargetHand =
            Over("HandFrom", canvas, camera, Vector3(-(LetterFillingGame::SLOTS - 1) / 2.0f * SLOT_SPACING, TRAY_Y, 0));
        hand->finalTargetHand = Over("HandTo", canvas, camera, Vector3(0, LETTER_Y, 0));
    }

    // The checkmark over the letter; the Next button right of it, bound at start.
    LetterRoundUi::AttachCheckAndNext(*g, canvas, Vector2(0, 40), Vector2(470, 40));
    g->difficult = 1;
    return g;
}

void FillLetterScene::Activate() const {
    // Without a holder this does nothing.
    if (holder) holder->SetActive(true);
}

}  // namespace vandoria
