/*
 * Keeps a tree of transforms in which local position, rotation and scale are the stored state and
 * world poses are worked out by going up through the parents. World setters convert into the
 * parent's space and write the local values. While a PoseCache is open on the thread, world
 * results are kept in it, and a change raises its generation through Forget. Once changes are
 * followed, a changed transform also enters the player core's moved list one time, with its index
 * there in changeSlot_.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Player.h"
#include "engine/scene/PoseCache.h"
#include "engine/scene/TransformChanges.h"

#include "scene/PlayerCore.h"

namespace engine {

ENGINE_COPYABLE(Transform);

namespace {
// One pointer per thread: a cache opened on one thread is not seen, or forgotten, by another.
thread_local PoseCache* openCache = nullptr;
}  // namespace

// With a cache already open, a nested one stays without ownership and Current keeps returning the
// outer one.
PoseCache::PoseCache() {
    if (openCache) return;
    openCache = this;
    owner_ = true;
}

// Only the owner closes the cache, so the end of a nested one leaves the outer one in use.
PoseCache::~PoseCache() {
    if (owner_) openCache = nullptr;
}

PoseCache* PoseCache::Current() { return openCache; }

void PoseCache::Forget() {
    if (openCache) ++openCache->generation_;
}

// Poses are looked up by address, which a later transform could reuse, so the open cache has to
// forget first.
Transform::~Transform() {
    PoseCache::Forget();
    if (changeSlot_ < 0) return;
    // Out of the list of moved transforms: the last one takes its place.
    if (detail::PlayerCore* core = detail::PlayerCore::TryCurrent()) {
        std::vector<Transform*>& moved = core->movedTransforms;
        // The slot counts only if the list still holds this transform there; otherwise another
        // entry would be removed.
        if (static_cast<size_t>(changeSlot_) < moved.size() && moved[changeSlot_] == this) {
            // Removing B from [A, B, C] gives [A, C] and C takes slot 1. If this transform is the
            // last itself, it is put back in its own place and then popped.
            Transform* last = moved.back();
            moved[changeSlot_] = last;
            last->changeSlot_ = changeSlot_;
            moved.pop_back();
        }
    }
}

// The cache must forget on each change, but the list takes a transform once: a slot of 0 or more
// means it is already in, so ten changes give one entry.
void Transform::OnFieldChanged() {
    PoseCache::Forget();
    if (changeSlot_ >= 0) return;
    detail::PlayerCore* core = detail::PlayerCore::TryCurrent();
    if (!core || !core->followsTransforms) return;
    changeSlot_ = static_cast<int>(core->movedTransforms.size());
    core->movedTransforms.push_back(this);
}

void TransformChanges::Follow() { detail::PlayerCore::Current().followsTransforms = true; }

void TransformChanges::Take(std::vector<Transform*>& out) {
    // Emptied first, so without a current player the caller gets an empty list and not the entries
    // of an earlier call.
    out.clear();
    if (detail::PlayerCore* core = detail::PlayerCore::TryCurrent()) core->TakeMovedTransforms(out);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        if (auto* scene = gameObject()->scene_) {
            // Counts only the listed roots ahead of this one: with roots [unlisted, A, B], B has
            // index 1.
            int index = 0;
            for (GameObject* r : scene->roots) {
                if (r == gameObject()) return index;
                if (detail::PlayerCore::Listed(r)) ++index;
            }
            return 0;
        }
        return 0;
    }
    // The position in the parent's list is the index, found by a linear search.
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [&](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the erase, when the list is one shorter. Moving A in [A, B, C] to 5 clamps
        // to 2 and gives [B, C, A].
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, item);
    };
    if (parent_)
        move(parent_->children_, this);
    else if (auto* scene = gameObject()->scene_)
        move(scene->roots, gameObject());
}

// The huge index is clamped to the end of the list by SetSiblingIndex.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// The walk starts at this transform, so it counts as a child of itself. SetParent relies on that
// to refuse a transform as its own parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Follows the path one name at a time through direct children. "Arm/Hand" first looks for Arm,
// then continues from index 4 with Hand. The first child with a matching name is taken and there
// is no going back to a later sibling of the same name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        if (slash == std::string::npos) return const_cast<Transform*>(next);
        cur = next;
        start = slash + 1;
    }
    return nullptr;
}

glm::mat4 Transform::localToWorldMatrix() const {
    PoseCache* cache = PoseCache::Current();
    if (cache)
        if (const glm::mat4* kept = cache->Find(cache->toWorld_, this)) return *kept;
    // Read from right to left: a point is scaled, then rotated, then moved. Another order would
    // let the scale stretch the offset.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), glm::vec3(localPosition)) *
                      glm::mat4_cast(glm::quat(localRotation)) * glm::scale(glm::mat4(1.0f), glm::vec3(localScale));
    // The parent's matrix comes through the same cache, so siblings share the work for their
    // common ancestors.
    const glm::mat4 world = parent_ ? parent_->localToWorldMatrix() * local : local;
    if (cache) cache->Keep(cache->toWorld_, this, world);
    return world;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    PoseCache* cache = PoseCache::Current();
    if (cache)
        if (const glm::mat4* kept = cache->Find(cache->toLocal_, this)) return *kept;
    const glm::mat4 m = localToWorldMatrix();
    // A zero scale on this transform or an ancestor makes the determinant 0, and a plain inverse
    // would then divide by zero.
    if (glm::determinant(m) != 0.0f) {
        const glm::mat4 inverse = glm::inverse(m);
        if (cache) cache->Keep(cache->toLocal_, this, inverse);
        return inverse;
    }
    // Singular: undo each level in turn, a zero scale giving a zero inverse on its axis.
    auto inv = [](float s) { return s != 0.0f ? 1.0f / s : 0.0f; };
    // The inverse of translate, rotate, scale takes the steps in reverse: move back, rotate back,
    // then unscale.
    const glm::mat4 local =
        glm::scale(glm::mat4(1.0f), glm::vec3(inv(localScale.x), inv(localScale.y), inv(localScale.z))) *
        glm::mat4_cast(glm::inverse(glm::quat(localRotation))) *
        glm::translate(glm::mat4(1.0f), -glm::vec3(localPosition));
    // World is parent times local, so the parent's inverse has to be applied to the point first
    // and stands on the right.
    return parent_ ? local * parent_->worldToLocalMatrix() : local;
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition.value(); }

// The world point is brought into the parent's space, as localPosition is measured there; a root
// stores it unchanged.
void Transform::SetPosition(const Vector3& p) { localPosition = parent_ ? parent_->InverseTransformPoint(p) : p; }

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation.value();
    PoseCache* cache = PoseCache::Current();
    if (cache)
        if (const Quaternion* kept = cache->Find(cache->rotations_, this)) return *kept;
    // Built from the quaternions alone, so scale in the hierarchy does not distort it.
    const Quaternion world(parent_->rotation() * localRotation);
    if (cache) cache->Keep(cache->rotations_, this, world);
    return world;
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for the local rotation.
    localRotation = parent_ ? Quaternion(Quaternion::Inverse(parent_->rotation()) * q) : q;
}

// Multiplies the scales axis by axis up the tree, 2 over 3 giving 6, and leaves rotations between
// the levels out of account.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale.value();
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(glm::vec3(localToWorldMatrix() * glm::vec4(glm::vec3(p), 1.0f)));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(glm::vec3(worldToLocalMatrix() * glm::vec4(glm::vec3(p), 1.0f)));
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space space) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self)
        localRotation = localRotation * q;
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self)
        localRotation = localRotation * q;
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Only the offset from the point is rotated: at (1, 0, 0), half a turn about y around the
    // origin leads to (-1, 0, 0). The orientation then takes the same turn.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    GameObject* go = gameObject();
    // The active state and world pose depend on the old parent and must be read before the links
    // change.
    bool wasActive = go->activeInHierarchy();
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        // A transform without a parent is held by the root list, so it leaves that list here and
        // joins it again below if the new parent is null.
        detail::PlayerCore::Current().SetRootMembership(go, false);
    }
    parent_ = newParent;
    // Poses kept under the old parent would otherwise be used by the setters below.
    PoseCache::Forget();
    if (parent_) {
        parent_->children_.push_back(this);
        if (parent_->gameObject()->scene_ != go->scene_)
            detail::PlayerCore::Current().MoveToScene(go, parent_->gameObject()->scene_);
    } else {
        detail::PlayerCore::Current().SetRootMembership(go, true);
    }
    if (worldPositionStays) {
        // These setters already work against the new parent, turning the saved world pose into
        // local values.
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the
        // parent's scale is 0, the world value is kept as it is.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale = Vector3(safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z));
    }
    // Needed even if no local value was written, since a new parent moves the transform in the
    // world.
    OnFieldChanged();
    detail::PlayerCore::Current().RefreshActive(go);
    bool nowActive = go->activeInHierarchy();
    // Reported only if the new parent really changed the active state, after RefreshActive has
    // updated it.
    if (wasActive != nowActive) detail::PlayerCore::Current().OnActiveChanged(go, nowActive);
}

// Puts this transform in the other's place in the tree. The parent's entry is replaced where it
// stands, which keeps the sibling order, and the children are pointed here. The other ends with no
// parent and no children, so it holds no links into the tree.
void Transform::TakeHierarchyFrom(Transform& other) {
    localPosition = other.localPosition;
    localRotation = other.localRotation;
    localScale = other.localScale;
    parent_ = other.parent_;
    PoseCache::Forget();
    children_ = std::move(other.children_);
    other.children_.clear();
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &other, this);
    for (Transform* c : children_) c->parent_ = this;
    other.parent_ = nullptr;
    OnFieldChanged();
}

}  // namespace engine
