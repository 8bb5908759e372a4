/*
 * Builds a demo stage entirely in code. Register stores a callback under the scene's name, and
 * that callback runs Build, which creates the cameras, light, ground, models and sound in one
 * pass. Later behaviour comes from the attached components and from two tap callbacks, which hold
 * Refs to the components they drive and test them before use.
 */
#include "widgets/camera/CameraSampleScene.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "util/assets/VFS.h"
#include "widgets/base/PrimitiveModel.h"
#include "widgets/camera/AnimateCamera.h"
#include "widgets/camera/CameraGradientUtils.h"
#include "widgets/camera/ScreenRatioFit.h"
#include "widgets/scene/ActionOnMouseClick.h"
#include "widgets/scene/ActionOnMouseEvents3D.h"
#include "widgets/scene/AnimateInitRotation.h"
#include "widgets/small/MusicNotes.h"

namespace vandoria {

using namespace engine;

namespace {

// Gives null when the template is not found or can't be instantiated, so callers must test the
// result before using it. The scale replaces whatever the template set on the root.
GameObject* Model(const std::string& path, Vector3 at, float scale) {
    VFS builtIn("");
    auto t = builtIn.Get<ObjectTemplate>(path);
    GameObject* go = t ? ObjectTemplates::Instantiate(*t) : nullptr;
    if (!go) return nullptr;
    go->transform()->SetPosition(at);
    go->transform()->localScale = Vector3::one() * scale;
    return go;
}

}  // namespace

void CameraSampleScene::Register() {
    if (!SceneRegistry::Has(NAME)) SceneRegistry::Register(NAME, [](Scene) { Build(); });
}

void CameraSampleScene::Build() {
    // This comes before the Model calls, so that templates naming this builder can be
    // instantiated.
    PrimitiveModel::RegisterTemplates();

    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition(Vector3(0, 2.2f, -8));
    eye->transform()->SetEulerAngles(Vector3(10, 0, 0));
    auto* cam = eye->AddComponent<Camera>();
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    // The viewport is fitted in the component's Start, not here. The ratio is 9 / 16, so a 2400 by
    // 1080 screen gets a picture 1920 wide.
    eye->AddComponent<CameraAspectRationFixer>()->aspect_ratio = 0.5625f;
    ColorGradient sky;
    sky.keys = {{0.0f, Color(0.86f, 0.95f, 1.0f, 1)}, {1.0f, Color(0.36f, 0.66f, 0.96f, 1)}};
    // The camera must already be on the object: this call looks it up itself, since Awake may not
    // have run yet.
    eye->AddComponent<CameraGradientUtils>()->SetCameraGradient(sky);

    // Behind the stage's camera (made after it: the depth orders them), the bars: a
    // full-screen camera that shows nothing.
    auto* bars = GameObject::Create("Bars Camera")->AddComponent<Camera>();
    bars->depth = -1;
    bars->clearFlags = Camera::ClearFlags::SolidColor;
    bars->backgroundColor = Color(0.11f, 0.12f, 0.16f, 1);
    bars->cullingMask = 0;

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles(Vector3(50, 30, 0));
    sun->AddComponent<Light>();

    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition(Vector3(0, -1, 20));
    ground->transform()->localScale = Vector3(20, 1, 10);
    ground->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Plane();
    auto grass = std::make_shared<Material>("Grass");
    grass->SetColor(Color(0.45f, 0.8f, 0.38f, 1));
    ground->AddComponent<MeshRenderer>()->SetSharedMaterial(grass);
    // A tap on the grass takes the camera toward it, at its own height, two units short.
    ground->layer = GROUND_LAYER;
    // The size is in local units. With the ground's scale it spans 200 by 100, from z = -30 to 70,
    // so it also lies under the camera's start at z = -8.
    ground->AddComponent<BoxCollider>()->size = Vector3(10, 0.02f, 10);
    auto* walk = eye->AddComponent<AnimateCamera>();
    ground->AddComponent<ActionOnMouseClick>()->onClick = [walk = Ref<AnimateCamera>(walk)](ActionOnMouseClick* c) {
        if (!walk) return;
        const Vector3 p = c->lastClickedPoint;
        // A tap at (3, -1, 12) with the camera at height 2.2 gives the target (3, 2.2, 10).
        const Vector3 to(p.x, walk->transform()->position().y, p.z - 2);
        Debug::Log("<camerasample> walk to " + std::to_string(to.x) + ", " + std::to_string(to.z));
        // ZoomTo writes a local position; this world target fits because the camera has no parent.
        // A new tap replaces a walk still running.
        walk->ZoomTo(to, 1.5f, LERP_TYPE::SMOOTHSTEP);
    };

    Model("AssetBundle/Experiences/Models/Tree", Vector3(-3.2f, 0.2f, 3), 1.6f);
    GameObject* tree = Model("AssetBundle/Experiences/Models/Tree", Vector3(3.4f, 0.2f, 4), 1.9f);
    // Without the apple model, both its turn and its tap action are left out.
    if (GameObject* apple = Model("AssetBundle/Experiences/Models/Apple", Vector3(0, 0, 1), 1.2f)) {
        auto* turn = apple->AddComponent<AnimateInitRotation>();
        turn->duration = 6;
        turn->rotation = Vector3(0, 360, 0);
        turn->rotationType = LERP_TYPE::SMOOTHSTEP;
        // A tap on the apple turns it again.
        apple->AddComponent<ActionOnMouseEvents3D>()->actionOnMouseDown = [turn = Ref<AnimateInitRotation>(turn)] {
            if (turn) turn->RestartRotationAnimation();
        };
    }

    // A speaker playing a silent loop, and the notes it raises over the right-hand tree.
    auto* speaker = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // 48000 samples at 48000 a second make one second of a single channel; looping keeps the
    // source playing after that.
    speaker->clip = AudioClip::Create("quiet", 48000, 1, 48000);
    speaker->loop = true;
    speaker->volume = 0;
    speaker->Play();
    // The notes are attached to the second tree, so they are skipped if it could not be made.
    if (tree) MusicNotes::addMusicNotes(tree, {speaker}, Vector3(0, 1.2f, 0), Vector3::zero());
}

}  // namespace vandoria
