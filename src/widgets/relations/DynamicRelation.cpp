/*
 * Builds and clears a level of the line-joining game. Create prepares the widget with its point
 * template, line connector and colours; StartDynamic then shuffles the rows and makes one
 * full-size box per pair, holding a left and a right point that know each other as siblings. The
 * points get the widget itself along with their object and line settings. Everything made for a
 * level carries the DynamicObject tag, which CleanDynamic uses to find and remove it.
 */
#include "widgets/relations/DynamicRelation.h"

#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedImage.h"

#include "activity/host/ActivityManager.h"
#include "util/scene/Tags.h"
#include "widgets/base/PrimitiveModel.h"
#include "widgets/relations/RelationCounting.h"
#include "widgets/relations/RelationPoint.h"

namespace vandoria::DynamicRelations {

ENGINE_COPYABLE(DynamicRelation);

using namespace engine;

namespace {

const char* kPointController = "Widgets/Relations/PointController";
const char* kLineController = "Widgets/Relations/LineController";
const char* kWorldObjectController = "Widgets/Relations/WorldObjectController";

// A point: an 80-unit disc at 12 % of the width, its marker beside it.
RelationPoint* MakePoint(Transform* parent, const Color& color, AnimatorControllerPtr lines,
                         AnimatorControllerPtr objects, AnimatorControllerPtr own) {
    RectTransform* rt = RectTransform::Create("RelationPoint", parent);
    GameObject* go = rt->gameObject();
    // CleanRoutine finds points by this tag; an untagged point would not be asked to remove its
    // world object.
    go->tag = TagName(Tags::DynamicObject);
    rt->SetAnchors(Vector2(0.12f, 0.5f), Vector2(0.12f, 0.5f));
    rt->SetOffsetMin(Vector2(-40, -40));
    rt->SetOffsetMax(Vector2(40, 40));
    auto* disc = go->AddComponent<RoundedImage>();
    disc->color = color;
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(std::move(own));
    // The animator starts switched off, so the controller moves nothing until it is enabled.
    animator->SetEnabled(false);
    // StartDynamic looks the marker up by this name and skips placing both markers if either is
    // not found.
    RectTransform* marker = RectTransform::Create("3DObjectPosition", rt);
    marker->SetSizeDelta(Vector2(10, 10));
    // The marker takes no pointer hits, so it cannot block a drag meant for a disc.
    marker->gameObject()->AddComponent<RawImage>()->raycastTarget = false;
    auto* point = go->AddComponent<RelationPoint>();
    point->lineAnimationController = std::move(lines);
    point->worldObjectAnimationController = std::move(objects);
    return point;
}

GameObject* MakeConnector(Transform* parent) {
    RectTransform* rt = RectTransform::Create("RelationLineConnector", parent);
    rt->SetSizeDelta(Vector2(25, 25));
    rt->gameObject()->AddComponent<RoundedImage>()->raycastTarget = false;
    return rt->gameObject();
}

}  // namespace

DynamicRelation* DynamicRelation::Create(RectTransform* parent, Transform* world) {
    PrimitiveModel::RegisterTemplates();
    RectTransform* rt = RectTransform::CreateFilling("DynamicRelation", parent, Vector2(0, 0), Vector2(1, 1));
    rt->SetOffsetMin(Vector2(0, 0));
    rt->SetOffsetMax(Vector2(0, 0));
    auto* widget = rt->gameObject()->AddComponent<DynamicRelation>();
    widget->rectTransform = rt;
    widget->worldTransform = world;
    // Soft grey before a join, the game's green after it.
    widget->lineColor = Color(0.55f, 0.55f, 0.6f, 1);
    widget->connectedlineColor = Color(0.0f, 0.835f, 0.576f, 1);
    auto lines = AnimatorController::Load(kLineController);
    auto objects = AnimatorController::Load(kWorldObjectController);
    auto own = AnimatorController::Load(kPointController);
    const Color color = widget->lineColor;
    // The colour and controllers are captured by value, so the template outlives this call, and
    // changing lineColor later does not recolour the discs of new points.
    widget->relationPoint = [=](Transform* p) { return MakePoint(p, color, lines, objects, own); };
    widget->lineConnector = MakeConnector;
    widget->SetInfoDynamic(ContextEnvironments::D3, InputInteractions::Relation, ValidationCriterias::PairMatching);
    return widget;
}

void DynamicRelation::Awake() { rectTransform = GetComponent<RectTransform>(); }

// Needs relations to be set first. Counts other than four put the scale back to 1, so a reused
// widget does not keep 0.85.
void DynamicRelation::SetScaleModifierByRelations() { scaleModifier = relations.size() == 4 ? 0.85f : 1.0f; }

// Replaces the level's data and adds new boxes, but does not remove those of an earlier level;
// that is CleanDynamic's work.
void DynamicRelation::StartDynamic(const std::vector<RelationPair>& pairs, int rotation, int color, int silhouette,
                                   int blur, float topPadding, float bottomPadding) {
    relations = pairs;
    rotationPercentage = rotation;
    colorPercentage = color;
    silhouettePercentage = silhouette;
    blurPercentage = blur;
    relationsCompleted = 0;
    const int n = static_cast<int>(relations.size());
    leftOrder.clear();
    rightOrder.clear();
    if (n == 0) {
        Debug::LogWarning("DynamicRelation: no pairs to lay out");
        return;
    }
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();  // before its creation step
    // Create supplies the template; a widget made another way needs relationPoint assigned before
    // this call.
    if (!relationPoint || !rectTransform) {
        Debug::LogError("DynamicRelation: no point template or rectangle");
        return;
    }
    // The canvas takes its size from the screen first, so the points land where they show.
    Canvas::ForceUpdateCanvases();
    for (int i = 0; i < n; ++i) leftOrder.push_back(i);
    rightOrder = leftOrder;
    ActivityManager::DisorderOptions(leftOrder);
    auto sameRows = [&] {
        int same = 0;
        for (int k = 0; k < n; ++k) same += leftOrder[k] == rightOrder[k];
        return same;
    };
    // Reshuffles until at most one pair faces its partner straight across. A single pair passes at
    // once, while two pairs can match in both rows or neither, so they end up crossed.
    do {
        ActivityManager::DisorderOptions(rightOrder);
    } while (sameRows() > 1);

    // One pair has no step between slots: it sits at mid-height.
    distanceBetweenRelations = n > 1 ? (1 - (topPadding + bottomPadding)) / static_cast<float>(n - 1) : 0.0f;
    auto rowY = [&](int slot) { return n > 1 ? topPadding + distanceBetweenRelations * slot : 0.5f; };
    SetScaleModifierByRelations();

    for (int k = 0; k < n; ++k) {
        RectTransform* box = RectTransform::CreateFilling("relation" + std::to_string(k), rectTransform.get(),
                                                          Vector2(0, 0), Vector2(1, 1));
        box->gameObject()->tag = TagName(Tags::DynamicObject);
        box->SetPivot(Vector2(0.5f, 0.5f));
        box->SetOffsetMin(Vector2(0, 0));
        box->SetOffsetMax(Vector2(0, 0));
        box->localScale = Vector3(1, 1, 1);
        RelationPoint* a = relationPoint(box);
        RelationPoint* b = relationPoint(box);
        if (!a || !b) {
            Debug::LogError("DynamicRelation: the point template made no point");
            return;
        }
        auto* ra = a->GetComponent<RectTransform>();
        auto* rb = b->GetComponent<RectTransform>();
        // Made at the origin, then given back the template's edge offsets.
        const Vector2 offMin = ra->offsetMin(), offMax = ra->offsetMax();
        for (RelationPoint* p : {a, b}) {
            p->transform()->localPosition = Vector3::zero();
            p->transform()->localRotation = Quaternion::identity();
        }
        // The right column mirrors the left: an anchor at 0.12 puts its partner at 0.88.
        const float x = ra->anchorMin().x;
        ra->SetAnchors(Vector2(x, rowY(leftOrder[k])), Vector2(x, rowY(leftOrder[k])));
        rb->SetAnchors(Vector2(1 - x, rowY(rightOrder[k])), Vector2(1 - x, rowY(rightOrder[k])));
        for (RectTransform* r : {ra, rb}) {
            r->SetOffsetMin(offMin);
            r->SetOffsetMax(offMax);
        }
        // The objects stand at a fifth of the screen's width from each edge.
        auto* markA = dynamic_cast<RectTransform*>(ra->Find("3DObjectPosition"));
        auto* markB = dynamic_cast<RectTransform*>(rb->Find("3DObjectPosition"));
        if (markA && markB) {
            // Needs the point's final anchors and offsets, since the marker takes its height from
            // the point. On a screen 1000 wide it lands at x = 200.
            markA->SetPosition(Vector3(0.2f * static_cast<float>(Screen::width()), ra->position().y, 0));
            markB->SetAnchors(Vector2(1 - markB->anchorMin().x, markB->anchorMin().y),
                              Vector2(1 - markB->anchorMax().x, markB->anchorMax().y));
            markB->SetSizeDelta(Vector2(10, 10));
            // Negating the left marker's offset from its point mirrors it, so this must follow the
            // left marker's placement. A left marker 80 units to the right of its point puts the
            // other 80 units to the left of its own.
            markB->localPosition = -markA->localPosition;
        }
        // Both points of a pair share the box's name as their id.
        const std::string id = box->gameObject()->name;
        // The last argument differs for every point of the level: left slots give even numbers and
        // right slots odd ones. A pair in left slot 2 and right slot 0 gets 4 and 1.
        a->SetValues(this, id, relations[k].objectPointA, worldTransform.get(), lineConnector, 2 * leftOrder[k]);
        b->SetValues(this, id, relations[k].objectPointB, worldTransform.get(), lineConnector, 2 * rightOrder[k] + 1);
        for (RelationPoint* p : {a, b}) {
            p->SetLineShapeValues(lineThickness, lineConnectorInternalPadding, lineColor, connectedlineColor);
            p->SetVisibilityComplexityValues(rotationPercentage, colorPercentage, silhouettePercentage, blurPercentage,
                                             rotationVariation);
        }
        a->sibling = b;
        b->sibling = a;
    }
}

// This and the next two methods hand the whole widget to RelationCounting, so changes to the
// counting belong there.
void DynamicRelation::AddRelationDone() { RelationCounting::Done(*this); }

void DynamicRelation::ValidateActivityRelations() { RelationCounting::Validate(*this); }

void DynamicRelation::ConnectionError() { RelationCounting::Error(*this); }

void DynamicRelation::CleanDynamic() { StartCoroutine(CleanRoutine()); }

Routine DynamicRelation::CleanRoutine() {
    // The list is taken before the wait, so objects tagged during that half second are not
    // removed. The search goes by tag alone and is not limited to this widget's children.
    std::vector<Ref<GameObject>> found;
    for (GameObject* g : GameObject::FindGameObjectsWithTag(TagName(Tags::DynamicObject))) found.emplace_back(g);
    for (auto& g : found)
        if (g)
            if (auto* p = g->GetComponent<RelationPoint>()) p->DestroyWorldObject();
    co_await Wait::Seconds(0.5f);
    // The list holds boxes as well as the points inside them, and objects may also vanish during
    // the wait, so each reference is tested again.
    for (auto& g : found)
        if (g) Destroy(g.get());
}

}  // namespace vandoria::DynamicRelations
