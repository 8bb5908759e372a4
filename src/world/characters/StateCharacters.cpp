/*
 * Drives characters whose taps set animator parameters and whose action sounds wait for the
 * animator to reach the matching state. Update refreshes stateInfo and then calls Watch, where
 * most of the sounds start. Because Watch runs every frame, flags make a sound play once per entry
 * into a state instead of once per frame. Where a tap sets a bool, Watch clears it after the state
 * is reached, so the request does not stay on.
 */
#include "world/characters/StateCharacters.h"

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(Airplane);
ENGINE_COPYABLE(Chicken);
ENGINE_COPYABLE(Crab);
ENGINE_COPYABLE(Dolphin);
ENGINE_COPYABLE(Elephant);
ENGINE_COPYABLE(Giraffe);
ENGINE_COPYABLE(Island);
ENGINE_COPYABLE(Jaguar);
ENGINE_COPYABLE(Tiger);
ENGINE_COPYABLE(Turtle);
ENGINE_COPYABLE(Unicorn);
ENGINE_COPYABLE(Wolf);

// Returns early without an animator, so the Watch methods called from here use anim untested,
// while Tap has to test it.
void StateCharacter::Update() {
    if (!anim) return;
    stateInfo = anim->GetCurrentAnimatorStateInfo(0);
    Watch();
}

// Both ends are included: Range leaves out its upper end, so Draw(1, 2) gives 1 or 2.
int StateCharacter::Draw(int first, int last) const { return engine::Random::Range(first, last + 1); }

// Drops the fraction, so a clip of 2.9 s gives 2; a missing clip gives 0.
int StateCharacter::WholeSeconds(int clip) const {
    const engine::AudioClip* c = Clip(clip);
    return c ? static_cast<int>(c->length) : 0;
}

// Waits, then plays one clip in about half of the cases. It runs once, so each later idle sound
// needs a new call.
engine::Routine StateCharacter::IdleSound(int seconds, int first, int last) {
    co_await engine::Wait::Seconds(static_cast<float>(seconds));
    if (engine::Random::Range(0, 2) == 1) PlayClip(1, Draw(first, last));
}

// Airplane: takes off from idle, turns while flying.
void Airplane::Start() { PlayClip(0, 0); }

void Airplane::Tap() {
    if (!anim) return;
    if (In(airplane_idle)) {
        anim->SetBool("flight", true);
        PlayClip(1, 1);
        firstFlightInSky = true;
    } else if (In(airplane_flight)) {
        anim->SetBool("turn", true);
        PlayClip(1, 2);
        firstAirplaneTurn = true;
    }
}

void Airplane::Watch() {
    if (In(airplane_flight) && firstFlightInSky) {
        anim->SetBool("flight", false);
        firstFlightInSky = false;
    }
    // The turn is looked for on layer 1, while stateInfo holds layer 0; the layer count is tested
    // first because a controller may have just one.
    if (anim->layerCount() > 1 && anim->GetCurrentAnimatorStateInfo(1).fullPathHash == turn && firstAirplaneTurn) {
        anim->SetBool("turn", false);
        firstAirplaneTurn = false;
    }
}

// Chicken: jumps from idle; idle clips 0 to 2 now and then.
void Chicken::Start() { StartCoroutine(IdleSound(Draw(0, 3), 0, 2)); }

void Chicken::Tap() {
    if (anim && In(chicken_idle)) anim->SetBool("jump", true);
}

// InIdle lets the jump sound start once, and the return to idle sets it again. The idle sound
// waits for the whole seconds of clip 3, the jump clip.
void Chicken::Watch() {
    if (In(chicken_jump) && InIdle) {
        anim->SetBool("jump", false);
        InIdle = false;
        PlayClip(1, 3);
        StartCoroutine(IdleSound(WholeSeconds(3), 0, 2));
    } else if (In(chicken_idle) && !InIdle) {
        InIdle = true;
        anim->SetBool("jump", false);
    }
}

void Crab::Tap() {
    if (!anim || !In(crab_idle)) return;
    InIdle = true;
    anim->SetBool("hands up", true);
}

void Crab::Watch() {
    if (In(crab_hands_up) && InIdle) {
        anim->SetBool("hands up", false);
        InIdle = false;
        PlayClip(1, 0);
    }
}

void Dolphin::Tap() {
    if (!anim || !In(dolphin_idle)) return;
    anim->SetBool("jump", true);
    anim->SetInteger("type", Draw(1, 2));
    // Cleared so that the idle frames before the jump begins do not start the idle sound; Watch
    // sets it during the jump.
    dolphinInIdle = false;
}

void Dolphin::Watch() {
    if (In(dolphin_jump_front) || In(dolphin_jump_side)) {
        anim->SetBool("jump", false);
        anim->SetInteger("type", 0);
        dolphinInIdle = true;
    } else if (In(dolphin_idle) && dolphinInIdle) {
        PlayClipDelayed(1, Draw(0, 3), static_cast<float>(Draw(1, 2)));
        dolphinInIdle = false;
    }
}

void Elephant::Tap() {
    if (!anim || !In(elephant_idle)) return;
    elephantInIdle = true;
    anim->SetBool("up", true);
}

// The two flags form a chain: a tap arms the first, the raised state uses it and arms the second,
// and the return to idle uses that one for a single delayed sound.
void Elephant::Watch() {
    if (In(elephant_up) && elephantInIdle) {
        anim->SetBool("up", false);
        elephantInIdle = false;
        elephantInUp = true;
        PlayClip(1, Draw(3, 5));
    } else if (In(elephant_idle) && elephantInUp) {
        elephantInUp = false;
        PlayClipDelayed(1, Draw(0, 2), static_cast<float>(Draw(1, 2)));
    }
}

void Giraffe::Start() { StartCoroutine(IdleSound(Draw(0, 3), 0, 0)); }

void Giraffe::Tap() {
    if (!anim || !In(giraffe_idle)) return;
    InIdle = true;
    anim->SetBool("drinking", true);
}

void Giraffe::Watch() {
    if (In(giraffe_drinking) && InIdle) {
        anim->SetBool("drinking", false);
        InIdle = false;
        PlayClip(1, 1);
        StartCoroutine(IdleSound(WholeSeconds(1), 0, 0));
    }
}

void Island::Start() { PlayClip(0, 0); }

void Island::Tap() {
    if (!anim || !In(island_idle)) return;
    anim->SetTrigger("go");
    islandInPalm = true;
}

void Island::Watch() {
    if (In(island_palm) && islandInPalm) {
        islandInPalm = false;
        PlayClip(1, 1);
    }
}

void Jaguar::Tap() {
    if (!anim) return;
    anim->SetInteger("id", GetRandomAnimation(3));
    anim->SetTrigger("go");
}

// Entering a state plays its clip, clears its own flag and sets the other two: state 1 leaves
// true, false, true. A state can sound again only after another one has sounded, which suits the
// picker in Tap that does not repeat.
void Jaguar::Watch() {
    for (int k = 0; k < 3; ++k)
        if (In(states[k]) && flags[k]) {
            PlayClip(1, k);
            for (int j = 0; j < 3; ++j) flags[j] = j != k;
        }
}

void Tiger::Start() { StartCoroutine(IdleSound(Draw(0, 3), 0, 0)); }

void Tiger::Tap() {
    if (!anim || !In(tiger_idle)) return;
    InIdle = true;
    anim->SetBool("attack", true);
}

void Tiger::Watch() {
    // Without a controller there are no states to follow, so the checks are skipped.
    if (!anim->runtimeAnimatorController()) return;
    if (In(tiger_attack) && InIdle) {
        anim->SetBool("attack", false);
        InIdle = false;
        PlayClip(1, 1);
        StartCoroutine(IdleSound(WholeSeconds(1), 0, 0));
    } else if (In(tiger_idle) && !InIdle) {
        InIdle = true;
        anim->SetBool("attack", false);
    }
}

void Turtle::Tap() {
    if (!anim) return;
    anim->SetInteger("id", GetRandomAnimation(2));
    anim->SetTrigger("go");
}

void Unicorn::Tap() {
    if (!anim || !In(unicorn_idle)) return;
    anim->SetTrigger("go");
    unicornInFly = true;
}

// Fly and idle arm each other, so a flight that did not begin with a tap also gets its sound. The
// idle sound is delayed by 0 or 1 s.
void Unicorn::Watch() {
    if (In(unicorn_fly) && unicornInFly) {
        unicornInIdle = true;
        unicornInFly = false;
        PlayClip(0, Draw(2, 3));
    } else if (In(unicorn_idle) && unicornInIdle) {
        unicornInIdle = false;
        unicornInFly = true;
        PlayClipDelayed(1, Draw(0, 1), static_cast<float>(Draw(0, 1)));
    }
}

void Wolf::Tap() {
    if (anim && In(wolf_idle)) anim->SetBool("howl", true);
}

// Howling and running share one flag, so only the first of them after idle makes a sound; passing
// through idle arms it again.
void Wolf::Watch() {
    if (In(wolf_howl) && InIdle) {
        anim->SetBool("howl", false);
        InIdle = false;
        PlayClip(1, 0);
    } else if (In(wolf_running) && InIdle) {
        anim->SetBool("running", false);
        InIdle = false;
        PlayClip(1, Draw(1, 3));
    } else if (In(wolf_idle) && !InIdle) {
        InIdle = true;
        anim->SetBool("howl", false);
    }
}

}  // namespace vandoria
