/*
 * Builds the scene of the counting grid and supplies the template builder for its number cards.
 * Build registers the templates first, makes the standard activity parts, sets the camera and
 * light, loads the card colours, and then creates the object grid and the game. The grid and the
 * game hold references to each other, and the game object stays inactive until those references
 * are set. BuildCard is called through the template registry and reads its settings from the
 * template's JSON, with defaults for absent entries.
 */
#include "games/logic/PK3_MLN_SN10/PK3_MLN_SN10Scene.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "core/view/ViewManager.h"
#include "games/logic/PK3_MLN_SN10/MatrixObject.h"
#include "games/logic/PK3_MLN_SN10/PK3_MLN_SN10.h"
#include "util/assets/VFS.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* CARD_COLOURS = "Images/Cards/NumberCards/card_color_";
constexpr const char* CHECK_TEMPLATE = "AssetBundle/PK3_MLN_SN10/circular_check";

// Accepts three or four components and takes alpha as 1 when there are three. A missing key,
// another type or another length gives the fallback, while a component that is not a number counts
// as 0. For example [2, 0.5, "x"] becomes (1, 0.5, 0, 1).
Color ColourOf(const nlohmann::json& d, const char* key, Color fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || it->size() < 3 || it->size() > 4) return fallback;
    float c[4] = {0, 0, 0, 1};
    // The size test above keeps i within the four floats of c.
    for (size_t i = 0; i < it->size(); ++i)
        c[i] = (*it)[i].is_number() ? std::clamp((*it)[i].get<float>(), 0.0f, 1.0f) : 0.0f;
    return Color(c[0], c[1], c[2], c[3]);
}

// A missing key and a value of another type both give an empty string, which BuildCard takes as
// "leave this part out".
std::string TextOf(const nlohmann::json& d, const char* key) {
    auto it = d.find(key);
    return it != d.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The number card: {"prefab": "NumberCard", "animator", "checkmark" (sprite path),
// "fontSize", "textColor"}: a square with its voice, press entries and animator; the
// coloured picture "ColorImageCard" with the label first and the hidden "Checkmark".
GameObject* BuildCard(const engine::ObjectTemplate& t) {
    // Data that is not an object is replaced by an empty one, because value() further down throws
    // on any other JSON type. The reference keeps the resulting temporary alive to the end of the
    // function.
    const nlohmann::json& d = t.data.is_object() ? t.data : nlohmann::json::object();
    RectTransform* root = RectTransform::Create(t.name);
    root->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    root->SetSizeDelta(Vector2(100.0f, 100.0f));
    GameObject* go = root->gameObject();
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    go->AddComponent<engine::EventTrigger>();
    auto* animator = go->AddComponent<engine::Animator>();
    if (const std::string path = TextOf(d, "animator"); !path.empty())
        animator->SetController(engine::AnimatorController::Load(path));

    RectTransform* colour = RectTransform::Create("ColorImageCard", root);
    colour->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    colour->SetSizeDelta(Vector2(100.0f, 100.0f));
    auto* image = colour->gameObject()->AddComponent<engine::Image>();
    image->preserveAspect = false;
    RectTransform* labelRect =
        RectTransform::CreateFilling("Label", colour, Vector2(0.08f, 0.08f), Vector2(0.92f, 0.92f));
    auto* label = labelRect->gameObject()->AddComponent<engine::Text>();
    label->fontStyle = engine::FontStyle::Bold;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 24;
    // The lower bound equals resizeTextMinSize, so the best-fit range can't turn upside down: a
    // fontSize of 10 becomes 24, and 400 becomes 256.
    label->resizeTextMaxSize = std::clamp(d.value("fontSize", 96), 24, 256);
    label->color = ColourOf(d, "textColor", Color::white());
    // Neither the label nor the checkmark is a raycast target, so touches reach the picture
    // beneath them.
    label->raycastTarget = false;
    RectTransform* check =
        RectTransform::CreateFilling("Checkmark", colour, Vector2(0.62f, 0.62f), Vector2(0.98f, 0.98f));
    auto* checkImage = check->gameObject()->AddComponent<engine::Image>();
    checkImage->raycastTarget = false;
    if (const std::string sprite = TextOf(d, "checkmark"); !sprite.empty()) BuiltInSprite::Apply(checkImage, sprite);
    check->gameObject()->SetActive(false);
    return go;
}

}  // namespace

void PK3_MLN_SN10Scene::RegisterTemplates() {
    PartsTemplate::Register();
    // The check lets this run again, as it does on each Build, without registering the builder
    // twice.
    if (!engine::ObjectTemplates::Has(CARD_BUILDER)) engine::ObjectTemplates::Register(CARD_BUILDER, BuildCard);
}

void PK3_MLN_SN10Scene::Build(engine::Scene) {
    RegisterTemplates();
    const ActivityScene parts = ActivitySceneBuilder::Build();

    // The camera looks straight ahead at the object grid, on a calm sky.
    GameObject* main = parts.camera->gameObject();
    main->transform()->SetPosition(Vector3::zero());
    parts.camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    parts.camera->backgroundColor = Color(0.87f, 0.94f, 1.0f, 1.0f);
    // The grid's origin stands only 0.35 in front of the camera, so the near plane has to be close
    // to keep the objects from being cut away.
    parts.camera->nearClipPlane = 0.05f;
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(45.0f, 30.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;

    // The card colours of the three number groups.
    VFS builtIn("");  // built-in paths as given
    if (ViewManager::instance) {
        auto& textures = ViewManager::instance->textureColorsCards;
        // The list belongs to the ViewManager and outlives this call. Without clearing it, a
        // second Build would append three more textures behind the old ones; this way indices 0 to
        // 2 match the files ending in 0 to 2.
        textures.clear();
        for (int i = 0; i < 3; ++i)
            textures.push_back(builtIn.Get<engine::Texture2D>(CARD_COLOURS + std::to_string(i)));
    }

    // The object grid stands in the left part of the view.
    GameObject* grid = GameObject::Create("MatrixObjects");
    grid->transform()->SetPosition(Vector3(-0.5f, 0.05f, 0.35f));
    auto* matrix = grid->AddComponent<MatrixObject>();

    // The game holds the right half of the screen; its cards go in the middle of it.
    RectTransform* side = RectTransform::CreateFilling(PK3_MLN_SN10::CODE, parts.canvasRect.get(), Vector2(0.5f, 0.0f),
                                                       Vector2(1.0f, 1.0f));
    RectTransform* special = RectTransform::CreateFilling("UISpecial", side, Vector2(0, 0), Vector2(1, 1));
    GameObject* go = side->gameObject();
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<PK3_MLN_SN10>();
    game->Use(parts);
    ActivitySceneBuilder::Attach(*game, parts);
    game->matrixObjects = matrix;
    // The grid is active from its creation, so mainScript is still unset when MatrixObject is
    // added and becomes usable only from here on.
    matrix->mainScript = game;
    game->uiSpecialContainer = special;
    game->circularCheck = builtIn.Get<engine::ObjectTemplate>(CHECK_TEMPLATE);
    go->SetActive(true);
}

}  // namespace vandoria
