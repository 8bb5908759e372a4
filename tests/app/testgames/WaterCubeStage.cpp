/*
 * Builds a small stage in code: a camera, a light and the water cube model at double size, with
 * two splash sounds and a splash effect attached. `Build` runs when the registered scene is
 * loaded.
 */
#include "app/testgames/WaterCubeStage.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "games/visual/K5_MVL_VFR/WaterCubeModel.h"
#include "util/assets/VFS.h"
#include "util/scene/PartsTemplate.h"

namespace testgames {

using namespace engine;

namespace {

void Build(Scene) {
    vandoria::PartsTemplate::Register();
    GameObject* view = GameObject::Create("Main Camera");
    view->tag = "MainCamera";
    // The camera stands 1.3 up and 2 back, tilted down 33 degrees. Its line of sight falls 1.3
    // over 1.3 / tan(33) = 2.0, so it meets the origin at the middle of the picture.
    view->transform()->SetPosition(Vector3(0, 1.3f, -2.0f));
    view->transform()->SetEulerAngles(Vector3(33, 0, 0));
    auto* camera = view->AddComponent<Camera>();
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(1.0f, 236 / 255.0f, 214 / 255.0f, 1.0f);
    camera->fieldOfView = 40.0f;
    GameObject* sun = GameObject::Create("Light");
    sun->transform()->SetEulerAngles(Vector3(40, -30, 0));
    sun->AddComponent<Light>()->intensity = 0.9f;
    vandoria::VFS vfs("AssetBundle/K5_MVL_VFR/Models/");
    auto t = vfs.Get<ObjectTemplate>("Water_Cube");
    // A missing template and a failed instantiation both end as null, so one check covers them.
    // The scene then keeps its camera and light and logs the error.
    GameObject* model = t ? ObjectTemplates::Instantiate(*t) : nullptr;
    if (!model) {
        Debug::LogError("WaterCubeStage: no Water_Cube model");
        return;
    }
    model->transform()->localScale = Vector3(2, 2, 2);
    vandoria::WaterCubeModel::Attach(model,
                                     {LoadAudioClip("AssetBundle/K5_MVL_VFR/Sounds/water_splash_1"),
                                      LoadAudioClip("AssetBundle/K5_MVL_VFR/Sounds/water_splash_2")},
                                     vandoria::WaterCubeModel::MakeSplash());
}

}  // namespace

void RegisterWaterCubeStage() { SceneRegistry::Register(WATER_CUBE_STAGE, Build); }

}  // namespace testgames
