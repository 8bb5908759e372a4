/*
 * Makes the answer interface out of sprites and 3D text and hands it to the game by filling the
 * game's fields. Build creates the speech bubble at once, but for the buttons it stores three
 * templates that name a shared builder and a kind; BuildButton turns such a template into an
 * object. The builder has to be registered before a template is used, so Build registers it first.
 * The bubble's two colours are read from the game and must be set by then.
 */
#include "games/social/K6_LIA_PEM/PartyAnswerUI.h"

#include <memory>
#include <string>

#include "engine/assets/ObjectTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

#include "games/social/K6_LIA_PEM/K6_LIA_PEM.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/effects/ScaleOnClick.h"
#include "util/images/BuiltInSprite.h"
#include "util/motion/FaceCamera.h"
#include "util/buttons/ButtonBasicsAnimations.h"
#include "widgets/drag/Drag3DSimple.h"
#include "widgets/scene/BubbleDialogue3D.h"

namespace vandoria {

using engine::GameObject;
using engine::Vector3;

namespace {

// Ends in a slash because Sprite appends the picture's name straight to it.
constexpr const char* PICTURES = "AssetBundle/K6_LIA_PEM/UI/";

// A sprite of `size` local units, drawn at `order` among the others; `picture` from PICTURES.
engine::SpriteRenderer* Sprite(const char* name, engine::Transform* parent, engine::Color color,
                               const char* picture = nullptr, engine::Vector2 size = engine::Vector2(0, 0),
                               int order = 0) {
    GameObject* go = GameObject::Create(name, parent);
    auto* s = go->AddComponent<engine::SpriteRenderer>();
    s->color = color;
    if (picture) s->sprite = BuiltInSprite::Load(std::string(PICTURES) + picture);
    // The default size (0, 0) skips this; the test looks at x alone, so a height without a width
    // is ignored too.
    if (size.x > 0) s->SetSize(size);
    s->sortingOrder = order;
    return s;
}

// Data that is not an object, or has no kind, gives a drag button. The label of a yes or no button
// gets its style here but no words, so whoever makes the button has to fill them in.
GameObject* BuildButton(const engine::ObjectTemplate& t) {
    const std::string kind = t.data.is_object() ? t.data.value("kind", std::string("drag")) : "drag";
    GameObject* root = GameObject::Create(t.name);
    root->AddComponent<engine::BoxCollider>()->size = Vector3(0.6f, 0.6f, 0.1f);
    root->AddComponent<ScaleOnClick>();
    root->AddComponent<FaceCamera>();
    if (kind == "drag") root->AddComponent<Drag3DSimple>()->perspectiveProjection = true;
    const engine::Color faceColor = kind == "yes"  ? engine::Color(0.09f, 0.8f, 0.56f, 1)
                                    : kind == "no" ? engine::Color(1.0f, 0.29f, 0.33f, 1)
                                                   : engine::Color::white();
    // Drawn before the 3D labels (order 0), which then stand on the face.
    engine::SpriteRenderer* shadow = Sprite("Container", root->transform(), engine::Color(0, 0, 0, 0.125f),
                                            "button_shadow", engine::Vector2(0.6f, 0.6f), -3);
    // With centred sprites, the 0.56 face raised by 0.02 ends level with the 0.6 shadow at the top
    // (0.30) and at -0.26 below, so 0.04 of shadow shows under it.
    engine::SpriteRenderer* face =
        Sprite("Wrapper", shadow->transform(), faceColor, "button_face", engine::Vector2(0.56f, 0.56f), -2);
    face->transform()->localPosition = Vector3(0, 0.02f, -0.005f);
    // Yes and no carry a tick or a cross over their word; drag buttons get their answer's icon.
    const bool worded = kind != "drag";
    // A drag button has a null mark: Sprite then loads no picture and the icon renderer waits
    // empty.
    const char* mark = kind == "yes" ? "icon_yes" : kind == "no" ? "icon_no" : nullptr;
    // Order 12 puts the icon above both the face (-2) and the labels (0). On a worded button it
    // spans about -0.03 to 0.23 from the root, above the word's centre at -0.11.
    engine::SpriteRenderer* icon = Sprite("Icon", face->transform(), engine::Color::white(), mark,
                                          worded ? engine::Vector2(0.26f, 0.26f) : engine::Vector2(0.42f, 0.42f), 12);
    icon->transform()->localPosition = Vector3(0, worded ? 0.08f : 0.0f, -0.005f);
    GameObject::Create("Animations", root)->AddComponent<ButtonBasicsAnimations>();
    if (worded) {
        GameObject* label = GameObject::Create("Label", root);
        label->transform()->localPosition = Vector3(0, -0.11f, -0.02f);
        auto* text = label->AddComponent<engine::TextMesh>();
        text->anchor = engine::TextMesh::Anchor::MiddleCenter;
        text->alignment = engine::TextMesh::Alignment::Center;
        text->fontSize = 32;
        text->characterSize = 0.036f;
        text->color = engine::Color::white();
    }
    return root;
}

engine::ObjectTemplatePtr Template(const char* name, const char* kind) {
    auto t = std::make_shared<engine::ObjectTemplate>();
    t->name = name;
    // The prefab entry must equal the name BuildButton is registered under; kind is what
    // BuildButton reads back.
    t->data = {{"prefab", PartyAnswerUI::BUTTON_BUILDER}, {"kind", kind}};
    return t;
}

}  // namespace

void PartyAnswerUI::RegisterTemplates() {
    if (!engine::ObjectTemplates::Has(BUTTON_BUILDER)) engine::ObjectTemplates::Register(BUTTON_BUILDER, BuildButton);
}

// A second call would make another "UI" root and point the game's fields at it, leaving the
// earlier parts in the scene.
void PartyAnswerUI::Build(K6_LIA_PEM& game, engine::Transform* parent) {
    RegisterTemplates();
    GameObject* ui = GameObject::Create("UI", parent);
    game.UI = ui->transform();

    GameObject* bubble = GameObject::Create("Companion DialogueBubble", ui);
    game.companionBubbleDialogue = bubble;
    // The body stands over the drop box: 3.06 x 1.92 about (1.39, 1.32).
    game.bubbleDialogueContainer = Sprite("Body", bubble->transform(), game.emptyBubbleDialogueColor, "bubble",
                                          engine::Vector2(3.06f, 1.92f), 20);
    game.bubbleDialogueContainer->transform()->localPosition = Vector3(1.39f, 1.32f, 0);
    // Frame and lines share order 21, between the body's 20 and the slot's 22; their z offsets,
    // -0.01 and -0.005, set them apart.
    game.bubbleDialogueIconContainer = Sprite("Icon Frame", bubble->transform(), game.bubbleIconContainerNormalColor,
                                              "icon_frame", engine::Vector2(1.1f, 1.1f), 21);
    game.bubbleDialogueIconContainer->transform()->localPosition = Vector3(1.39f, 1.42f, -0.01f);
    // With alpha 0 and no sprite the slot stays invisible until it is given both a picture and a
    // visible colour.
    game.bubbleDialogueIcon = Sprite("Icon Slot", game.bubbleDialogueIconContainer->transform(),
                                     engine::Color(1, 1, 1, 0), nullptr, engine::Vector2(0.9f, 0.9f), 22);
    game.bubbleDialogueIcon->transform()->localScale = Vector3(0.6f, 0.6f, 1);
    game.bubbleDiagogueLines = Sprite("Lines", bubble->transform(), engine::Color::white(), "bubble_lines",
                                      engine::Vector2(3.06f, 1.92f), 21);
    game.bubbleDiagogueLines->transform()->localPosition = Vector3(1.39f, 1.32f, -0.005f);
    auto* text = GameObject::Create("Text", bubble)->AddComponent<engine::TextMesh>();
    // The body runs from y 0.36 to 2.28 and the icon frame starts at 0.87, so text centred at 0.62
    // uses the strip below the frame.
    text->transform()->localPosition = Vector3(1.39f, 0.62f, -0.02f);
    text->characterSize = 0.04f;
    text->color = engine::Color(0.23f, 0.23f, 0.29f, 1);
    text->anchor = engine::TextMesh::Anchor::MiddleCenter;
    game.bubbleDialogueTxt = text;
    game.companionBubbleDialogueScaleAnim = bubble->AddComponent<AnimateScaleUpDown>();
    auto* positioner = bubble->AddComponent<BubbleDialogue3D>();
    positioner->SetEnabled(false);
    game.bubbleDialoguePositionScr = positioner;

    game.buttonsParent = GameObject::Create("Buttons", ui)->transform();
    game.clickableButtonModelGreen = Template("Button Yes", "yes");
    game.clickableButtonModelRed = Template("Button No", "no");
    game.draggableButtonModel = Template("Button Drag", "drag");
}

}  // namespace vandoria
