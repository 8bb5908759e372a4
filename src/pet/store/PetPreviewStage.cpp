/*
 * Sets up a small 3D scene whose camera draws into a render texture, and a UI image that shows
 * that texture, so a 3D pet can appear inside a flat screen. Both root objects stand at the same
 * world point, and the view receives them through two of its fields.
 */
#include "pet/store/PetPreviewStage.h"

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include "pet/view/UIPetView.h"

namespace vandoria::PetPreviewStage {

using namespace engine;

namespace {
constexpr int kPictureSide = 320;
const Color BACKDROP = Color::FromBytes(0xD4, 0xEE, 0xFB);
const Color FLOOR = Color::FromBytes(0x78, 0xC8, 0x64);
}  // namespace

void Build(UIPetView* view, RectTransform* spot) {
    // The pet stands at the hot spot (turned to face the camera by its own preview pose).
    GameObject* hotSpot = GameObject::Create("PetPreviewHotSpot");
    // The hot spot is a root object of its own, not a child of the stage, so hiding the stage
    // leaves it active.
    hotSpot->transform()->SetPosition(kAt);
    view->petPreviewHotSpot = hotSpot->transform();

    GameObject* stage = GameObject::Create("PetPreviewStage");
    stage->transform()->SetPosition(kAt);
    GameObject* floor = GameObject::Create("PreviewFloor", stage->transform());
    floor->transform()->localPosition = Vector3(0.0f, -0.03f, 0.0f);
    floor->transform()->localScale = Vector3(1.3f, 0.03f, 1.3f);
    floor->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Cylinder(40);
    auto floorMaterial = std::make_shared<Material>("PreviewFloor");
    floorMaterial->SetColor(FLOOR);
    floor->AddComponent<MeshRenderer>()->SetSharedMaterial(floorMaterial);

    GameObject* camObject = GameObject::Create("PreviewCamera", stage->transform());
    camObject->transform()->localPosition = Vector3(0.0f, 0.75f, -1.9f);
    // LookAt takes a world point, hence the added kAt, while the position above is relative to the
    // stage: the camera at height 200.75 looks slightly down at 200.3.
    camObject->transform()->LookAt(kAt + Vector3(0.0f, 0.3f, 0.0f));
    auto* camera = camObject->AddComponent<Camera>();
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = BACKDROP;
    camera->fieldOfView = 35.0f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 12.0f;
    // The camera and the image below share this target. It is square, like the frame the store
    // builder puts around it.
    auto target = std::make_shared<RenderTexture>(kPictureSide, kPictureSide);
    target->Create();
    camera->targetTexture = target;
    stage->SetActive(false);
    view->previewPetObj = stage;

    RectTransform* picture = RectTransform::Create("PetPreview", spot);
    picture->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    picture->SetSizeDelta(Vector2());
    picture->SetAnchoredPosition(Vector2());
    auto* image = picture->gameObject()->AddComponent<RawImage>();
    image->texture = target->picture();
    // Touches pass through the picture to whatever lies behind it.
    image->raycastTarget = false;
}

}  // namespace vandoria::PetPreviewStage
