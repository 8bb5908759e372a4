#pragma once
// The organ: its eight white keys (four on top, four below) get a collider, a key component
// and a note each (the top keys clips 1 to 4, the bottom keys 4 to 7), with music notes over
// the organ while a key sounds. A key sinks on a spring while pressed and comes back up.
#include "engine/math/Math.h"

#include "world/characters/NuvixCharacter.h"

namespace vandoria {

class Organ : public NuvixCharacter {
public:
    static inline const engine::Vector3 NOTES_POSITION{0, 1.1f, 0.4f};
    // Called before the first frame: the keys, their notes and the music notes.
    void Start() override;

private:
    void AddKeySound(engine::GameObject* key, int index);
};

class Organ_Key : public NuvixCharacter {
public:
    float Ks = 0.4f, Kd = 0.1f, KsP = 0.8f;
    float v = 0.0f;
    float key_h = 0.02f;
    float P = 0.0f;
    bool pressed = false;
    engine::Vector3 sp;

    // Called before the first frame: its sources and its rest position.
    void Start() override;
    // A touch goes down on the key: pressed, and its note unless it still sounds.
    void OnMouseDown() override;
    void OnMouseUp() override { pressed = false; }
    // Every physics step: the spring toward the pressed or the rest height.
    void FixedUpdate() override;
};

}  // namespace vandoria
