/*
 * Assembles the whole scene in code, with small helpers that create a rect, dress it with graphics
 * and mostly hand back the piece the caller must keep. Build gets the standard canvas, camera and
 * raycaster first, lays the board out under the canvas, creates the game object switched off,
 * fills its references and switches it on last. Creation order under the board matters, because
 * later siblings are drawn over earlier ones: slots and holders, then lines, then points.
 */
#include "games/social/K7_LIA_CFE/K7_LIA_CFEScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/social/K7_LIA_CFE/EmotionFaceTemplate.h"
#include "games/social/K7_LIA_CFE/K7_LIA_CFE.h"
#include "ui/effects/FadingUI.h"
#include "ui/helpers/CentredRect.h"
#include "util/behaviours/PlayRandomAudioClipButton.h"
#include "util/images/BuiltInSprite.h"
#include "widgets/relations/RelationPointSimple.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Takes red, green and blue from a 0xRRGGBB number, with alpha fixed at 1. For 0xFF64C2 the bytes
// are 255, 100 and 194, giving about 1.0, 0.39 and 0.76.
Color Hex(unsigned rgb) {
    return Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f);
}

const Color GREY = Hex(0x8B8B8B);

// Returns the image so a caller can go on with it: Ring sets its border width, SoundButton uses it
// as the button's target graphic.
engine::RoundedImage* Disc(GameObject* go, Color color, bool touchable) {
    auto* image = go->AddComponent<engine::RoundedImage>();
    image->color = color;
    image->round = true;
    image->raycastTarget = touchable;
    return image;
}

// A grey ring over the whole of `parent`.
void Ring(RectTransform* parent, float width) {
    // Anchors from (0, 0) to (1, 1) make the ring follow the parent's size, and with its raycast
    // target off it takes no touches from the disc below.
    RectTransform* ring = RectTransform::CreateFilling("Ring", parent, Vector2(0, 0), Vector2(1, 1));
    auto* line = Disc(ring->gameObject(), GREY, false);
    line->borderWidth = width;
}

// A holder: a pale rounded slot behind it, the holder itself 50 x 50 scaled up.
RectTransform* Holder(const std::string& name, engine::Transform* board, Vector2 at) {
    // 50 x 3 gives 150 on screen, so the slot is 166 wide with a margin of 8 on each side. The
    // slot is a sibling of the holder, not its parent, so it needs the scaled size.
    const float shown = K7_LIA_CFEScene::HOLDER_SIZE * K7_LIA_CFEScene::HOLDER_SCALE;
    RectTransform* slot = CreateCentredRect(name + " Slot", board, at, Vector2(shown + 16, shown + 16));
    auto* back = slot->gameObject()->AddComponent<engine::RoundedImage>();
    back->color = Color(1, 1, 1, 0.55f);
    back->round = false;
    back->radius = 36.0f;
    back->raycastTarget = false;
    RectTransform* holder =
        CreateCentredRect(name, board, at, Vector2(K7_LIA_CFEScene::HOLDER_SIZE, K7_LIA_CFEScene::HOLDER_SIZE));
    holder->localScale = engine::Vector3(K7_LIA_CFEScene::HOLDER_SCALE, K7_LIA_CFEScene::HOLDER_SCALE, 1);
    return holder;
}

DynamicRelations::RelationPointSimple* Point(const std::string& name, engine::Transform* board, Vector2 at,
                                             const ActivityScene& parts, engine::Transform* lines) {
    const float s = K7_LIA_CFEScene::POINT_SIZE;
    RectTransform* rt = CreateCentredRect(name, board, at, Vector2(s, s));
    Disc(rt->gameObject(), Color::white(), true);
    Ring(rt, 7.0f);
    // The dot is 84 x 0.36, about 30 wide. Like the ring it ignores touches, so the outer disc
    // alone receives them for the whole point.
    RectTransform* dot = CreateCentredRect("Dot", rt, Vector2(0, 0), Vector2(s * 0.36f, s * 0.36f));
    Disc(dot->gameObject(), GREY, false);
    auto* point = rt->gameObject()->AddComponent<DynamicRelations::RelationPointSimple>();
    point->mRaycaster = parts.canvasRaycaster;
    point->lineParent = lines;
    return point;
}

// The item templates, kept switched off beside the board.
GameObject* SymbolButton(engine::Transform* canvas) {
    RectTransform* rt = CreateCentredRect("SymbolButton", canvas, Vector2(0, 0), Vector2(42, 42));
    Disc(rt->gameObject(), Color::white(), false);
    Ring(rt, 2.0f);
    RectTransform* image = RectTransform::CreateFilling("Image", rt, Vector2(0.14f, 0.14f), Vector2(0.86f, 0.86f));
    // The picture spans 72% of the button, about 30 of its 42 units, and gets no sprite here.
    image->gameObject()->AddComponent<engine::Image>()->raycastTarget = false;
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

GameObject* SoundButton(engine::Transform* canvas) {
    RectTransform* rt = CreateCentredRect("SoundButton", canvas, Vector2(0, 0), Vector2(42, 42));
    // The disc must be a raycast target because it is the graphic of the button added below; the
    // icon on top has its own raycast target switched off.
    auto* disc = Disc(rt->gameObject(), Hex(0xFF64C2), true);
    Ring(rt, 2.0f);
    RectTransform* icon = RectTransform::CreateFilling("Icon", rt, Vector2(0.18f, 0.18f), Vector2(0.82f, 0.82f));
    auto* picture = icon->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(picture, std::string(K7_LIA_CFEScene::UI) + "speaker");
    picture->raycastTarget = false;
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = disc;
    rt->gameObject()->AddComponent<PlayRandomAudioClipButton>();
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

GameObject* PictureButton(engine::Transform* canvas) {
    RectTransform* rt = CreateCentredRect("PictureButton", canvas, Vector2(0, 0), Vector2(45, 45));
    Disc(rt->gameObject(), Color::white(), false);
    RectTransform* mask = RectTransform::CreateFilling("Mask", rt, Vector2(0.06f, 0.06f), Vector2(0.94f, 0.94f));
    RectTransform* image = RectTransform::CreateFilling("Image", mask, Vector2(0, 0), Vector2(1, 1));
    image->gameObject()->AddComponent<engine::Image>()->raycastTarget = false;
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

}  // namespace

void K7_LIA_CFEScene::Build(engine::Scene) {
    EmotionFaceTemplate::Register();
    ActivitySceneBuilder::Options options;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);
    const Color level1 = Hex(0xFFE0F1), level2 = Hex(0xE4E8FF), level3 = Hex(0xFFEBD6);
    // A scene built without a camera skips the white background and still gets its board and game.
    if (parts.camera) {
        parts.camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
        parts.camera->backgroundColor = Color::white();
    }
    engine::Transform* canvas = parts.canvasRect.get();

    RectTransform* board = RectTransform::CreateFilling("Board", canvas, Vector2(0, 0), Vector2(1, 1));
    board->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* boardFade = board->gameObject()->AddComponent<FadingUI>();
    // The game receives this same component below as dynamicFadingScr, so its fades of the board
    // last half a second.
    boardFade->milliseconds = 500.0f;

    GameObject* go = GameObject::Create(K7_LIA_CFE::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* music = go->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    music->volume = 0.25f;
    auto* game = go->AddComponent<K7_LIA_CFE>();

    for (int r = 0; r < 3; ++r) {
        // With a step of 170 the rows stand at y = 110, -60 and -230. Slots are 166 high, which
        // leaves 4 units between neighbouring rows.
        const float y = TOP_ROW_Y - r * ROW_STEP;
        game->leftRelationPointButtonWrapper[r] =
            Holder("Left Holder " + std::to_string(r), board, Vector2(-HOLDER_X, y));
        game->rightRelationPointButtonWrapper[r] =
            Holder("Right Holder " + std::to_string(r), board, Vector2(HOLDER_X, y));
    }
    // The lines go between the holders and the points, so the points' dots cover their ends.
    RectTransform* lines = RectTransform::CreateFilling("Lines", board, Vector2(0, 0), Vector2(1, 1));
    // This loop can't be merged with the one above: the points need `lines` as their line parent
    // and must be created after it to be drawn on top.
    for (int r = 0; r < 3; ++r) {
        const float y = TOP_ROW_Y - r * ROW_STEP;
        game->leftRelationPoints[r] =
            Point("Left Point " + std::to_string(r), board, Vector2(-POINT_X, y), parts, lines);
        game->rightRelationPoints[r] =
            Point("Right Point " + std::to_string(r), board, Vector2(POINT_X, y), parts, lines);
    }

    if (parts.handHint) {
        // The hint runs from the top left point to the middle right one, that is from (-215, 110)
        // to (215, -60), so it shows a slanting connection.
        parts.handHint->firstTargetHand = game->leftRelationPoints[0]->GetComponent<RectTransform>();
        parts.handHint->finalTargetHand = game->rightRelationPoints[1]->GetComponent<RectTransform>();
    }

    ActivitySceneBuilder::Attach(*game, parts);
    game->dynamicFadingScr = boardFade;
    // The templates hang under the canvas, not the board, so they are outside the board's fading
    // group.
    game->symbolButtonModel = SymbolButton(canvas);
    game->soundButtonModel = SoundButton(canvas);
    game->pictureButtonModel = PictureButton(canvas);
    game->level1Color = level1;
    game->level2Color = level2;
    game->level3Color = level3;
    game->level4Color = Hex(0xE0F7EE);
    game->evenLineColor = Hex(0xFF64C2);
    game->oddLineColor = Hex(0x6C7EFF);
    // Must stay the last step: anything the game reads when it is switched on has to be assigned
    // above this line.
    go->SetActive(true);
}

}  // namespace vandoria
