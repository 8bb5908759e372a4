#pragma once
// The characters that watch their animator: each frame they read the current state of layer
// 0 (compared by the hash of its full path, "Layer.state"), and play an action's sound once
// when the action's state is reached; a tap acts only in the states the table allows.
#include <array>
#include <string>

#include "engine/scene/Routine.h"

#include "world/characters/NuvixCharacter.h"

namespace vandoria {

class StateCharacter : public NuvixCharacter {
public:
    // Every frame: the current state of layer 0, then the character's watch.
    void Update() override;
    // A touch on the model.
    void OnMouseDown() override { Tap(); }
    virtual void Tap() = 0;
    static int Hash(const char* path) { return engine::Animator::StringToHash(path); }

protected:
    virtual void Watch() {}
    bool In(int hash) const { return stateInfo.fullPathHash == hash; }
    // After `seconds`, with chance one half, source 1 plays one of clips [first, last].
    engine::Routine IdleSound(int seconds, int first, int last);
    // The whole seconds of a clip's length (0 without the clip).
    int WholeSeconds(int clip) const;
    int Draw(int first, int last) const;  // first to last, both included
};

class Airplane : public StateCharacter {
public:
    static inline const int airplane_idle = Hash("Flight State.airplane_idle");
    static inline const int airplane_flight = Hash("Flight State.airplane_flight");
    static inline const int turn = Hash("Airplane Turn.turn");
    bool firstFlightInSky = false, firstAirplaneTurn = false;
    void Start() override;
    void Tap() override;

protected:
    void Watch() override;
};

class Chicken : public StateCharacter {
public:
    static inline const int chicken_idle = Hash("Chicken State.chicken_idle");
    static inline const int chicken_jump = Hash("Chicken State.chicken_jump");
    bool InIdle = false;
    void Start() override;
    void Tap() override;

protected:
    void Watch() override;
};

class Crab : public StateCharacter {
public:
    static inline const int crab_idle = Hash("Crab State.crab_idle");
    static inline const int crab_hands_up = Hash("Crab State.crab_hands_up");
    bool InIdle = false;
    void Tap() override;

protected:
    void Watch() override;
};

class Dolphin : public StateCharacter {
public:
    static inline const int dolphin_idle = Hash("Dolphin State.dolphin_idle");
    static inline const int dolphin_jump_front = Hash("Dolphin State.dolphin_jump_front");
    static inline const int dolphin_jump_side = Hash("Dolphin State.dolphin_jump_side");
    bool dolphinInIdle = true;
    void Tap() override;

protected:
    void Watch() override;
};

class Elephant : public StateCharacter {
public:
    static inline const int elephant_idle = Hash("Elephant State.elephant_idle");
    static inline const int elephant_up = Hash("Elephant State.elephant_up");
    bool elephantInIdle = true, elephantInUp = true;
    void Tap() override;

protected:
    void Watch() override;
};

class Giraffe : public StateCharacter {
public:
    static inline const int giraffe_idle = Hash("Giraffe State.giraffe_idle");
    static inline const int giraffe_drinking = Hash("Giraffe State.giraffe_drinking");
    bool InIdle = false;
    void Start() override;
    void Tap() override;

protected:
    void Watch() override;
};

class Island : public StateCharacter {
public:
    static inline const int island_idle = Hash("Island State.island_idle");
    static inline const int island_palm = Hash("Island State.island_palm");
    bool islandInPalm = false;
    void Start() override;
    void Tap() override;

protected:
    void Watch() override;
};

class Jaguar : public StateCharacter {
public:
    static inline const std::array<int, 3> states{Hash("Jaguar State.jaguar_leg_in_head"),
                                                  Hash("Jaguar State.jaguar_up"),
                                                  Hash("Jaguar State.jaguar_look_around")};
    std::array<bool, 3> flags{true, true, true};
    void Tap() override;

protected:
    void Watch() override;
};

class Tiger : public StateCharacter {
public:
    static inline const int tiger_idle = Hash("Tiger State.tiger_idle");
    static inline const int tiger_attack = Hash("Tiger State.tiger_attack");
    bool InIdle = false;
    void Start() override;
    void Tap() override;

protected:
    void Watch() override;
};

class Turtle : public StateCharacter {
public:
    void Tap() override;
};

class Unicorn : public StateCharacter {
public:
    static inline const int unicorn_idle = Hash("Unicorn State.unicorn_idle");
    static inline const int unicorn_fly = Hash("Unicorn State.unicorn_fly");
    bool unicornInIdle = true, unicornInFly = true;
    void Tap() override;

protected:
    void Watch() override;
};

class Wolf : public StateCharacter {
public:
    static inline const int wolf_idle = Hash("Wolf State.wolf_idle");
    static inline const int wolf_howl = Hash("Wolf State.wolf_howl");
    static inline const int wolf_running = Hash("Wolf State.wolf_running");
    bool InIdle = true;
    void Tap() override;

protected:
    void Watch() override;
};

}  // namespace vandoria
