#pragma once
// A bar of the xylophone: touched while its game takes presses (and not through a screen
// control), it plays its note, dips 0.1 down for 0.25 s and tells its game which bar it was.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"

namespace vandoria {

class Key;

// The game a bar belongs to.
class KeyOwner {
public:
    virtual ~KeyOwner() = default;
    // Whether the bars take presses now.
    virtual bool KeysEnabled() const = 0;
    // A bar was pressed (after it played).
    virtual void OnKey(Key& key) = 0;
};

class Key : public engine::Behaviour {
public:
    static constexpr float DOWN = 0.1f;
    static constexpr float DOWN_SECONDS = 0.25f;
    // The bars' clips, low C to high C, under "Sounds/Notes/".
    static constexpr const char* keyAudioNames[8] = {"DO", "RE", "MI", "FA", "SOL", "LA", "SI", "DO_minus"};

    KeyOwner* parent = nullptr;  // the game; it outlives its bars
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::TextMesh> text;  // its label
    int index = 0;
    engine::Vector3 startp;
    float downt = 0.0f;

    // Called before the first update: where the bar rests.
    void Start() override;
    // Each frame: back up once its dip is over.
    void Update() override;
    // The bar is touched.
    void OnMouseDown() override;
    // Its note, and the dip.
    void Play();

private:
    bool started_ = false;
};

}  // namespace vandoria
