#pragma once
// The characters that react to a tap with one animator trigger drawn from their list (no
// guard on the current state) and a sound on source 0. Their clips are loaded when they
// start: from the bundle manager, the bat's from the built-in resources.
#include <string>
#include <vector>

#include "world/characters/NuvixCharacter.h"

namespace vandoria {

struct TriggerCharacterSetup {
    std::vector<std::string> triggers;
    std::string bundle;               // empty: `assets` are built-in resource paths
    std::vector<std::string> assets;  // in clip order
    bool clipAtTap = false;           // source 0 takes a random clip at each tap
    std::string soundingTrigger;      // when set, only this trigger sounds
};

class TriggerCharacter : public NuvixCharacter {
public:
    // Called before the first frame: the base start, then the clips (and sources' clips).
    void Start() override;
    // A touch on the model: a trigger at random, then the tap sound.
    void OnMouseDown() override;
    virtual const TriggerCharacterSetup& Setup() const = 0;
    // The trigger drawn at the last tap.
    std::string lastTrigger;
};

#define VANDORIA_TRIGGER_CHARACTER(Name)                                      \
    class Name : public TriggerCharacter {                                    \
    public:                                                                   \
        static const TriggerCharacterSetup& Table();                           \
        const TriggerCharacterSetup& Setup() const override { return Table(); } \
    };

VANDORIA_TRIGGER_CHARACTER(Bat)
VANDORIA_TRIGGER_CHARACTER(Frog)
VANDORIA_TRIGGER_CHARACTER(Lion)
VANDORIA_TRIGGER_CHARACTER(Lizard)
VANDORIA_TRIGGER_CHARACTER(Monkey)
VANDORIA_TRIGGER_CHARACTER(Penguin)
VANDORIA_TRIGGER_CHARACTER(Rabbit)
VANDORIA_TRIGGER_CHARACTER(Rhino)
VANDORIA_TRIGGER_CHARACTER(Sealion)
VANDORIA_TRIGGER_CHARACTER(Zebra)

#undef VANDORIA_TRIGGER_CHARACTER

}  // namespace vandoria
