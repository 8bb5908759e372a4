#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Transform;
class Tween;
class Sequence;
class PathTween;
template <class T>
class ValueTween;

using TweenPtr = std::shared_ptr<Tween>;

// How a tween with several loops plays them: from the start again, back and forth, or
// carrying on from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Rotation tweens: Fast takes the shortest way to the end rotation; FastBeyond360 moves the
// Euler angles themselves (so (0, 720, 0) turns twice); the AxisAdd modes add the given
// Euler angles about the object's own axes or the world's.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd, WorldAxisAdd };

// Path tweens: straight segments, or a Catmull-Rom curve through the points.
enum class PathType { Linear, CatmullRom };

// A value changing over time from a start to an end: the base of single tweens and
// sequences. Tweens are made by the static factories below, play at once, and are driven
// once per frame after LateUpdate by the player's tween service. A completed tween is
// killed (unless SetAutoKill(false)); a tween whose target object is destroyed ends
// quietly, without callbacks. Hold a TweenPtr only as long as you need to control it.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; each returns the tween so calls chain. Set them before the tween starts
    // (and before it is added to a sequence).
    TweenPtr SetEase(Ease ease, const EaseShape& shape = {});
    // A custom curve from [0, 1]; it should map 0 to 0 and 1 to 1.
    TweenPtr SetEase(std::function<float(float)> curve);
    // Seconds before the start (once, not per loop).
    TweenPtr SetDelay(float seconds);
    // Plays `count` times; -1 loops for ever.
    TweenPtr SetLoops(int count, LoopType type = LoopType::Restart);
    // True: driven by unscaled time, so it runs while Time::timeScale is 0.
    TweenPtr SetUpdate(bool unscaledTime);
    TweenPtr SetTimeScale(float scale);
    // The end value is taken as an offset from the start value.
    TweenPtr SetRelative(bool relative = true);
    // False: a completed tween stays (it can be restarted) until it is killed.
    TweenPtr SetAutoKill(bool autoKill);
    // True: the factory's duration is a speed, units of change per second (distance for
    // moves and paths, degrees for rotations, the value's change for the rest), and the
    // duration is worked out from the start and end values when the tween starts. Inside a
    // sequence the value stays seconds.
    TweenPtr SetSpeedBased(bool speedBased = true);
    bool IsSpeedBased() const { return speedBased_; }
    // The key that Kill(target) and IsTweening(target) match. An engine object (or a
    // shared object) also bounds the tween's life: once it is gone the tween ends quietly.
    TweenPtr SetTarget(const Object* target);
    TweenPtr SetTarget(const void* id);
    template <class T>
    TweenPtr SetTarget(const std::shared_ptr<T>& target) {
        SetTarget(static_cast<const void*>(target.get()));
        weakGuard_ = target;
        hasWeakGuard_ = true;
        return shared_from_this();
    }

    // Called when the tween starts (after its delay), after each update, at the end of each
    // loop, when it completes, and when it is killed; in that order at the end.
    TweenPtr OnStart(Callback fn);
    TweenPtr OnUpdate(Callback fn);
    TweenPtr OnStepComplete(Callback fn);
    TweenPtr OnComplete(Callback fn);
    TweenPtr OnKill(Callback fn);

    void Pause();
    void Play();
    // Back to the start values and playing again (with the delay again when asked).
    void Restart(bool includeDelay = true);
    // Jumps to the end (an endless tween to the end of its current loop) and completes.
    void Complete();
    // Stops the tween for good; with `complete` it first jumps to the end and completes.
    void Kill(bool complete = false);

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    // Seconds of one loop, or of all loops (-1 for endless ones); the delay is not included.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the start, delay excluded.
    float Elapsed() const;
    int CompletedLoops() const { return loopsDone_; }
    int Loops() const { return loops_; }
    float Delay() const { return delay_; }
    const void* target() const { return targetKey_; }

    // A tween of any value read and written through two functions (float, Vector2,
    // Vector3, Vector4, Color or Quaternion).
    template <class T>
    static std::shared_ptr<ValueTween<T>> To(std::type_identity_t<std::function<T()>> getter,
                                             std::type_identity_t<std::function<void(const T&)>> setter, T end,
                                             float duration);
    // Transform tweens; their target is the transform.
    static TweenPtr Move(Transform* t, const Vector3& end, float duration);
    static TweenPtr MoveX(Transform* t, float end, float duration);
    static TweenPtr MoveY(Transform* t, float end, float duration);
    static TweenPtr MoveZ(Transform* t, float end, float duration);
    static TweenPtr LocalMove(Transform* t, const Vector3& end, float duration);
    static TweenPtr LocalMoveX(Transform* t, float end, float duration);
    static TweenPtr LocalMoveY(Transform* t, float end, float duration);
    static TweenPtr LocalMoveZ(Transform* t, float end, float duration);
    static TweenPtr Rotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static TweenPtr Rotate(Transform* t, const Quaternion& end, float duration);
    static TweenPtr LocalRotate(Transform* t, const Vector3& endEuler, float duration,
                                RotateMode mode = RotateMode::Fast);
    static TweenPtr LocalRotate(Transform* t, const Quaternion& end, float duration);
    // Local scale.
    static TweenPtr Scale(Transform* t, const Vector3& end, float duration);
    static TweenPtr Scale(Transform* t, float end, float duration);
    // The position along waypoints, starting from where the transform is.
    static std::shared_ptr<PathTween> Path(Transform* t, std::vector<Vector3> waypoints, float duration,
                                           PathType type = PathType::Linear);
    static std::shared_ptr<PathTween> LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                                                PathType type = PathType::Linear);
    // Alpha of anything with an `alpha` field, a `color` field or color()/SetColor() (a
    // canvas group, an image, a text, a sprite renderer, a material...).
    template <class T>
    static TweenPtr Fade(T* target, float endAlpha, float duration);
    template <class T>
    static TweenPtr Fade(const std::shared_ptr<T>& target, float endAlpha, float duration);
    // Colour of anything with a `color` field or color()/SetColor().
    template <class T>
    static TweenPtr Tint(T* target, const Color& end, float duration);
    template <class T>
    static TweenPtr Tint(const std::shared_ptr<T>& target, const Color& end, float duration);

    // Kills every tween with this target (and the parts of sequences that have it); returns
    // how many. With `complete` they jump to their end first.
    static int Kill(const void* target, bool complete = false);
    // True while a tween with this target is alive and not complete (playing, when asked).
    static bool IsTweening(const void* target, bool alsoCheckIfPlaying = false);
    static int KillAll(bool complete = false);
    // Tweens alive in the current player, sequences counted once.
    static int ActiveCount();
    // The ease of new tweens (OutQuad unless changed), per player.
    static void SetDefaultEase(Ease ease);
    static Ease defaultEase();

protected:
    Tween();
    // Registers a new tween with the player's service; returns it.
    static void Register(const TweenPtr& t);
    // Called once, when the tween starts after its delay: read the start values.
    virtual void Startup() {}
    // Sets the target at eased position e (0 the start, 1 the end) of an Incremental
    // tween's loop `cycle` (0 for the other loop types).
    virtual void Evaluate(float e, int cycle) = 0;
    // A loop has just ended and the next begins.
    virtual void OnLoopStart() {}
    // How much one loop changes, once Startup has run (speed-based tweens).
    virtual float ChangeSize() const { return 0.0f; }
    // The tween is sent back to its start.
    virtual void OnRewind() {}
    // Sequences: kill the parts with this target.
    virtual int KillParts(const void* /*key*/, bool /*complete*/) { return 0; }
    virtual bool PartsUse(const void* /*key*/) const { return false; }
    virtual bool TargetAlive() const;

    // Ends the tween as though it never was: no callbacks.
    void EndQuietly();
    // Gives a property tween of `target` its target key; a null target ends it quietly.
    template <class T>
    static TweenPtr Aim(const TweenPtr& t, T* target) {
        if constexpr (std::is_base_of_v<Object, T>)
            t->SetTarget(static_cast<const Object*>(target));
        else
            t->SetTarget(static_cast<const void*>(target));
        if (!target) t->EndQuietly();
        return t;
    }
    template <class T>
    static TweenPtr Aim(const TweenPtr& t, const std::shared_ptr<T>& target) {
        t->SetTarget(target);
        if (!target) t->EndQuietly();
        return t;
    }
    // Sets the target key and, for an object, the life bound (usable in constructors).
    void BindTarget(const Object* target);
    bool relative() const { return relative_; }
    bool killed() const { return killed_; }

    float duration_ = 0.0f;

private:
    friend class Sequence;
    friend class TweenService;

    void Advance(float scaledDt, float unscaledDt);
    // The state at `time` seconds after the tween began playing, delay included.
    void Render(double time);
    void ApplyLoop(int loop, double p, bool atEnd);
    float EaseValue(float t) const;
    double TotalTime() const;       // delay + every loop; infinity for endless tweens
    bool Fire(const Callback& fn);  // false when the tween was killed meanwhile
    void KillNow();

    Ease ease_ = Ease::OutQuad;
    EaseShape shape_;
    std::function<float(float)> curve_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    float timeScale_ = 1.0f;
    bool relative_ = false;
    bool autoKill_ = true;
    bool speedBased_ = false;

    const void* targetKey_ = nullptr;
    std::shared_ptr<ObjectHandle> guard_;
    std::weak_ptr<void> weakGuard_;
    bool hasWeakGuard_ = false;

    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    double time_ = 0.0;  // delay included
    int loopsDone_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;
};

}  // namespace engine
