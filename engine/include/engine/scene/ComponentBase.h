#pragma once
// Component and Behaviour as classes. Include "engine/scene/Component.h", which adds the bodies
// of Component's member templates; only Transform.h and GameObject.h include this one directly.
#ifndef ENGINE_COMPONENT_BODIES_FOLLOW
#error "include engine/scene/Component.h, which brings the bodies of Component's templates"
#endif
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
class PlayerCore;
}
class RoutineScheduler;
struct Collision;
struct Collision2D;
class Collider;
class Collider2D;
struct PointerEventData;

// Something attached to a game object.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The object's name and tag.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    void SendMessage(const std::string& message, const std::any& arg = {}) const;
    void BroadcastMessage(const std::string& message, const std::any& arg = {}) const;

protected:
    // An object copy assigns fields; the component stays on its own object.
    Component& operator=(const Component& o) {
        Object::operator=(o);
        return *this;
    }

private:
    friend class GameObject;
    friend class detail::PlayerCore;
    GameObject* gameObject_ = nullptr;
    bool objectActive_ = true;  // a copy of the object's activeInHierarchy, for the update loop
};

// Which per-frame hooks a behaviour overrides; the loop visits only those.
enum HookMask : uint32_t {
    HookUpdate = 1,
    HookFixedUpdate = 2,
    HookLateUpdate = 4,
    // Pointer and mouse callbacks: the event system delivers to behaviours that override them.
    HookPointerDown = 1u << 3,
    HookPointerUp = 1u << 4,
    HookPointerClick = 1u << 5,
    HookPointerEnter = 1u << 6,
    HookPointerExit = 1u << 7,
    HookBeginDrag = 1u << 8,
    HookDrag = 1u << 9,
    HookEndDrag = 1u << 10,
    HookMouseDown = 1u << 11,
    HookMouseUp = 1u << 12,
    HookMouseDrag = 1u << 13,
    HookOnGUI = 1u << 14,
    HookMouseUpAsButton = 1u << 15,
};

// A component with an enabled flag, lifecycle hooks and routines.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    // Calls OnEnable / OnDisable when the object is active.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Called once, when the component exists on an active object (after the scene or prefab
    // that made it is complete).
    virtual void Awake() {}
    // Called after Awake and whenever the behaviour becomes enabled and active.
    virtual void OnEnable() {}
    // Called once before the first Update, in the frame after it was enabled.
    virtual void Start() {}
    // Called at each fixed step (Time::fixedDeltaTime).
    virtual void FixedUpdate() {}
    // Called once per frame.
    virtual void Update() {}
    // Called once per frame after routines have run.
    virtual void LateUpdate() {}
    // Called once per frame after LateUpdate and the tweens; the place for immediate-mode
    // controls (GUI::Button), which read this frame's input.
    virtual void OnGUI() {}
    // Called when the behaviour is disabled or its object deactivated or destroyed.
    virtual void OnDisable() {}
    // Called when the component or its object is destroyed (end of frame), if it was awake.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Named messages (SendMessage / BroadcastMessage); unknown names are ignored.
    virtual void OnMessage(const std::string& /*name*/, const std::any& /*arg*/) {}

    // Physics callbacks, at fixed steps.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    // Pointer callbacks from the event system.
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    // Touch or mouse press on this object's collider (world objects).
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    // After OnMouseUp, when the pointer came up over the same object's collider it went down on.
    virtual void OnMouseUpAsButton() {}
    // Each frame while the press that began on this object's collider is held.
    virtual void OnMouseDrag() {}
    // End of frame, when a renderer on this object comes into or goes out of every camera's view.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // Runs the routine at once up to its first wait; it belongs to this behaviour.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();
    // Calls fn after `delay` seconds of game time (a routine of this behaviour).
    Coroutine Invoke(std::function<void()> fn, float delay);
    // Calls fn after `delay`, then every `rate` seconds.
    Coroutine InvokeRepeating(std::function<void()> fn, float delay, float rate);

    uint32_t hookMask() const { return hookMask_; }

protected:
    // An object copy takes the enabled flag; routines and the loop's bookkeeping stay.
    Behaviour& operator=(const Behaviour& o) {
        Component::operator=(o);
        enabled_ = o.enabled_;
        return *this;
    }

private:
    friend class GameObject;
    friend class detail::PlayerCore;
    friend class RoutineScheduler;
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    uint32_t firstRoutine_ = kNone, lastRoutine_ = kNone;   // its routines' slots, oldest first
    uint32_t listIndex_[4] = {kNone, kNone, kNone, kNone};  // its place in the update, fixed, late and GUI lists
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    bool destroyed_ = false;
    uint32_t hookMask_ = 0;
};

}  // namespace engine
