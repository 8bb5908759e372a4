#pragma once
// Plays clips by name, the legacy way: each clip has a state with its own time, speed and
// wrap mode; a clip moves the object's transforms along its curves.
//   auto* anim = go->AddComponent<Animation>();
//   anim->AddClip(AnimationClip::Load("World/Animations/swing"), "swing");
//   anim->Play("swing");  // anim->isPlaying() until a Once clip ends
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform;

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A clip: its length and curves of a transform property or a blend-shape weight below the
// animated object.
// JSON: {"name", "length", "wrapMode": "Once"|"Loop"|"PingPong"|"ClampForever",
//        "curves": [{"path": "child/grandchild" or "", "property": "localPosition"|
//                    "localEulerAngles"|"localScale", "keys": [[time, x, y, z], ...]},
//                   {"path", "property": "blendShape.<shape name>", "keys": [[time, weight], ...]}]}
class AnimationClip {
public:
    enum class Property { LocalPosition, LocalEulerAngles, LocalScale, BlendShape };
    struct Key {
        float time = 0;
        Vector3 value;  // a blend-shape weight (0 to 100) in x
    };
    struct Curve {
        std::string path;
        Property property = Property::LocalPosition;
        std::string shape;      // the blend shape's name (BlendShape curves)
        std::vector<Key> keys;  // in time order
        Vector3 Evaluate(float t) const;
    };

    std::string name;
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<Curve> curves;

    // Null (with the reason) for text that is not a bounded, well-formed clip.
    static std::shared_ptr<AnimationClip> FromJson(const std::string& text, std::string* error = nullptr);
    // A built-in clip resource; null (logged) when missing or unreadable.
    static std::shared_ptr<AnimationClip> Load(const std::string& path);

    // Moves what the curves name below `root` to their values at `t` (seconds, clamped to
    // the clip), `weight` of the way from where each is now (1: exactly there). Paths that
    // are missing, and shapes the path's skinned mesh lacks, are skipped.
    void Sample(Transform& root, float t, float weight = 1.0f) const;
};
using AnimationClipPtr = std::shared_ptr<AnimationClip>;

// One clip's playback inside an Animation.
struct AnimationState {
    std::string name;
    AnimationClipPtr clip;
    float time = 0;  // seconds; grows past the length for looping wrap modes
    float speed = 1;
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;  // playing
    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
};

class Animation : public Behaviour {
public:
    AnimationClipPtr clip;  // the default clip
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    // Adds (or replaces) a clip under a name; the first clip added becomes the default.
    void AddClip(const AnimationClipPtr& c, const std::string& name);
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The state of a clip by name, or null.
    AnimationState* GetState(const std::string& name);
    AnimationState* operator[](const std::string& name) { return GetState(name); }

    // Plays the default clip / a clip by name from its start, stopping the others; false
    // when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Applies every playing clip at its current time.
    void Sample();

    // Called once before the first frame: plays the default clip when asked to.
    void Start() override;
    // Called each frame: advances the playing clips and moves their transforms.
    void Update() override;
    // Advances by dt seconds (Update calls it; tests may too).
    void Advance(float dt);

private:
    WrapMode Resolve(const AnimationState& s) const;
    void Apply(const AnimationState& s);
    std::map<std::string, AnimationState> states_;
};

}  // namespace engine
