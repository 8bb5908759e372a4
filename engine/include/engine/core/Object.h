#pragma once
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Object;
class GameObject;
class Transform;

namespace detail {
// While an object copy assigns its components' fields, references (and the references that
// listeners captured) to objects inside the copied tree are turned to their copies.
struct CopyRemap {
    std::unordered_map<const Object*, Object*> copies;
};
inline thread_local const CopyRemap* activeCopyRemap = nullptr;
inline Object* CopyOf(const Object* original) {
    if (!activeCopyRemap || !original) return nullptr;
    auto it = activeCopyRemap->copies.find(original);
    return it == activeCopyRemap->copies.end() ? nullptr : it->second;
}
}  // namespace detail

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectHandle {
    Object* target = nullptr;
};

// Base of game objects and components: a name and an identity that Refs can watch.
class Object {
public:
    Object() : handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}
    virtual ~Object() { handle_->target = nullptr; }
    Object(const Object&) = delete;

    const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }
    uint64_t GetInstanceID() const { return reinterpret_cast<uintptr_t>(handle_.get()); }

    // A deep copy of a live object: its children and every component, each component class
    // copied as it declares (ENGINE_COPYABLE); references inside the copied tree point into
    // the copy. Under `parent` with the original's local placement; named "<name>(Clone)".
    // Null, with an error line naming the class, when some component declares no copy.
    static GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);

protected:
    // Assignment copies fields between objects of one class and keeps each one's identity.
    Object& operator=(const Object&) { return *this; }

private:
    std::shared_ptr<ObjectHandle> handle_;
};

// A weak reference to an engine object: reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) handle_ = static_cast<const Object*>(p)->handle();
    }
    Ref(const Ref& o) : handle_(o.handle_), ptr_(o.ptr_) {
        if (detail::activeCopyRemap) ToCopy();
    }
    Ref& operator=(const Ref& o) {
        handle_ = o.handle_;
        ptr_ = o.ptr_;
        if (detail::activeCopyRemap) ToCopy();
        return *this;
    }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return handle_ && handle_->target ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() {
        handle_.reset();
        ptr_ = nullptr;
    }

private:
    // Points at the target's copy when an object copy maps it. The copy has the target's
    // class, so T sits at the same offset from its Object base (T may be incomplete here).
    void ToCopy() {
        if (!ptr_ || !handle_ || !handle_->target) return;
        const Object* original = handle_->target;
        Object* copy = detail::CopyOf(original);
        if (!copy) return;
        const auto offset = reinterpret_cast<const char*>(ptr_) - reinterpret_cast<const char*>(original);
        ptr_ = reinterpret_cast<T*>(reinterpret_cast<char*>(copy) + offset);
        handle_ = copy->handle();
    }

    std::shared_ptr<ObjectHandle> handle_;
    T* ptr_ = nullptr;
};

}  // namespace engine
