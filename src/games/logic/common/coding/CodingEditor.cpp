/*
 * Builds the object tree of the coding editor and wires it into one CodingSequenceControl. Build
 * makes the background, then the palette from the kLooks table, the bar with its slots and the
 * play area, and stores the pieces in the control's fields as it goes. Block makes the content of
 * a palette cell: it picks the component class from the action and hands it the labels, run marks
 * and remove button. The starting anchors of palette, bar and play button equal the one-line case
 * of CodingLayout::Compute.
 */
#include "games/logic/common/coding/CodingEditor.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "games/logic/common/coding/CodingLoopOption.h"
#include "ui/helpers/CentredRect.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// One palette entry: the action, the arrow drawn on the block and the fill used when no picture
// can be applied. The order of the kLooks table is the order in which Build adds the cells.
struct Look {
    CodingActions action;
    const char* glyph;
    Color color;
};
// Logic's yellow for the moves, each a little apart; the repeat block grey.
const Look kLooks[] = {
    {CodingActions::MOVE_UP, "\u2191", Color(0.96f, 0.78f, 0.0f, 1)},
    {CodingActions::MOVE_DOWN, "\u2193", Color(0.98f, 0.62f, 0.1f, 1)},
    {CodingActions::MOVE_LEFT, "\u2190", Color(0.55f, 0.8f, 0.2f, 1)},
    {CodingActions::MOVE_RIGHT, "\u2192", Color(0.2f, 0.72f, 0.9f, 1)},
    {CodingActions::REPEAT, "\u21bb", Color(0.55f, 0.55f, 0.55f, 1)},
};
// Every label starts in this ink; the ones on dark or strongly coloured grounds are set to white
// by the caller.
const Color kInk(0.2f, 0.2f, 0.25f, 1);
// Only the start of a path: Block appends the action's name and then lowers the case of the whole
// string, this prefix included.
constexpr const char* BLOCK_PICTURES = "AssetBundle/S1G7_MLV_PR/Sprites/block_";

// The anchors are fractions of the parent, so the defaults cover it whole. The text is returned so
// that a caller can recolour it or keep it for the option's fields.
engine::Text* Label(RectTransform* parent, const std::string& name, const std::string& text, int size,
                    Vector2 min = Vector2(0, 0), Vector2 max = Vector2(1, 1)) {
    RectTransform* rt = RectTransform::CreateFilling(name, parent, min, max);
    auto* t = AddBoldLabel(rt, size, kInk);
    t->text = text;
    return t;
}

// Everything hangs under one "Block" rect that fills the cell, with the option component on that
// same object. The parts are made first and assigned to the component at the end, because its
// class depends on the action.
CodingActionOption* Block(RectTransform* cell, const Look& look, engine::Ref<engine::GraphicRaycaster> raycaster) {
    RectTransform* rt = RectTransform::CreateFilling("Block", cell->transform(), Vector2(0, 0), Vector2(1, 1));
    GameObject* go = rt->gameObject();
    auto* image = go->AddComponent<engine::Image>();
    // The block's picture in its colour (tools/art/coding_blocks.py); a flat square without it.
    std::string picture = std::string(BLOCK_PICTURES) + CodingActionName(look.action);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(picture.begin(), picture.end(), picture.begin(), [](unsigned char c) { return std::tolower(c); });
    // White leaves the picture's own colours untinted; the table's colour is needed only for the
    // flat square.
    if (BuiltInSprite::Apply(image, picture))
        image->color = Color::white();
    else
        image->color = look.color;
    engine::Text* arrow = Label(rt, "Arrow", look.glyph, 48);
    RectTransform::CreateFilling("Stack Qtty Pos Helper", rt->transform(), Vector2(0.6f, 0.6f), Vector2(1, 1));
    // Empty at first, so a new block shows no number in its upper right corner.
    engine::Text* qtty = Label(rt, "Stack Qtty", "", 28, Vector2(0.6f, 0.6f), Vector2(1, 1));
    RectTransform* remove =
        RectTransform::CreateFilling("Remove", rt->transform(), Vector2(0.6f, 0.0f), Vector2(1, 0.4f));
    remove->gameObject()->AddComponent<engine::Image>()->color = Color(0.35f, 0.35f, 0.4f, 1);
    remove->gameObject()->AddComponent<engine::Button>();
    Label(remove, "Minus", "\u2212", 28)->color = Color::white();
    // The remove button stays active but is invisible and takes no presses, so a press on that
    // corner still reaches the block. To show it, all three group settings have to change, not the
    // alpha alone.
    auto* hidden = remove->gameObject()->AddComponent<engine::CanvasGroup>();
    hidden->alpha = 0.0f;
    hidden->blocksRaycasts = false;
    hidden->interactable = false;
    // The run marks: a light veil while the program runs, then a round mark at the lower
    // left: a tick for a move that found its tile, a "!" for the one that fell.
    RectTransform* overlay = RectTransform::CreateFilling("Overlay", rt->transform(), Vector2(0, 0), Vector2(1, 1));
    auto* veil = overlay->gameObject()->AddComponent<engine::Image>();
    veil->color = Color(1, 1, 1, 0.45f);
    // Without this the veil, which covers the whole block, would catch the presses meant for it.
    veil->raycastTarget = false;
    overlay->gameObject()->SetActive(false);
    // Half the block's side, pushed out by 8% past the left and lower edges: -0.08 to 0.42 on both
    // axes.
    RectTransform* status =
        RectTransform::CreateFilling("RunStatus", rt->transform(), Vector2(-0.08f, -0.08f), Vector2(0.42f, 0.42f));
    auto mark = [&](const char* name, Color colour, const char* glyph) {
        RectTransform* m = RectTransform::CreateFilling(name, status->transform(), Vector2(0, 0), Vector2(1, 1));
        auto* disc = m->gameObject()->AddComponent<engine::Image>();
        disc->color = colour;
        disc->raycastTarget = false;
        Label(m, "Glyph", glyph, 26)->color = Color::white();
        return m->gameObject();
    };
    GameObject* success = mark("Success", Color(0.09f, 0.8f, 0.56f, 1), "\u2713");
    GameObject* error = mark("Error", Color(1.0f, 0.6f, 0.2f, 1), "!");
    // Hiding the holder hides both marks at once. The marks themselves are left active, so code
    // that shows the holder must also choose which of the two is seen.
    status->gameObject()->SetActive(false);
    const bool loop = look.action == CodingActions::REPEAT;
    // Both branches give the base pointer, so the common fields below are filled in the same way
    // for either class.
    CodingActionOption* option =
        loop ? go->AddComponent<CodingLoopOption>() : go->AddComponent<CodingActionOption>();
    if (auto* l = dynamic_cast<CodingLoopOption*>(option)) {
        // The count at the left, shown on a bar copy; the count editor above the block, hidden.
        l->loopQtty = Label(rt, "Loop Qtty", "2", 28, Vector2(0.05f, 0.2f), Vector2(0.5f, 0.8f));
        l->loopQtty->gameObject()->SetActive(false);
        // The arrow label doubles as the loop icon, the rect that SetAsActionInSequence moves
        // aside to make room for the count.
        l->loopIconRect = arrow->GetComponent<RectTransform>();
        // Anchors above 1 put the count editor outside the block: a gap of 5% of the block's
        // height, then a strip half as high as the block.
        RectTransform* editorRect =
            RectTransform::CreateFilling("Loop Editor", rt->transform(), Vector2(0, 1.05f), Vector2(1, 1.55f));
        editorRect->gameObject()->AddComponent<engine::Image>()->color = Color(0.35f, 0.35f, 0.4f, 1);
        Label(editorRect, "Loop Editor Qtty", "2", 24)->color = Color::white();
        auto* group = editorRect->gameObject()->AddComponent<engine::CanvasGroup>();
        // The group starts at the same alpha as the fade's initAlpha below; keep the two equal, or
        // the editor could flash when the fade takes over.
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
        auto* fade = editorRect->gameObject()->AddComponent<FadingUI>();
        fade->milliseconds = 250.0f;
        fade->initAlpha = 0.0f;
        l->loopEditorFade = fade;
    }
    option->overlay = overlay->gameObject();
    option->runStatus = status->gameObject();
    option->runStatusSuccessIcon = success;
    option->runStatusErrorIcon = error;
    // The id keeps the action name's own case; only the picture path was lowered.
    option->id = CodingActionName(look.action);
    option->codingOptionType = loop ? CodingOptionType::ACTION_LOOP : CodingOptionType::MOVEMENT;
    option->raycastImage = image;
    option->stackQtty = qtty;
    option->removeBtn = remove->gameObject();
    option->m_Raycaster = raycaster;
    return option;
}

}  // namespace

// The height is a fraction of the parent, not a length: 0.4 covers its lower 40%. The returned
// control is wired but has no level yet; CodingManager::StartGame gives it one through InitUI.
CodingSequenceControl* CodingEditor::Build(RectTransform* parent, engine::Ref<engine::GraphicRaycaster> raycaster,
                                           float height) {
    RectTransform* editor = RectTransform::CreateFilling("Coding Editor", parent, Vector2(0, 0), Vector2(1, height));
    GameObject* go = editor->gameObject();
    go->AddComponent<engine::Image>()->color = Color(1, 1, 1, 0.92f);
    go->AddComponent<engine::CanvasGroup>();
    auto* control = go->AddComponent<CodingSequenceControl>();
    control->canvas = parent;

    // Both x anchors are 0.5, so the palette is centred and does not stretch with the editor; its
    // width has to be set as a size. The bar below is anchored in the same way and ends at 0.35,
    // where the palette begins.
    RectTransform* options =
        RectTransform::CreateFilling("Options", editor, Vector2(0.5f, 0.35f), Vector2(0.5f, 0.65f));
    control->optionsRect = options;
    control->optionsCanvas = options->gameObject()->AddComponent<engine::CanvasGroup>();
    control->optionsGrid = options->gameObject()->AddComponent<engine::GridLayoutGroup>();
    for (const Look& look : kLooks) {
        RectTransform* cell = RectTransform::Create(std::string("Option ") + CodingActionName(look.action), options);
        Block(cell, look, raycaster);
        // The control is given the cell, not the block inside it, so the entry stays valid
        // whatever becomes of the block.
        control->actionsSetup.push_back({look.action, cell->gameObject(), false});
    }

    RectTransform* sequence =
        RectTransform::CreateFilling("Sequence Actions", editor, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.35f));
    sequence->gameObject()->tag = CodingSequenceControl::COMPLEMENT_TAG;
    auto* barBackground = sequence->gameObject()->AddComponent<engine::RoundedImage>();
    barBackground->color = Color(0.93f, 0.93f, 0.95f, 1);
    // Corners are set one by one rather than as a full round, which suits layouts that round only
    // some of them, as CodingLayout's cornerRadii do.
    barBackground->round = false;
    barBackground->perCorner = true;
    control->borderRadius = barBackground;
    // Three fields share this one rect: a change of size or parent made through one shows in the
    // other two.
    control->sequenceActionsRect = sequence;
    control->actionsRect = sequence;
    control->actions = sequence;
    auto* grid = sequence->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // A fixed column count breaks the slots into lines by number, whatever the bar's width is.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = CodingBar::ACTIONS_PER_LINE;
    control->actionsGrid = grid;
    for (int i = 0; i < CodingBar::ALL_SLOTS; ++i) {
        RectTransform* slot = RectTransform::Create("Slot " + std::to_string(i), sequence);
        slot->gameObject()->tag = CodingSequenceControl::SLOT_TAG;
        slot->gameObject()->AddComponent<engine::Image>()->color = Color(0.8f, 0.8f, 0.84f, 1);
        // The list follows the order of creation under the bar, so an index here is also the
        // number in the slot's name.
        control->allActionsSlots.push_back(slot);
    }

    // Panel and button both hang on the editor's right edge with no anchor width, so each needs a
    // width of its own before it can be seen.
    RectTransform* panel = RectTransform::CreateFilling("Play Panel", editor, Vector2(1, 0), Vector2(1, 1));
    panel->gameObject()->tag = CodingSequenceControl::COMPLEMENT_TAG;
    panel->gameObject()->AddComponent<engine::Image>()->color = Color(0.96f, 0.78f, 0.0f, 1);
    control->playBtnContainerComplementRect = panel;
    RectTransform* play = RectTransform::CreateFilling("Play", editor, Vector2(1, 0), Vector2(1, 1));
    play->gameObject()->AddComponent<engine::Image>()->color = Color(0.2f, 0.75f, 0.35f, 1);
    control->playButton = play->gameObject()->AddComponent<engine::Button>();
    control->playBtnRect = play;
    Label(play, "Triangle", "\u25b6", 56)->color = Color::white();
    return control;
}

}  // namespace vandoria
