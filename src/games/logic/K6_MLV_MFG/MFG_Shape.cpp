/*
 * Puts one figure up before the camera and turns it with the joystick. Init wakes the figure,
 * places it and its container, then draws the fixed segments and makes the numbered spheres; Join
 * adds segments as the player links them. Segments and spheres are children of the container, not
 * of the figure, so turning the container turns all that is seen. Both are also listed in
 * cachedGameObjects, which Clean empties.
 */
#include "games/logic/K6_MLV_MFG/MFG_Shape.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "companion/joystick/JoyStick.h"
#include "games/logic/K6_MLV_MFG/K6_MLV_MFG.h"
#include "games/logic/K6_MLV_MFG/MFG_NumberSphere.h"

namespace vandoria {

ENGINE_COPYABLE(MFG_Shape);

using engine::Vector3;

void MFG_Shape::Awake() {
    drawDots.clear();
    transform()->localScale = Vector3::one() * 0.1f;
    parentShapeContainer = engine::GameObject::Create(shapename + "_container");
}

void MFG_Shape::OnDestroy() {
    // The container is a separate object and not a child of the figure, so it would outlive the
    // figure unless destroyed here.
    if (parentShapeContainer) engine::Destroy(parentShapeContainer.get());
}

void MFG_Shape::Update() {
    JoyStick* joy = JoyStick::instance;
    if (!joy || !parentShapeContainer) return;
    const Vector3 v = joy->GetJoyVector();
    if (v.x == 0.0f && v.y == 0.0f) return;
    if (K6_MLV_MFG::instance && K6_MLV_MFG::instance->handHint) K6_MLV_MFG::instance->handHint->HideHand();
    // A full push for one second turns 90 degrees. Up and down turn about x, left and right about
    // y, and the angles add up until Init resets them.
    x += engine::Time::deltaTime() * 90.0f * v.y;
    y += engine::Time::deltaTime() * 90.0f * v.x;
    parentShapeContainer->transform()->localRotation = engine::Quaternion::Euler(x, y, 0.0f);
}

void MFG_Shape::Init() {
    K6_MLV_MFG* game = K6_MLV_MFG::instance;
    // The list still holds the previous figure's spheres; CreateSpheres fills it again at the end.
    if (game) game->mfgList.clear();
    gameObject()->SetActive(true);  // first: a figure never shown wakes now
    drawDots.clear();
    for (int i = 0; i < dotCount(); ++i) {
        engine::Transform* dot = transform()->GetChild(i);
        dot->gameObject()->name = std::to_string(i + 1);
        drawDots.emplace_back(dot);
    }
    if (engine::Camera* c = engine::Camera::main()) {
        const bool ar = game && game->arSupported;
        const Vector3 eye = c->transform()->position();
        // From an eye at the origin the figure lands at z = 1.2, or at 1.0 with AR.
        transform()->SetPosition(eye + Vector3(0.0f, 0.0f, 1.0f) * (ar ? 1.0f : 1.2f));
        // Facing the camera: the figure's x to the camera's right.
        transform()->SetRotation(engine::Quaternion::LookRotation(transform()->position() - eye));
    }
    if (parentShapeContainer) {
        parentShapeContainer->transform()->SetPosition(transform()->position());
        // The container must be moved and straightened before anything is attached. Children keep
        // their world pose when parented, so a turn left from an earlier showing would otherwise
        // skew the next one.
        parentShapeContainer->transform()->localRotation = engine::Quaternion::identity();
        x = y = 0.0f;
    }
    // Both steps read the dots' world positions, so they come after the figure has been placed and
    // turned.
    AutoConnect();
    CreateSpheres();
}

void MFG_Shape::Clean() {
    // The container itself is kept, ready for the next Init.
    for (auto& o : cachedGameObjects)
        if (o) engine::Destroy(o.get());
    cachedGameObjects.clear();
    gameObject()->SetActive(false);
}

engine::GameObject* MFG_Shape::Line(const Vector3& a, const Vector3& b) {
    K6_MLV_MFG* game = K6_MLV_MFG::instance;
    engine::GameObject* go = engine::GameObject::Create("Line");
    auto* line = go->AddComponent<engine::LineRenderer>();
    const float w = game ? game->lineWidth : 0.01f;
    line->startWidth = w;
    line->endWidth = w;
    if (game) {
        if (game->lineMaterial) line->sharedMaterials = {game->lineMaterial};
        line->startColor = game->lineConnectStart;
        line->endColor = game->lineConnectEnd;
    }
    line->SetPositions({a, b});
    // The object sits at the origin, so its own space is the world's.
    line->useWorldSpace = false;
    // Parenting keeps the world pose, so the segment stays where it was drawn and afterwards
    // follows the container's turns.
    if (parentShapeContainer) go->transform()->SetParent(parentShapeContainer->transform(), true);
    cachedGameObjects.emplace_back(go);
    return go;
}

void MFG_Shape::AutoConnect() {
    for (const AutoDot& d : autoDots)
        if (d.from && d.to) Line(d.from->position(), d.to->position());
}

void MFG_Shape::Join(MFG_NumberSphere* a, MFG_NumberSphere* b) {
    if (!a || !b) return;
    Line(a->transform()->position(), b->transform()->position());
    a->SetConnected();
    b->SetConnected();
    // With a break point at 5, joining 4 to 5 adds one to joinCount for the link from 5 to 6,
    // which is not drawn. Sphere 5 is marked joined, so SetNormalized leaves its look alone.
    if (std::find(dotBreakPoints.begin(), dotBreakPoints.end(), b->num) != dotBreakPoints.end()) {
        if (K6_MLV_MFG::instance) ++K6_MLV_MFG::instance->joinCount;
        b->joined = true;
    }
}

void MFG_Shape::CreateSpheres() {
    K6_MLV_MFG* game = K6_MLV_MFG::instance;
    if (!game || !game->numberSphere) return;
    for (size_t i = 0; i < drawDots.size(); ++i) {
        if (!drawDots[i]) continue;
        engine::GameObject* go = engine::ObjectTemplates::Instantiate(*game->numberSphere, nullptr);
        if (!go) continue;
        go->name = "Dot_" + std::to_string(i + 1);
        auto* sphere = go->AddComponent<MFG_NumberSphere>();
        // The number comes from the place in drawDots, so a skipped dot leaves a gap instead of
        // shifting the later numbers.
        sphere->SetSphere(drawDots[i]->position(), static_cast<int>(i + 1));
        if (parentShapeContainer) go->transform()->SetParent(parentShapeContainer->transform(), true);
        game->mfgList.emplace_back(sphere);
        cachedGameObjects.emplace_back(go);
    }
}

}  // namespace vandoria
