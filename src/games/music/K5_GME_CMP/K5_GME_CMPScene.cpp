/*
 * Builds the game's scene in code: a board area, a scrolling instrument panel, buttons, a recycle
 * bin and a confirmation window, all under the canvas that ActivitySceneBuilder supplies. Small
 * helpers place each rectangle and give it a picture, a rounded panel or a button. Siblings are
 * created from back to front, so moving a block also changes what covers what. The game component
 * comes last, on an inactive object that is filled with references to the parts and then
 * activated, which lets its creation step find everything in place.
 */
#include "games/music/K5_GME_CMP/K5_GME_CMPScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/layout/GridLayoutGroup.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "companion/game/Companion_System_Common.h"
#include "games/music/K5_GME_CMP/CMP_ContainerScroller.h"
#include "games/music/K5_GME_CMP/CMP_PatternInstrument.h"
#include "games/music/K5_GME_CMP/CMP_SprButton.h"
#include "games/music/K5_GME_CMP/CMP_Templates.h"
#include "games/music/K5_GME_CMP/K5_GME_CMP.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

const Color GREY(0x8B / 255.0f, 0x8B / 255.0f, 0x8B / 255.0f, 1.0f);
const Color LILAC(0.98f, 0.93f, 1.0f, 1.0f);
const Color MUSIC(0xE8 / 255.0f, 0x3E / 255.0f, 0xFD / 255.0f, 1.0f);

// Canvas units. The board area's left inset is derived from it: the strip ends at 16 + 132 = 148
// and the area begins at 132 + 90 = 222. The left arrow, centred 40 before that at 182 and 56
// wide, spans 154 to 210 and so fits in the gap.
constexpr float PANEL_WIDTH = 132.0f;

RectTransform* Filling(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max) {
    return RectTransform::CreateFilling(name, parent, min, max);
}

// A rectangle of `size` whose centre sits at `at` from the anchor point `anchor`.
RectTransform* Placed(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    // With both anchors on one point the size delta is the plain size, so the rectangle doesn't
    // stretch with its parent.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// Pictures ignore presses unless `touches` is set, so that decoration doesn't take them from what
// lies beneath; a picture that acts as a button has to pass true.
engine::Image* Picture(RectTransform* rt, const std::string& path, bool touches = false) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->sprite = CMP_Templates::Picture(path);
    image->preserveAspect = true;
    image->raycastTarget = touches;
    return image;
}

// The border width is left to the caller: 0 for the white strip, 5 for the outlines.
engine::RoundedImage* Panel(GameObject* go, Color fill, float radius) {
    auto* image = go->AddComponent<engine::RoundedImage>();
    image->color = fill;
    image->round = false;
    image->perCorner = true;
    image->cornerRadii = engine::Vector4(radius, radius, radius, radius);
    image->raycastTarget = false;
    return image;
}

// The button receives its presses through the picture, hence the true. No click action is attached
// here; the game gets the returned buttons as references.
engine::Button* IconButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 at,
                           const std::string& picture) {
    RectTransform* rt = Placed(name, parent, anchor, at, Vector2(96, 96));
    Picture(rt, picture, true);
    return rt->gameObject()->AddComponent<engine::Button>();
}

}  // namespace

void K5_GME_CMPScene::Build(engine::Scene) {
    // Kept ahead of the first Picture or Clip call, since both are served by CMP_Templates.
    CMP_Templates::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();
    if (parts.camera) parts.camera->backgroundColor = LILAC;
    RectTransform* root = parts.canvasRect.get();

    // The back: calm lilac over the whole screen.
    RectTransform* back = Filling("Background", root, Vector2(0, 0), Vector2(1, 1));
    back->gameObject()->AddComponent<engine::Image>()->color = LILAC;
    back->gameObject()->GetComponent<engine::Image>()->raycastTarget = false;
    // The canvas may already hold objects from the base scene; first place puts the lilac behind
    // them too.
    back->SetAsFirstSibling();

    // The board area right of the panel, under the banner; the board keeps its centre.
    RectTransform* area = Filling("Board Area", root, Vector2(0, 0), Vector2(1, 1));
    area->SetOffsetMin(Vector2(PANEL_WIDTH + 90.0f, 150.0f));
    // The buttons at the top reach from 22 to 118 below the edge, so an inset of 150 leaves 32
    // free.
    area->SetOffsetMax(Vector2(-40.0f, -150.0f));
    RectTransform* board = Placed("Notes", area, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(100, 100));
    auto* grid = board->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // ROWS cells side by side, filled horizontally, make each grid line one step: child n falls in
    // line n / 4, column n % 4, so child 6 is step 1, row 2, and 64 children give the 16 steps.
    // This holds only if the cells are added step by step.
    grid->constraintCount = K5_GME_CMP::ROWS;
    grid->startAxis = engine::GridLayoutGroup::Axis::Horizontal;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;

    // The tracks the arrows run along: left of the board when it stands, under it when it
    // lies across.
    RectTransform* leftTrack = Placed("Left Indicator", area, Vector2(0, 0.5f), Vector2(-40.0f, 0), Vector2(12, 100));
    Panel(leftTrack->gameObject(), Color(MUSIC.r, MUSIC.g, MUSIC.b, 0.25f), 6.0f);
    RectTransform* bottomTrack =
        Placed("Bottom Indicator", area, Vector2(0.5f, 0), Vector2(0, -40.0f), Vector2(100, 12));
    Panel(bottomTrack->gameObject(), Color(MUSIC.r, MUSIC.g, MUSIC.b, 0.25f), 6.0f);
    // Same anchor and offset as its track, which centres the arrow on it; change the two together.
    RectTransform* arrowLeft = Placed("Arrow Left", area, Vector2(0, 0.5f), Vector2(-40.0f, 0), Vector2(56, 56));
    Picture(arrowLeft, "images/arrow_right");
    RectTransform* arrowBottom = Placed("Arrow Bottom", area, Vector2(0.5f, 0), Vector2(0, -40.0f), Vector2(56, 56));
    Picture(arrowBottom, "images/arrow_up");

    // Placed icons over the board.
    RectTransform* placed = Filling("Placed Notes", root, Vector2(0, 0), Vector2(1, 1));

    // The panel down the left: a white strip; its list scrolls when taller than the screen.
    RectTransform* panel = Filling("Instruments Panel", root, Vector2(0, 0), Vector2(0, 1));
    // Both anchors lie on the left edge, so the offsets alone give the width: 148 - 16 = 132.
    panel->SetOffsetMin(Vector2(16.0f, 16.0f));
    panel->SetOffsetMax(Vector2(16.0f + PANEL_WIDTH, -110.0f));  // under the exit button
    auto* strip = Panel(panel->gameObject(), engine::Color::white(), 28.0f);
    strip->borderWidth = 0.0f;
    RectTransform* outline = Filling("Outline", panel, Vector2(0, 0), Vector2(1, 1));
    auto* ring = Panel(outline->gameObject(), GREY, 28.0f);
    ring->borderWidth = 5.0f;
    // Clips the scrolling list to the strip's shape while the strip itself stays visible.
    panel->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = true;
    RectTransform* list =
        Placed("Instruments", panel, Vector2(0.5f, 1.0f), Vector2(0, -52.0f), Vector2(PANEL_WIDTH, 80));
    // The pivot on the top edge makes the list grow downwards when its height changes.
    list->SetPivot(Vector2(0.5f, 1.0f));
    auto* grip = list->gameObject()->AddComponent<engine::Image>();
    grip->color = Color(1, 1, 1, 0);  // presses between the buttons scroll the list
    list->gameObject()->AddComponent<engine::BoxCollider2D>();
    auto* scroller = list->gameObject()->AddComponent<CMP_ContainerScroller>();

    // The recycle bin, shown while a placed icon is held.
    RectTransform* binRect =
        Placed(CMP_PatternInstrument::BIN, root, Vector2(0.5f, 0), Vector2(60.0f, 84.0f), Vector2(120, 120));
    Picture(binRect, "images/recicle_bin");
    auto* binArea = binRect->gameObject()->AddComponent<engine::BoxCollider2D>();
    // Matches the picture's 120 by 120, so the drop zone is what the child sees. As a trigger it
    // reports overlaps without pushing anything.
    binArea->size = Vector2(120, 120);
    binArea->isTrigger = true;

    // Play and pause in one place, restart beside them, at the upper right.
    engine::Button* play = IconButton("Play", root, Vector2(1, 1), Vector2(-70, -70), "images/button_play");
    // Shares the spot with play, so only one of the two may be active at a time; the game hides
    // pause in Awake.
    engine::Button* pause = IconButton("Pause", root, Vector2(1, 1), Vector2(-70, -70), "images/button_pause");
    engine::Button* restart = IconButton("Restart", root, Vector2(1, 1), Vector2(-186, -70), "images/button_restart");

    // Created after the board, panel, bin and buttons but before the window, so an icon parented
    // here passes over the former and stays under the latter.
    RectTransform* drag = Filling("Drag Area", root, Vector2(0, 0), Vector2(1, 1));

    // The confirmation window: a dim over everything and a white card with the clear (a
    // green check) and the way back (a grey arrow).
    RectTransform* window = Filling("Windows Container", root, Vector2(0, 0), Vector2(1, 1));
    auto* dim = window->gameObject()->AddComponent<engine::Image>();
    dim->color = Color(0.1f, 0.05f, 0.15f, 0.45f);
    auto* group = window->gameObject()->AddComponent<engine::CanvasGroup>();
    // The window stays active but unseen, and lets presses through to the game; showing it takes
    // all three settings, not alpha alone.
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    group->interactable = false;
    RectTransform* card = Placed("Card", window, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(420, 260));
    Panel(card->gameObject(), engine::Color::white(), 36.0f);
    RectTransform* cardRing = Filling("Outline", card, Vector2(0, 0), Vector2(1, 1));
    Panel(cardRing->gameObject(), GREY, 36.0f)->borderWidth = 5.0f;
    RectTransform* question = Placed("Clear Board", card, Vector2(0.5f, 1.0f), Vector2(0, -70), Vector2(110, 110));
    Picture(question, "images/button_restart");
    RectTransform* yes = Placed("Confirm", card, Vector2(0.5f, 0.0f), Vector2(80, 70), Vector2(104, 104));
    Picture(yes, "images/button_confirm", true);
    // Looked up as text at run time through CallMethod, which returns false for an unknown name,
    // so renaming the method without this string still compiles but leaves the button dead.
    yes->gameObject()->AddComponent<CMP_SprButton>()->methodName = "ResetSong";
    RectTransform* no = Placed("Cancel", card, Vector2(0.5f, 0.0f), Vector2(-80, 70), Vector2(104, 104));
    Picture(no, "images/button_back", true);
    no->gameObject()->AddComponent<CMP_SprButton>()->methodName = "HideWindowsConfirmation";

    // The hint hand drags from the first panel button to the board.
    RectTransform* hintFrom = Placed("Hint From", panel, Vector2(0.5f, 1.0f), Vector2(0, -52.0f), Vector2(60, 60));
    RectTransform* hintTo = Placed("Hint To", area, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(60, 60));
    if (parts.handHint) {
        parts.handHint->interaction = UIHandMove::MODE_INTERACTION::DRAG;
        parts.handHint->firstTargetHand = hintFrom;
        parts.handHint->finalTargetHand = hintTo;
    }

    GameObject* go = GameObject::Create(K5_GME_CMP::CODE);
    // Adding the component to an active object would run Awake at once, before the pause button
    // and bin it hides were assigned.
    go->SetActive(false);  // its references first, then its creation step
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    // Must be on the object before activation, because Awake fetches it; no reference is set
    // below.
    go->AddComponent<Companion_System_Common>();
    auto* game = go->AddComponent<K5_GME_CMP>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->containerNotes = board;
    game->m_gridLayoutGroup = grid;
    game->boardArea = area;
    game->containerChildNotes = placed;
    game->containerInstruments = list;
    game->DragArea = drag;
    game->recicleBin = binRect->gameObject();
    game->leftIndicator = leftTrack->gameObject();
    game->bottomIndicator = bottomTrack->gameObject();
    game->arrowIndicatorLeft = arrowLeft;
    game->arrowIndicatorBottom = arrowBottom;
    game->playButton = play;
    game->pauseButton = pause;
    game->restartButton = restart;
    game->cgWindowsContainer = group;
    game->audioSource = go->GetComponent<engine::AudioSource>();
    game->binOver = CMP_Templates::Clip("sounds/bin_over");
    game->binDrop = CMP_Templates::Clip("sounds/bin_drop");
    game->scroller = scroller;
    // Runs Awake, so every assignment it relies on belongs above this line.
    go->SetActive(true);
}

}  // namespace vandoria
