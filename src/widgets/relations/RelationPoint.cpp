/*
 * Runs one end of a pair: it shows a 3D model beside the dot and lets the finger drag a line to
 * the partner. The setters come before Start, which builds the model from their values and may
 * disguise it, checking the sibling's flags so that only one of the two is disguised. A press
 * creates the line, a drag moves its end, and the release compares pointId with the point under
 * the finger and reports a join or an error to the owning DynamicRelation. DestroyWorldObject
 * finally sends the model and the line away.
 */
#include "widgets/relations/RelationPoint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

#include "activity/rounds/RoundLocator.h"
#include "util/scene/Tags.h"
#include "widgets/relations/AnimatedScale.h"
#include "widgets/relations/DynamicRelation.h"

namespace vandoria::DynamicRelations {

ENGINE_COPYABLE(RelationPoint);

using namespace engine;

namespace {
constexpr int kBlurLayer = 21;
const char* kModels = "AssetBundle/Experiences/Models/";

// A draw in [0, 100) not above the chance (0 never applies).
bool Chance(int percentage) { return percentage != 0 && Random::Range(0, 100) <= percentage; }

void SetLayerRecursively(Transform* t, int layer) {
    t->gameObject()->layer = layer;
    for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i), layer);
}
}  // namespace

// For placement only the parity of the index counts: even puts the 3D object on the left, odd on
// the right. A call after Start does not move an object already built.
void RelationPoint::SetValues(DynamicRelation* owner, const std::string& id, const DynamicRelationWorldObject& object,
                              Transform* world, ConnectorTemplate connector, int index) {
    dynamicRelation = owner;
    pointId = id;
    objectPoint = object;
    worldTransform = world;
    lineConnector = std::move(connector);
    positionIndex = index;
}

// Start copies lineColor to the point's own image, while each press reads the thickness and colour
// afresh. A call after Start therefore changes the next line but not the dot's current colour.
void RelationPoint::SetLineShapeValues(int thickness, int internalPadding, const Color& color,
                                       const Color& connectedColor) {
    lineThickness = thickness;
    padding = internalPadding;
    lineColor = color;
    connectedlineColor = connectedColor;
}

// These are five plain ints in a fixed order, so a swapped pair still compiles. The first four are
// chances, where 0 switches the effect off; variation is the upper bound of the turn.
void RelationPoint::SetVisibilityComplexityValues(int rotation, int color, int silhouette, int blur, int variation) {
    rotationPercentage = rotation;
    colorPercentage = color;
    silhouettePercentage = silhouette;
    blurPercentage = blur;
    rotationVariation = variation;
}

void RelationPoint::Start() {
    // The locator and the camera have to be ready before BuildWorldObject, which loads the model
    // through the first and projects the marker through the second.
    RoundLocator::Build(vfs, {kModels}, {});
    if (GameObject* main = GameObject::Find("Main Camera")) cam = main->GetComponent<Camera>();
    rectTransform = GetComponent<RectTransform>();
    image = GetComponent<Image>();
    if (image) image->color = lineColor;
    BuildWorldObject();
    // Set last, so a sibling that sees it true reads an animatorDelayed that is already settled.
    started = true;
}

void RelationPoint::BuildWorldObject() {
    worldObjectPosition = dynamic_cast<RectTransform*>(transform()->Find("3DObjectPosition"));
    // Without a marker or a parent no model or animator is made, yet the point still starts and
    // can draw lines. DestroyWorldObject tests the animator for this case.
    if (!worldObjectPosition || !worldTransform) {
        Debug::LogError("RelationPoint: no 3DObjectPosition marker or world parent on " + gameObject()->name);
        return;
    }
    // The objects stand a fifth of the screen's width in from each edge, on the point's row
    // (placed again here: the canvas may have taken its size since the layout).
    const bool left = positionIndex % 2 == 0;
    // On a screen 1000 wide, index 0 gives x = 200 and index 1 gives x = 800.
    const float w = static_cast<float>(Screen::width());
    worldObjectPosition->SetPosition(
        Vector3(left ? 0.2f * w : 0.8f * w, transform()->position().y, worldObjectPosition->position().z));
    const bool showMarker = dynamicRelation && dynamicRelation->debug;
    // Only the picture goes; the marker's rectangle stays, since its position and plane are read
    // below.
    if (!showMarker)
        if (auto* raw = worldObjectPosition->GetComponent<RawImage>()) Destroy(raw);

    // The marker's screen point, carried by the camera's ray onto the marker's plane.
    Canvas* canvas = Canvas::Of(worldObjectPosition.get());
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr,
                                                                    worldObjectPosition->position());
    Vector3 worldPos = worldObjectPosition->position();
    if (cam) {
        const Ray ray = cam->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
        const Vector3 n = worldObjectPosition->forward();
        // The distance along the ray is n.(marker - origin) / n.direction. A ray nearly parallel
        // to the plane brings den close to zero, and worldPos then keeps the marker's own
        // position, as it does without a camera.
        const float den = Vector3::Dot(n, ray.direction);
        if (std::fabs(den) > 1e-6f)
            worldPos = ray.GetPoint(Vector3::Dot(n, worldObjectPosition->position() - ray.origin) / den);
    }

    const float modifier = dynamicRelation ? dynamicRelation->scaleModifier : 1.0f;
    const std::string name = objectPoint.assetName;
    // Two nested holders keep two scales apart: the outer one carries scaleModifier, while the
    // inner one starts at zero and has the animator. With a modifier of 2 and the inner holder at
    // 0.5, the model appears at exactly its own scale.
    GameObject* outer = GameObject::Create(name, worldTransform.get());
    outer->tag = TagName(Tags::DynamicObject);
    outer->transform()->localScale = Vector3(modifier, modifier, modifier);
    worldObject = outer;
    GameObject* holder = GameObject::Create(name, outer->transform());
    holder->tag = TagName(Tags::DynamicObject);
    holder->transform()->localScale = Vector3::zero();
    holder->transform()->SetPosition(worldPos);
    holder->transform()->SetRotation(Quaternion::Euler(objectPoint.rotation));
    holder->AddComponent<AnimatedScale>();
    worldObjectAnimator = holder->AddComponent<Animator>();
    worldObjectAnimator->SetController(worldObjectAnimationController);

    // A model stands by its name, or in its own folder as "<name>/Models/<name>".
    ObjectTemplatePtr found = vfs.Get<ObjectTemplate>(name, true, true);
    if (!found) found = vfs.Get<ObjectTemplate>(name + "/Models/" + name);
    GameObject* instance = found ? ObjectTemplates::Instantiate(*found, holder->transform()) : nullptr;
    if (!instance) {
        // Nothing to show: the holder stays empty, so the row still plays.
        Debug::LogWarning("RelationPoint: no model \"" + name + "\"; the holder stays empty");
        return;
    }
    model = instance;
    instance->transform()->localPosition = objectPoint.positionFix;
    instance->transform()->localRotation = Quaternion::identity();
    for (Collider* c : instance->GetComponentsInChildren<Collider>(true)) Destroy(c);

    const Vector3 s = objectPoint.scale;
    // A coin toss mirrors the model by negating x, so a scale of (2, 3, 2) may become (-2, 3, 2)
    // with its size unchanged.
    instance->transform()->localScale = Random::value() > 0.5f ? s : Vector3(-s.x, s.y, s.z);
    DeleteExtraObjects(instance);
    // DeleteExtraObjects can take the model's own root, which leaves nothing to disguise or turn.
    if (!instance->transform()) return;
    ApplyDisguise(holder, instance);
    SetRotationVariationToWorldObject(holder);

    animatorDelayed = Random::value() > 0.5f;
    // The point that starts second takes the opposite of the first one's flag: if the sibling drew
    // true and runs slowed, this one keeps its speed. Its own draw decides only while the sibling
    // has not started.
    const bool slower = sibling && sibling->started ? !sibling->animatorDelayed : animatorDelayed;
    if (slower)
        if (auto* own = instance->GetComponentInChildren<Animator>()) own->speed = 0.75f;
}

// A point gets at most one disguise, because each is tried only after the earlier ones declined.
// With blurPercentage at 100, tint and silhouette are reached only when the sibling is already
// disguised, and then they decline too.
void RelationPoint::ApplyDisguise(GameObject* holder, GameObject* instance) {
    if (SetBlurVariationToWorldObject(holder, instance)) return;
    if (SetColorTintVariationToWorldObject(holder)) return;
    SetSilhouetteVariationToWorldObject(holder);
}

namespace {
// A disguise is tried only when the partner has none of the three.
bool SiblingDisguised(const RelationPoint* sibling) {
    return sibling &&
           (sibling->blurVariationApplied || sibling->colorVariationApplied || sibling->silhouetteVariationApplied);
}
}  // namespace

// The blur is only a layer change on the holder and everything under it, so the model has to be
// attached before this runs. The flag then stops the sibling from taking a disguise of its own.
bool RelationPoint::SetBlurVariationToWorldObject(GameObject* holder, GameObject*) {
    if (SiblingDisguised(sibling.get()) || !Chance(blurPercentage)) return false;
    Debug::Log("Setting blur to world object on: " + std::to_string(positionIndex));
    SetLayerRecursively(holder->transform(), kBlurLayer);
    blurVariationApplied = true;
    return true;
}

bool RelationPoint::SetColorTintVariationToWorldObject(GameObject* holder) {
    if (SiblingDisguised(sibling.get()) || !Chance(colorPercentage)) return false;
    Debug::Log("Setting color to world object");
    float h = 0, s = 0, v = 0;
    // Only the hue of the random colour is kept. Saturation and value are fixed at 0.9, so the
    // tint is strong even when the draw was dull or dark.
    Color::RGBToHSV(Color(Random::value(), Random::value(), Random::value(), 1), h, s, v);
    Color tint = Color::HSVToRGB(h, 0.9f, 0.9f);
    tint.a = 1;
    SetColor(holder, tint);
    colorVariationApplied = true;
    return true;
}

bool RelationPoint::SetSilhouetteVariationToWorldObject(GameObject* holder) {
    if (SiblingDisguised(sibling.get()) || !Chance(silhouettePercentage)) return false;
    Debug::Log("Setting silhouette to world object");
    SetColor(holder, Color(0, 0, 0, 1));
    silhouetteVariationApplied = true;
    return true;
}

// Independent of the disguises and of the sibling, so both objects of a pair may be turned. A
// variation of 75 draws from 37 to 74, to either side. Multiplying on the left turns the object
// about the world's up axis, on top of the rotation it got from objectPoint.
void RelationPoint::SetRotationVariationToWorldObject(GameObject* holder) {
    if (!Chance(rotationPercentage)) return;
    const int v = Random::Range(rotationVariation / 2, rotationVariation);
    const float turn = Random::value() > 0.5f ? static_cast<float>(v) : -static_cast<float>(v);
    Transform* t = holder->transform();
    t->SetRotation(Quaternion::AngleAxis(turn, Vector3::up()) * t->rotation());
}

void RelationPoint::SetColor(GameObject* holder, const Color& color) {
    for (Renderer* r : holder->GetComponentsInChildren<Renderer>(true))
        for (const MaterialPtr& m : r->materials())
            if (m) m->SetColor("_Color", color);
}

// Tagged objects are gathered first and destroyed after the walk, because the walk still needs
// their child lists. One nested inside another is gathered as well.
void RelationPoint::DeleteExtraObjects(GameObject* model) {
    std::vector<GameObject*> extra;
    std::vector<Transform*> stack{model->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject()->CompareTag(TagName(Tags::Extra))) extra.push_back(t->gameObject());
        for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
    }
    for (GameObject* g : extra) Destroy(g);
}

Vector3 RelationPoint::GetAbsoluteScaleWithBounds(GameObject* m) {
    std::vector<Renderer*> renderers = m->GetComponentsInChildren<Renderer>();
    Vector3 size = Vector3::zero();
    if (!renderers.empty()) {
        // The box starts from a real renderer, since growing it from an empty one would pull in
        // the origin. With no renderers the size stays zero.
        Bounds b = renderers.front()->bounds();
        for (size_t i = 1; i < renderers.size(); ++i)
            if (!renderers[i]->gameObject()->CompareTag(TagName(Tags::Extra))) b.Encapsulate(renderers[i]->bounds());
        size = b.max() - b.min();
    }
    auto f = [](float x) { return std::to_string(x); };
    Debug::Log("Abs Scale for: " + gameObject()->name + ", (" + f(size.x) + ", " + f(size.y) + ", " + f(size.z) + ")");
    return size;
}

void RelationPoint::StartLineAnimation(const std::string& trigger) {
    if (!line) return;
    RelationLine::Dismiss(line.get(), lineAnimationController, trigger);
    // Without a controller Dismiss destroys the line at once, so the reference is tested again
    // before its animator is fetched.
    lineAnimator = line ? line->GetComponent<Animator>() : nullptr;
}

void RelationPoint::DestroyWorldObject() {
    if (worldObjectAnimator) {
        worldObjectAnimator->SetEnabled(true);
        worldObjectAnimator->SetTrigger("ScaleDown");
    }
    // A match leaves line set, so a joined line stays on screen until this sends it away.
    if (line) StartLineAnimation("Destroy");
    if (auto* own = GetComponent<Animator>()) own->SetEnabled(true);
}

void RelationPoint::OnPointerDown(PointerEventData& data) {
    Transform* parent = dynamicRelation ? dynamicRelation->transform() : transform()->parent();
    UILineRenderer* drawn = RelationLine::Begin(parent, transform()->position(), data.position,
                                                static_cast<float>(lineThickness), lineColor);
    line = drawn->gameObject();
    lineRenderer = drawn;
    // Either dot may be null when the template is empty or makes nothing; Tint and OnDrag both
    // allow for that.
    connectorInit = RelationLine::Dot(lineConnector, drawn, transform()->position(), "RelationLineConnectorA");
    connectorEnd =
        RelationLine::Dot(lineConnector, drawn, RelationLine::WorldOf(drawn, data.position), "RelationLineConnectorB");
    RelationLine::Tint(connectorInit.get(), lineColor);
    RelationLine::Tint(connectorEnd.get(), lineColor);
    connectorEndTransform = connectorEnd ? connectorEnd->transform() : nullptr;
}

void RelationPoint::OnDrag(PointerEventData& data) {
    if (!lineRenderer) return;
    RelationLine::EndAt(lineRenderer.get(), data.position);
    if (connectorEndTransform)
        connectorEndTransform->SetPosition(RelationLine::WorldOf(lineRenderer.get(), data.position));
}

void RelationPoint::OnPointerEnter(PointerEventData&) {
    // Kept on the widget because the release is handled by the point that was pressed, which has
    // to learn that a different point was entered.
    if (dynamicRelation) dynamicRelation->focusedRelationPoint = this;
}

void RelationPoint::OnPointerExit(PointerEventData&) {
    if (dynamicRelation) dynamicRelation->focusedRelationPoint = nullptr;
}

void RelationPoint::OnPointerUp(PointerEventData& data) {
    if (!dynamicRelation || !lineRenderer) return;
    // The point under the finger where it lifts, else the one it last entered: a finger that
    // jumps onto a point in the frame it lifts gets no enter there (a slow frame, a quick
    // flick), and the point it left last may not have heard it go.
    RelationPoint* focused = nullptr;
    // Climbing the parents lets a hit on a child graphic count for the point that owns it.
    for (Transform* t = data.pointerCurrentRaycast.gameObject ? data.pointerCurrentRaycast.gameObject->transform()
                                                              : nullptr;
         t && !focused; t = t->parent())
        focused = t->gameObject()->GetComponent<RelationPoint>();
    // The last entered point is used only when the raycast hit nothing; a release over some
    // unrelated object is a miss even if a point was entered before.
    if (!focused && !data.pointerCurrentRaycast.gameObject) focused = dynamicRelation->focusedRelationPoint.get();
    // The point itself is refused although its id is equal, so a plain tap ends as an error. A
    // drag from id "cat" joins only a different point whose id is also "cat".
    if (focused && focused != this && focused->pointId == pointId) {
        const Vector3 at = focused->transform()->position();
        RelationLine::EndAtWorld(lineRenderer.get(), at);
        if (connectorEndTransform) connectorEndTransform->SetPosition(at);
        // Both ends stop taking touches, so a joined pair cannot be dragged again and counted
        // twice.
        if (image) image->raycastTarget = false;
        if (focused->image) focused->image->raycastTarget = false;
        // Whatever this sets off runs before the recolouring and must leave the line alive, as
        // lineRenderer is dereferenced next.
        dynamicRelation->AddRelationDone();
        lineRenderer->color = connectedlineColor;
        RelationLine::Tint(connectorInit.get(), connectedlineColor);
        RelationLine::Tint(connectorEnd.get(), connectedlineColor);
        if (image) image->color = connectedlineColor;
        if (sibling && sibling->image) sibling->image->color = connectedlineColor;
        return;
    }
    dynamicRelation->ConnectionError();
    StartLineAnimation("Wrong");
}

}  // namespace vandoria::DynamicRelations
