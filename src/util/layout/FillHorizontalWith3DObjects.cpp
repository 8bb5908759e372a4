/*
 * Fills the camera's view with randomly chosen elements and closes the row when one is removed.
 * Templates must be loaded first, since making an element picks from them. The elements form a
 * linked chain: `siblingRight` leads to higher slots, yet `leftExtreme` is the end with the
 * highest slot. Making an element extends one end; removing one joins its neighbours, shifts the
 * elements beyond it and makes a replacement. Links to removed elements count as absent, and the
 * last slots of both ends are remembered for choosing the next one.
 */
#include "util/layout/FillHorizontalWith3DObjects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/assets/VFS.h"
#include "util/scene/ScreenUtils.h"

namespace vandoria {

ENGINE_COPYABLE(FillHorizontalWith3DObjects);

using engine::Vector3;

void FillHorizontalWith3DObjects::Start() {
    LoadResources();
    FillHorizontalSpace();
}

void FillHorizontalWith3DObjects::LoadResources() {
    FillHorizontalChild::Register();
    // Cleared so that loading again does not list templates twice, which would also skew the
    // random choice.
    prefabs.clear();
    VFS vfs(std::string(PREFABS) + "/");
    const std::string folder = std::string(PREFABS) + "/";
    std::vector<std::string> names;
    for (std::string path : engine::Resources::List(PREFABS)) {
        std::string name = path.substr(folder.size());
        // "x.prefab.json" lists as "x.prefab"; the locator finds both forms by "x".
        if (name.size() > 7 && name.ends_with(".prefab")) name.resize(name.size() - 7);
        // "x" and "x.prefab" both shorten to "x", so a template listed in both forms is loaded
        // once.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    for (const std::string& name : names) {
        engine::ObjectTemplatePtr t = vfs.Get<engine::ObjectTemplate>(name, true, true);
        if (t && t->builder() == FillHorizontalChild::BUILDER) prefabs.push_back(t);
    }
}

Vector3 FillHorizontalWith3DObjects::getPosition(int inlinePos) const {
    const Vector3 holder = transform()->position();
    const float p = static_cast<float>(inlinePos);
    // With width 1 and margin 0.25, slot 2 lies at x = 2.5 and slot -1 at x = -1.25.
    return Vector3(elementWidth * (margin * p + p), holder.y, holder.z);
}

void FillHorizontalWith3DObjects::FillHorizontalSpace() {
    const engine::Camera* cam = engine::Camera::main();
    // The negated comparison also rejects a NaN width.
    if (!cam || !(elementWidth > 0)) return;
    const float w = ScreenUtils::getFrustrumWidth(transform()->position().z - cam->transform()->position().z);
    if (!(w > 0)) return;
    // Bounded: a width of more than a few hundred elements is a scene error.
    int n = static_cast<int>(std::min(std::floor(w / elementWidth), 1000.0f));
    // An even count drops to the odd one below; 0 becomes -1 and the loop does not run. With width
    // 1, margin 0.25 and w = 5.5, n is 5 and i gives slots 0, 1, -1, 2. Their steps 1, 1.25, 1.25
    // and 1.5 add up to 5, which still fits.
    if (n % 2 == 0) n -= 1;
    float sum = 0;
    for (int i = 1; i < n; ++i) {
        const int k = i / 2;
        const int slot = i % 2 == 0 ? k : -k;
        const float step = margin * static_cast<float>(k) + elementWidth;
        if (sum + step < w) {
            CreateNewChild(slot);
            sum += step;
        }
    }
}

FillHorizontalChild* FillHorizontalWith3DObjects::CreateNewChild(int inlinePos) {
    if (prefabs.empty()) {
        engine::Debug::LogError("[FillHorizontal] no element templates in " + std::string(PREFABS));
        return nullptr;
    }
    const engine::ObjectTemplatePtr& t =
        prefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(prefabs.size())))];
    engine::GameObject* go = t ? engine::ObjectTemplates::Instantiate(*t, transform()) : nullptr;
    if (!go) return nullptr;
    go->transform()->SetPosition(getPosition(inlinePos));
    go->transform()->SetRotation(engine::Quaternion::identity());
    auto* child = go->GetComponent<FillHorizontalChild>();
    if (!child) child = go->AddComponent<FillHorizontalChild>();
    // Listed before any walk, because the list's size bounds the number of visits.
    fillHorizontalChildren.emplace_back(child);
    child->parent = this;
    child->position = inlinePos;

    FillHorizontalChild* highest = FillHorizontalChild::Present(leftExtreme);
    // The first centre is both ends and links to itself on both sides. An element at slot 1 later
    // replaces its `siblingRight`, and one at slot -1 its `siblingLeft`.
    if (inlinePos == 0 && !highest && !FillHorizontalChild::Present(rightExtreme)) {
        leftExtreme = rightExtreme = child;
        child->siblingLeft = child->siblingRight = child;
    } else if (inlinePos > 0 || (inlinePos == 0 && highest)) {
        // A centre made beside elements (after removing a centre that had one side only)
        // joins them like any element above the highest.
        child->siblingLeft = leftExtreme;
        if (highest) highest->siblingRight = child;
        leftExtreme = child;
    } else {
        child->siblingRight = rightExtreme;
        if (FillHorizontalChild* r = FillHorizontalChild::Present(rightExtreme)) r->siblingLeft = child;
        rightExtreme = child;
    }
    NoteExtremes();
    return child;
}

// Shared by both directions: moves each element `step` slots, places it there at once and follows
// the link that `next` picks until it is absent. The links themselves are not changed. The ends'
// slots are noted afterwards, since a walk can move an end.
template <class Next>
void FillHorizontalWith3DObjects::Walk(FillHorizontalChild* c, int step, Next next) {
    // At most one visit per element: broken links never loop.
    size_t left = fillHorizontalChildren.size();
    while (c && left-- > 0) {
        c->position += step;
        c->transform()->SetPosition(getPosition(c->position));
        c = FillHorizontalChild::Present(next(*c));
    }
    NoteExtremes();
}

void FillHorizontalWith3DObjects::UpdateRightPositions(FillHorizontalChild* c) {
    Walk(c, -1, [](FillHorizontalChild& e) -> engine::Ref<FillHorizontalChild>& { return e.siblingRight; });
}

void FillHorizontalWith3DObjects::UpdateLeftPositions(FillHorizontalChild* c) {
    Walk(c, +1, [](FillHorizontalChild& e) -> engine::Ref<FillHorizontalChild>& { return e.siblingLeft; });
}

// Example with slots -1, 0, 1, 2: removing 1 moves the element at 2 down to 1, and the tie between
// the ends 1 and -1 makes a new element at 2. Removing -1 instead moves nothing, makes the centre
// the low end and puts the new element at -1.
void FillHorizontalWith3DObjects::UnlinkChild(FillHorizontalChild* c) {
    if (!c || c->unlinked_) return;
    // Noted while the ends can still be resolved, so their slots are known even if a reference
    // later gives null.
    NoteExtremes();
    // From here its own links and every link to it count as absent, so a centre linked to
    // itself leaves nothing to walk.
    c->unlinked_ = true;
    FillHorizontalChild* left = FillHorizontalChild::Present(c->siblingLeft);
    FillHorizontalChild* right = FillHorizontalChild::Present(c->siblingRight);
    if (left) left->siblingRight = c->siblingRight;
    if (right) right->siblingLeft = c->siblingLeft;
    // The centre counts with the upper side, so the elements above it move down. When nothing lies
    // beyond the removed element, it was the end itself, and its inner neighbour takes over that
    // role.
    if (c->position < 0) {
        if (left)
            UpdateLeftPositions(left);
        else
            rightExtreme = c->siblingRight;
    } else {
        if (right)
            UpdateRightPositions(right);
        else
            leftExtreme = c->siblingLeft;
    }
    NoteExtremes();
    // The comparison needs references that still resolve to `c`, so it runs before the component
    // is destroyed.
    std::erase_if(fillHorizontalChildren, [c](const engine::Ref<FillHorizontalChild>& r) { return r.get() == c; });
    engine::Destroy(c);
    CreateNewChildOnEmptySpace();
}

FillHorizontalChild* FillHorizontalWith3DObjects::CreateNewChildOnEmptySpace() {
    const bool empty =
        std::none_of(fillHorizontalChildren.begin(), fillHorizontalChildren.end(),
                     [](const engine::Ref<FillHorizontalChild>& r) { return FillHorizontalChild::Present(r); });
    // A lone centre removed: the strip starts again from its centre.
    if (empty) return CreateNewChild(0);
    const int l = leftExtremePosition();
    const int r = rightExtremePosition();
    // The end nearer the centre grows, and a tie goes to the upper side. Ends 2 and -1 give slot
    // -2; ends 1 and -1 give slot 2.
    return std::abs(l) > std::abs(r) ? CreateNewChild(r - 1) : CreateNewChild(l + 1);
}

// An end that no longer resolves keeps its last noted slot.
void FillHorizontalWith3DObjects::NoteExtremes() {
    if (FillHorizontalChild* l = leftExtreme.get()) leftSlot_ = l->position;
    if (FillHorizontalChild* r = rightExtreme.get()) rightSlot_ = r->position;
}

int FillHorizontalWith3DObjects::leftExtremePosition() const {
    return leftExtreme.get() ? leftExtreme->position : leftSlot_;
}

int FillHorizontalWith3DObjects::rightExtremePosition() const {
    return rightExtreme.get() ? rightExtreme->position : rightSlot_;
}

}  // namespace vandoria
