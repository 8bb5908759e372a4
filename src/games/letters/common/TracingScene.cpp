/*
 * Builds the 3D and canvas parts that the tracing games share. Build comes first and creates the
 * cameras and the reward loader; AttachRound then gives a game the standard parts and success
 * pieces, and AttachTracing adds the tracing widget and the decorative background. Both attach
 * steps only read the scene and write their results into the game. They must run before the game's
 * Start, which binds callbacks to the widget and background it finds.
 */
#include "games/letters/common/TracingScene.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/base/CameraObject3DLoader.h"
#include "games/letters/common/LetterRoundGame.h"
#include "games/letters/common/LetterRoundUi.h"
#include "games/letters/common/TracingLetterGame.h"
#include "ui/helpers/CentredRect.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    return CreateCentredRect(name, parent, at, size);
}

// A flat element of the decorative background with its own material.
GameObject* Flat(const std::string& name, engine::Transform* parent, engine::PrimitiveMeshes::Kind kind,
                 const std::string& shader, Color colour) {
    // Each call makes a new material, so recolouring one element leaves the others as they are.
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Make(kind);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    auto m = std::make_shared<engine::Material>(name, shader);
    m->SetColor(colour);
    // The picture's clear corners are cut away.
    m->EnableKeyword("_ALPHATEST_ON");
    r->sharedMaterials = {m};
    // A depth of 0.05 squashes the mesh almost flat, which turns a sphere into a disc when seen
    // from the front.
    go->transform()->localScale = Vector3(1.3f, 1.3f, 0.05f);
    return go;
}

}  // namespace

// The flag chooses where rewards are loaded: on a separate holder object, or on the reward camera
// itself. The camera's position differs to match, so the two settings belong together.
TracingScene TracingScene::Build(bool rewardAtOrigin) {
    TracingScene s;
    s.parts = ActivitySceneBuilder::Build();
    engine::Camera* main = s.parts.camera.get();
    main->clearFlags = engine::Camera::ClearFlags::SolidColor;
    main->backgroundColor = Color(0.87f, 0.94f, 1.0f, 1.0f);
    main->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));

    // The reward camera draws the reward layer over the main view.
    GameObject* cam = GameObject::Create("RewardCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    // Clearing only depth keeps the picture the main camera has already drawn, and the higher
    // depth value below makes this camera draw after it.
    camera->clearFlags = engine::Camera::ClearFlags::Depth;
    camera->depth = main->depth + 1.0f;
    // A culling mask has one bit per layer, so shifting 1 by the layer number selects that layer
    // alone: layer 8 would give 256.
    camera->cullingMask = 1 << CameraObject3DLoader::ObjectOnlyLayer();
    camera->nearClipPlane = 0.1f;
    s.rewardCamera = camera;
    if (rewardAtOrigin) {
        cam->transform()->SetPosition(Vector3(0.0f, 0.98f, -16.5f));
        // The holder is given no position of its own; the camera above stands back 16.5 units and
        // slightly raised to frame it.
        GameObject::Create("RewardHolder")->AddComponent<CameraObject3DLoader>();
    } else {
        cam->transform()->SetPosition(Vector3(0.0f, 0.0f, -20.0f));
        cam->AddComponent<CameraObject3DLoader>();
    }
    return s;
}

void TracingScene::AttachRound(LetterRoundGame& game) const {
    engine::Transform* canvas = parts.canvasRect.get();
    game.Use(parts);
    ActivitySceneBuilder::Attach(game, parts);
    // Relies on Build having created the loader. The search is by type, so it works for either
    // placement.
    game.camLoader = engine::FindObjectOfType<CameraObject3DLoader>();

    // The checkmark under the reward; the Next button bottom right.
    auto* button = LetterRoundUi::AttachCheckAndNext(game, canvas, Vector2(0, -200), Vector2(500, -290));
    // The listener tests its Ref on every press and skips the call when the game is gone.
    engine::Ref<LetterRoundGame> self(&game);
    button->onClick.AddListener([self] {
        if (self) self->NextOption();
    });
}

// The number is cast to the animator's TYPE unchecked, so the caller must pass one of that enum's
// values.
void TracingScene::AttachTracing(TracingLetterGame& game, int backgroundType) const {
    engine::Transform* canvas = parts.canvasRect.get();
    RectTransform* holder = Rect("Tracing", canvas, Vector2(0, -40), Vector2(WIDGET_SIZE, WIDGET_SIZE));
    DynamicTracing* tracing = DynamicTracing::Create(holder, Vector2(WIDGET_SIZE, WIDGET_SIZE));
    tracing->penThickness = 0.02f;  // a stroke about as wide as the template's dashes
    tracing->maxError = 0.12f;
    tracing->colorStroke = Color(0.16f, 0.32f, 0.9f, 1.0f);
    // The demonstrating hand points with its fingertip; the start marker is a green ring.
    tracing->exampleHand->SetSizeDelta(Vector2(110, 110));
    tracing->exampleHand->SetPivot(Vector2(0.47f, 0.92f));
    BuiltInSprite::Apply(tracing->exampleHand->gameObject()->GetComponent<engine::Image>(), "UI/Hints/hand");
    tracing->drawIndicator->SetSizeDelta(Vector2(64, 64));
    BuiltInSprite::Apply(tracing->drawIndicator->gameObject()->GetComponent<engine::Image>(),
                         std::string(LetterRoundUi::UI_FOLDER) + "start_dot");
    game.dynamic = tracing;

    // The decorative background floats round the figure, in front of the main camera.
    GameObject* background = GameObject::Create("TracingBackground");
    // At z 0 the background lies ten units in front of the main camera, which stands at z -10.
    background->transform()->SetPosition(Vector3(0.0f, -0.4f, 0.0f));
    auto* animator = background->AddComponent<TracingBackgroundAnimator>();
    animator->typeObject = static_cast<TracingBackgroundAnimator::TYPE>(backgroundType);
    animator->initRadius = 3.2f;
    animator->range = 4.0f;
    animator->scaleIncrease = 0.3f;  // a gentle pulse
    // The three templates are factories: each call builds a new object under the given parent.
    // They capture nothing, so they stay valid after this method returns.
    animator->circleTemplate = [](engine::Transform* parent) {
        GameObject* disc = Flat("Circle", parent, engine::PrimitiveMeshes::Kind::Sphere, "Unlit/Color",
                                Color(1.0f, 0.78f, 0.18f, 1.0f));
        // Replaces the 1.3 scale set by Flat, making circles smaller than the picture shapes.
        disc->transform()->localScale = Vector3(0.8f, 0.8f, 0.05f);
        return disc;
    };
    animator->imageTemplate = [](engine::Transform* parent) {
        // White leaves the picture's own colours untinted.
        return Flat("Shape", parent, engine::PrimitiveMeshes::Kind::Quad, "Unlit/Transparent", Color::white());
    };
    animator->letterTemplate = [](engine::Transform* parent) {
        GameObject* letter = GameObject::Create("Letter", parent);
        // The text sits on a child, so moving or scaling the returned parent leaves the text's own
        // settings alone.
        GameObject* text = GameObject::Create("Text", letter);
        auto* tm = text->AddComponent<engine::TextMesh>();
        tm->anchor = engine::TextMesh::Anchor::MiddleCenter;
        tm->alignment = engine::TextMesh::Alignment::Center;
        // A large font size with a small character size gives sharp glyphs at a modest size in the
        // world.
        tm->characterSize = 0.12f;
        tm->fontSize = 96;
        tm->color = Color(1.0f, 0.29f, 0.33f, 1.0f);
        text->AddComponent<engine::MeshRenderer>()->sharedMaterials = {
            std::make_shared<engine::Material>("Letter", "GUI/Text Shader")};
        return letter;
    };
    // Stored last, fully configured; BindCallbacks attaches the go-back callback to it, and
    // without that callback a traced figure would never count as a right answer.
    game.backgroundAnimator = animator;
}

}  // namespace vandoria
