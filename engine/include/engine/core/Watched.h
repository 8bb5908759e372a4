#pragma once
// A field that tells its owner when a write changes it, so a system that follows many
// objects (the physics world) visits only the ones that changed.
#include <type_traits>

namespace engine {

// Reads as the value: a class value is its base, so every operator and function that takes
// the value takes the field. Writes go through assignment and the compound operators; after
// one that changed the value the owner's `OnFieldChanged()` runs. The components of a class
// value stay readable, but writing one alone (`p.x = 1`) is not seen: assign the whole value.
// A copy of the field is a plain value that tells no one.
template <class T, class Owner, class = void>
class Watched;

// Vectors, quaternions: the field is the value.
template <class T, class Owner>
class Watched<T, Owner, std::enable_if_t<std::is_class_v<T>>> : public T {
public:
    explicit Watched(Owner* owner, const T& v = T()) : T(v), owner_(owner) {}
    Watched(const Watched& o) : T(o), owner_(nullptr) {}
    Watched& operator=(const Watched& o) {
        Set(o);
        return *this;
    }
    Watched& operator=(const T& v) {
        Set(v);
        return *this;
    }
    template <class U>
    Watched& operator+=(const U& v) {
        Set(T(value() + v));
        return *this;
    }
    template <class U>
    Watched& operator-=(const U& v) {
        Set(T(value() - v));
        return *this;
    }
    template <class U>
    Watched& operator*=(const U& v) {
        Set(T(value() * v));
        return *this;
    }
    template <class U>
    Watched& operator/=(const U& v) {
        Set(T(value() / v));
        return *this;
    }
    // Read only: a write through an index would not be seen.
    template <class I>
    auto operator[](I i) const {
        return value()[i];
    }

    const T& value() const { return *this; }

private:
    void Set(const T& v) {
        if (value() == v) return;
        T::operator=(v);
        if (owner_) owner_->OnFieldChanged();
    }
    Owner* owner_;
};

// Numbers and flags: the field converts to the value.
template <class T, class Owner>
class Watched<T, Owner, std::enable_if_t<!std::is_class_v<T>>> {
public:
    explicit Watched(Owner* owner, T v = T()) : v_(v), owner_(owner) {}
    Watched(const Watched& o) : v_(o.v_), owner_(nullptr) {}
    Watched& operator=(const Watched& o) {
        Set(o.v_);
        return *this;
    }
    Watched& operator=(T v) {
        Set(v);
        return *this;
    }
    Watched& operator+=(T v) {
        Set(static_cast<T>(v_ + v));
        return *this;
    }
    Watched& operator-=(T v) {
        Set(static_cast<T>(v_ - v));
        return *this;
    }
    Watched& operator*=(T v) {
        Set(static_cast<T>(v_ * v));
        return *this;
    }
    Watched& operator/=(T v) {
        Set(static_cast<T>(v_ / v));
        return *this;
    }
    operator T() const { return v_; }
    T value() const { return v_; }

private:
    void Set(T v) {
        if (v_ == v) return;
        v_ = v;
        if (owner_) owner_->OnFieldChanged();
    }
    T v_;
    Owner* owner_;
};

}  // namespace engine
