/*
 * Animates one value by reading its start through a getter and writing each interpolated result
 * through a setter, with the arithmetic chosen at compile time from the value's type. Startup must
 * run before Evaluate, because it settles the start, end and per-loop change that Evaluate then
 * only reads. The factory To builds and registers such a tween; Fade and Tint wrap it for an
 * object's alpha or colour. Their closures hold the object through a non-owning handle and look it
 * up again on each call, and Aim then attaches it as the tween's target.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/math/Math.h"
#include "engine/tween/TweenBase.h"

namespace engine {

namespace detail {
// Arithmetic of the values a tween can carry. Lerp gives exactly a at 0 and b at 1.
template <class T>
struct TweenTraits {
    static T Lerp(const T& a, const T& b, float t) {
        if (t == 0.0f) return a;
        // Computing a + (b - a) can miss b by a rounding error, so the end is returned as is.
        // Other values of t are not clamped: an ease that overshoots to 1.1 takes a 0 to 10 tween
        // to 11.
        if (t == 1.0f) return b;
        return a + (b - a) * t;
    }
    static T Add(const T& a, const T& b) { return a + b; }
    // Shifts a value by whole loops: with a change of 10, a start of 0 becomes 20 in cycle 2.
    static T Offset(const T& a, const T& change, int cycles) { return a + change * static_cast<float>(cycles); }
    static T Change(const T& a, const T& b) { return b - a; }
    static float Size(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, float>)
            return b > a ? b - a : a - b;
        else
            return glm::length(b - a);
    }
};

template <>
struct TweenTraits<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        if (t == 0.0f) return a;
        if (t == 1.0f) return b;
        // Unclamped, so an overshooting ease carries past the end colour as it does for the other
        // types.
        return Color::LerpUnclamped(a, b, t);
    }
    static Color Add(const Color& a, const Color& b) { return a + b; }
    static Color Offset(const Color& a, const Color& change, int cycles) {
        return a + change * static_cast<float>(cycles);
    }
    static Color Change(const Color& a, const Color& b) { return {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a}; }
    // The largest change of one channel.
    static float Size(const Color& a, const Color& b) {
        return std::max({std::fabs(b.r - a.r), std::fabs(b.g - a.g), std::fabs(b.b - a.b), std::fabs(b.a - a.a)});
    }
};

// Rotations: the shortest arc; relative means "then turn by"; loops never accumulate.
template <>
struct TweenTraits<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        if (t == 0.0f) return a;
        if (t == 1.0f) return b;
        // Normalizing keeps rounding in the slerp from leaving a rotation that is not of unit
        // length.
        return glm::normalize(glm::slerp(glm::quat(a), glm::quat(b), t));
    }
    // The order matters: a * b applies b about the axes already turned by a.
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return glm::quat(a) * glm::quat(b); }
    static Quaternion Offset(const Quaternion& a, const Quaternion&, int) { return a; }
    // Offset ignores the change for rotations, so this result is only a filler for change_.
    static Quaternion Change(const Quaternion& a, const Quaternion&) { return a; }
    // Degrees of the shortest turn from a to b.
    static float Size(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }
};

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Vector4> || std::same_as<T, Color> || std::same_as<T, Quaternion>;
}  // namespace detail

// A tween of one value read and written through a getter and a setter. The start value is
// read when the tween starts (after its delay).
template <class T>
class ValueTween : public Tween {
    static_assert(detail::TweenValue<T>, "tweens carry float, Vector2/3/4, Color or Quaternion");
    using Traits = detail::TweenTraits<T>;

public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Adjusts the start and end values once they are known (before relative ends apply).
    using Plan = std::function<void(T& start, T& end)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        // Negative and NaN durations fail the comparison and become 0.
        duration_ = duration > 0.0f ? duration : 0.0f;
    }

    // Starts from this value instead of the current one.
    std::shared_ptr<ValueTween> From(const T& start) {
        // Only Startup reads from_, so this must be called before the tween starts; the getter is
        // then never called.
        from_ = start;
        hasFrom_ = true;
        // Returns the derived type, while the base setters return TweenPtr, so in a chain From has
        // to come before them.
        return std::static_pointer_cast<ValueTween>(shared_from_this());
    }
    void SetPlan(Plan plan) { plan_ = std::move(plan); }

    const T& startValue() const { return start_; }
    // Until Startup has run, a relative tween's end_ is still the offset.
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : (getter_ ? getter_() : T{});
        // Overwrites the offset with the absolute end: start 3 and offset 2 give 5. A second run
        // would add the start again.
        if (relative()) end_ = Traits::Add(start_, end_);
        if (plan_) plan_(start_, end_);
        // Taken last, so that it includes whatever plan_ did to either end.
        change_ = Traits::Change(start_, end_);
    }
    float ChangeSize() const override { return Traits::Size(start_, end_); }
    void Evaluate(float e, int cycle) override {
        // Calling an empty std::function would throw.
        if (!setter_) return;
        if (cycle == 0) {
            setter_(Traits::Lerp(start_, end_, e));
        } else {
            // Both ends move by the same amount, so each loop begins where the last one ended: for
            // 0 to 10 in cycle 2, e = 0.5 runs between 20 and 30 and sets 25.
            setter_(Traits::Lerp(Traits::Offset(start_, change_, cycle), Traits::Offset(end_, change_, cycle), e));
        }
    }

private:
    Getter getter_;
    Setter setter_;
    Plan plan_;
    T start_{}, end_{}, change_{}, from_{};
    bool hasFrom_ = false;
};

template <class T>
std::shared_ptr<ValueTween<T>> Tween::To(std::type_identity_t<std::function<T()>> getter,
                                         std::type_identity_t<std::function<void(const T&)>> setter, T end,
                                         float duration) {
    // T is deduced from `end` alone, since type_identity_t blocks deduction from the two
    // functions; this lets lambdas convert, but an end of 10 instead of 10.0f makes T int and
    // fails the static_assert.
    auto t = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    Register(t);
    return t;
}

namespace detail {
// Colour and alpha of UI and renderer objects, whatever form their colour takes.
template <class T>
Color ReadColor(const T& t) {
    // A color() method does not satisfy the field test, so such types fall through to the call
    // below. The assert's condition depends on T, so it fires only for a type that has neither
    // form.
    if constexpr (requires {
                      { t.color } -> std::convertible_to<Color>;
                  })
        return t.color;
    else if constexpr (requires {
                           { t.color() } -> std::convertible_to<Color>;
                       })
        return t.color();
    else
        static_assert(sizeof(T) == 0, "needs a `color` field or color()/SetColor()");
}
template <class T>
void WriteColor(T& t, const Color& c) {
    if constexpr (requires { t.color = c; })
        t.color = c;
    else if constexpr (requires { t.SetColor(c); })
        t.SetColor(c);
    else
        static_assert(sizeof(T) == 0, "needs a `color` field or color()/SetColor()");
}
template <class T>
float ReadAlpha(const T& t) {
    // An alpha field wins over the alpha channel of a colour when a type has both.
    if constexpr (requires {
                      { t.alpha } -> std::convertible_to<float>;
                  })
        return t.alpha;
    else
        return ReadColor(t).a;
}
template <class T>
void WriteAlpha(T& t, float a) {
    if constexpr (requires { t.alpha = a; }) {
        t.alpha = a;
    } else {
        // Reads the whole colour back first so that red, green and blue keep their current values.
        Color c = ReadColor(t);
        c.a = a;
        WriteColor(t, c);
    }
}
// A weak holder: a Ref for engine objects, a plain non-owning pointer otherwise.
template <class T>
auto HolderOf(T* target) {
    if constexpr (std::is_base_of_v<Object, T>)
        return Ref<T>(target);
    else
        return std::shared_ptr<T>(std::shared_ptr<T>{}, target);  // non-owning
}
}  // namespace detail

template <class T>
TweenPtr Tween::Fade(T* target, float endAlpha, float duration) {
    auto h = detail::HolderOf(target);
    auto t = To<float>(
        [h] {
            auto* p = h.get();
            return p ? detail::ReadAlpha(*p) : 0.0f;
        },
        [h](const float& a) {
            if (auto* p = h.get()) detail::WriteAlpha(*p, a);
        },
        endAlpha, duration);
    // To has already registered the tween, so a null target is dealt with here, by ending it
    // quietly.
    return Aim(t, target);
}

template <class T>
TweenPtr Tween::Fade(const std::shared_ptr<T>& target, float endAlpha, float duration) {
    // Capturing the shared_ptr itself would let the tween keep its target alive; lock() holds it
    // only for the length of one call.
    std::weak_ptr<T> w = target;
    auto t = To<float>(
        [w] {
            auto p = w.lock();
            return p ? detail::ReadAlpha(*p) : 0.0f;
        },
        [w](const float& a) {
            if (auto p = w.lock()) detail::WriteAlpha(*p, a);
        },
        endAlpha, duration);
    return Aim(t, target);
}

template <class T>
TweenPtr Tween::Tint(T* target, const Color& end, float duration) {
    auto h = detail::HolderOf(target);
    auto t = To<Color>(
        [h] {
            auto* p = h.get();
            return p ? detail::ReadColor(*p) : Color();
        },
        [h](const Color& c) {
            if (auto* p = h.get()) detail::WriteColor(*p, c);
        },
        end, duration);
    // The end colour's alpha is tweened along with the other channels, so a Fade on the same
    // object would write the same alpha.
    return Aim(t, target);
}

template <class T>
TweenPtr Tween::Tint(const std::shared_ptr<T>& target, const Color& end, float duration) {
    std::weak_ptr<T> w = target;
    auto t = To<Color>(
        [w] {
            auto p = w.lock();
            return p ? detail::ReadColor(*p) : Color();
        },
        [w](const Color& c) {
            if (auto p = w.lock()) detail::WriteColor(*p, c);
        },
        end, duration);
    return Aim(t, target);
}

}  // namespace engine
