/*
 * Builds the joining scene in code: the shared activity parts, a light, a second camera for
 * blurred models, the join widget and the game. The templates and the layer name are registered
 * first because they are later looked up by name. The game object stays inactive while its fields
 * are filled and is switched on as the last step.
 */
#include "games/logic/PK3_MLV_ROS/PK3_MLV_ROSScene.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplates.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/logic/PK3_MLV_ROS/PK3_MLV_ROS.h"
#include "util/scene/PartsTemplate.h"
#include "widgets/relations/DynamicRelation.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// The widget puts blurred models on this layer.
constexpr int kBlurLayer = 21;

// A frosted pane: a white quad, half see-through, drawn after the models.
GameObject* BuildBlurPanel(const engine::ObjectTemplate&) {
    GameObject* go = GameObject::Create("BlurPanel");
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Quad();
    auto material = std::make_shared<engine::Material>("BlurPanel");
    // With the usual blending, an alpha of 0.72 shows 72 percent of the pane's colour and 28
    // percent of the model behind it.
    material->SetColor(Color(0.93f, 0.95f, 1.0f, 0.72f));
    material->renderQueue = 3000;
    go->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
    return go;
}

}  // namespace

void PK3_MLV_ROSScene::RegisterTemplates() {
    PartsTemplate::Register();
    // The test lets Build run more than once without registering the same name again.
    if (!engine::ObjectTemplates::Has(BLUR_PANEL)) engine::ObjectTemplates::Register(BLUR_PANEL, BuildBlurPanel);
}

void PK3_MLV_ROSScene::Build(engine::Scene) {
    RegisterTemplates();
    // The name must be set before the game is switched on, because its Awake may look the layer up
    // by this name.
    engine::LayerMask::SetLayerName(kBlurLayer, PK3_MLV_ROS::BLUR_LAYER);
    ActivityScene parts = ActivitySceneBuilder::Build();

    engine::Camera* camera = parts.camera.get();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0.87f, 0.94f, 1.0f, 1.0f);  // a pale sky
    camera->fieldOfView = 40.0f;  // the models large enough to tell apart
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(35.0f, -25.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.1f;

    // The second camera that would draw the blurred models through the blur pass.
    GameObject* blurCamera = GameObject::Create("CameraBlurPostEffect");
    blurCamera->layer = kBlurLayer;
    blurCamera->transform()->SetPosition(camera->transform()->position());
    auto* blur = blurCamera->AddComponent<engine::Camera>();
    blur->fieldOfView = camera->fieldOfView;
    // Clearing depth alone keeps the main camera's picture. The higher depth below makes this
    // camera draw after it, and its mask holds just layer 21.
    blur->clearFlags = engine::Camera::ClearFlags::Depth;
    blur->cullingMask = 1 << kBlurLayer;
    blur->depth = camera->depth + 1;
    // It starts switched off; the game turns it on when it finds a model on the blur layer.
    blurCamera->SetActive(false);

    GameObject* world = GameObject::Create("Container3DObjs");
    auto* widget = DynamicRelations::DynamicRelation::Create(parts.canvasRect.get(), world->transform());
    // Behind the banner and the bar.
    widget->transform()->SetAsFirstSibling();

    GameObject* go = GameObject::Create(PK3_MLV_ROS::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<PK3_MLV_ROS>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->dynamicRelation = widget;
    game->audioSource = parts.audioSource;
    game->successAudioSource = parts.correctSound;
    // Just the clip is taken. The game plays it through audioSource, so a wrong answer replaces
    // the instruction being spoken.
    if (parts.wrongSound) game->wrongClip = parts.wrongSound->clip;
    game->banner = parts.banner;
    game->cameraBlurPostEffect = blurCamera;
    game->container3DObjs = world->transform();
    // The template carries no geometry, just the registered name that leads to BuildBlurPanel.
    game->blurPrefab =
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"BlurPanel", nlohmann::json{{"prefab", BLUR_PANEL}}});
    go->SetActive(true);
}

}  // namespace vandoria
